// Pages of text in the style of the help pages: the library's 8x8 font, a page laid out
// top to bottom in sections, key rows and paragraphs wrapped at spaces, the heading
// enlarged with its shadow, and the frame, heading and footer of a help page. The
// datafile's pictures are drawn with it at build time, study mode's page at run time.
#ifndef RENDER_PAGINA_TEXTO_H
#define RENDER_PAGINA_TEXTO_H

#include <allegro.h>

#include <string>
#include <vector>

#include "render/medidas.h"

// The built-in font is 8x8; a line of text takes 8 rows and 3 of spacing.
constexpr int LETRA = 8;
constexpr int LINHA = 11;
// Margin of the help pages on every side.
constexpr int MARGEM = 20;

// Width of s in pixels in the library's font.
int largura_texto(const std::string& s);
// s at (x, y), or centred on column cx, in colour cor over what the bitmap holds.
void texto(BITMAP* b, const std::string& s, int x, int y, int cor);
void texto_centro(BITMAP* b, const std::string& s, int cx, int y, int cor);

// s enlarged escala times, with a shadow one enlarged pixel down and right; false, and
// nothing drawn, if the small bitmap of its glyphs cannot be made.
bool texto_grande(BITMAP* b, const std::string& s, int x, int y, int cor, int escala);
bool texto_grande_centro(BITMAP* b, const std::string& s, int cx, int y, int cor, int escala);

// s broken into lines at spaces: the first line at most primeira pixels wide, the others
// at most demais. A word wider than a line stands alone on its line; an empty s gives
// one empty line.
std::vector<std::string> quebra(const std::string& s, int primeira, int demais);

// A raised two-pixel frame whose outer corners are (x1,y1) and (x2,y2).
void moldura(BITMAP* b, int x1, int y1, int x2, int y2);

// A help page, AJUDA_L wide, being laid out top to bottom: y is the next free row,
// coluna the column where the key rows' descriptions start (one character past the
// longest key name of the page, so that descriptions wrap as little as possible);
// transborda is set once a line was drawn out of its place: wider than the page (a
// section's title, a word longer than a line), a key name reaching its description's
// column, or below AJUDA_FIM_TEXTO.
struct pagina_texto {
    BITMAP* b;
    int y;
    int coluna;
    bool transborda = false;
};

// The last row a page's text may reach: 3 rows above the separator over the footer.
constexpr int AJUDA_FIM_TEXTO = AJUDA_A - 31;

// True when everything laid out on pg stayed in its place.
bool pagina_cabe(const pagina_texto& pg);

// True when a help page's heading (enlarged twice), its number and its footer fit
// their lines inside the margins.
bool cabecalho_cabe(const std::string& titulo, const std::string& numero, const std::string& rodape);

// A section's title, with 6 rows above it.
void secao(pagina_texto& pg, const std::string& titulo);
// One key row: the key's name, and what it does wrapped in the right column.
void tecla(pagina_texto& pg, const std::string& nome, const std::string& acao);
// A paragraph across the page, opened by a highlighted term when destaque is not empty.
void paragrafo(pagina_texto& pg, const std::string& destaque, const std::string& s);

// The panel of a help page, AJUDA_L x AJUDA_A: outer frame, "Ajuda" and the page's
// number in the top corners, the large heading, two separator lines and the footer, the
// corners and the footer in colour cor_nota. False if the heading could not be drawn.
bool cabecalho_ajuda(BITMAP* b, const std::string& titulo, const std::string& numero, const std::string& rodape,
                     int cor_nota);

// The two lines of a help page that name other pages, each drawn over its own band of
// the panel's background: "Ajuda" and the page's number in the top corners, and the
// footer. A page drawn before can be given another number and footer this way; on a
// fresh panel they draw what cabecalho_ajuda draws.
void cantos_ajuda(BITMAP* b, const std::string& numero, int cor);
void rodape_ajuda(BITMAP* b, const std::string& rodape, int cor);

#endif
