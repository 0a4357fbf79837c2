// The layout of the help pages.
#include "render/pagina_texto.h"

#include "render/medidas.h"
#include "render/cores.h"
#include "lingua/traducao.h"

namespace {

// Lays out help pages by drawing straight into a bitmap while a cursor, pg.y, moves down the page.
// secao, tecla and paragrafo draw at the cursor, advance it past what they drew and set transborda
// when something lands out of place. Drawing goes on regardless and the flag is not reset here, so
// pagina_cabe gives its answer after the last of them. cabecalho_ajuda clears the panel, so it has
// to run before the page's text is laid out.
constexpr int LARGURA_UTIL = AJUDA_L - 2 * MARGEM;

// The bands are the text's rows, LETRA high, across the panel inside its frame: no
// other drawing of the page reaches them (the heading starts at row 22, the separators
// lie on rows 46 and AJUDA_A - 28).
constexpr int Y_CANTOS = 10;
constexpr int Y_RODAPE = AJUDA_A - 18;

// Covers columns 2 to 415, just inside the two-pixel frame, so that earlier text of any length is
// erased before new text goes on.
void faixa(BITMAP* b, int y)
{
    rectfill(b, 2, y, AJUDA_L - 3, y + LETRA - 1, COR_PAINEL);
}

}  // namespace

int largura_texto(const std::string& s)
{
    return text_length(font, s.c_str());
}

void texto(BITMAP* b, const std::string& s, int x, int y, int cor)
{
    textout_ex(b, font, s.c_str(), x, y, cor, -1);
}

void texto_centro(BITMAP* b, const std::string& s, int cx, int y, int cor)
{
    textout_centre_ex(b, font, s.c_str(), cx, y, cor, -1);
}

// The 8x8 glyphs are drawn on a small bitmap cleared to 0, the mask colour of 8-bit
// bitmaps, and stretched with the mask, so the page's background shows between them.
bool texto_grande(BITMAP* b, const std::string& s, int x, int y, int cor, int escala)
{
    int l = largura_texto(s);
    BITMAP* pequeno = create_bitmap(l, LETRA);
    if (!pequeno)
        return false;
    clear_to_color(pequeno, 0);
    // The shadow goes first, so that the text stretched afterwards covers it where the two
    // overlap.
    texto(pequeno, s, 0, 0, COR_SOMBRA);
    masked_stretch_blit(pequeno, b, 0, 0, l, LETRA, x + escala, y + escala, l * escala, LETRA * escala);
    clear_to_color(pequeno, 0);
    // cor must not be 0, or the masked stretch would skip the glyphs.
    texto(pequeno, s, 0, 0, cor);
    masked_stretch_blit(pequeno, b, 0, 0, l, LETRA, x, y, l * escala, LETRA * escala);
    destroy_bitmap(pequeno);
    return true;
}

bool texto_grande_centro(BITMAP* b, const std::string& s, int cx, int y, int cor, int escala)
{
    return texto_grande(b, s, cx - largura_texto(s) * escala / 2, y, cor, escala);
}

// Fills lines greedily: a word joins the current line while the joined text still fits. With
// widths 40 and 80, "um dois tres" gives "um" ("um dois" needs 56) and then "dois tres" (72).
std::vector<std::string> quebra(const std::string& s, int primeira, int demais)
{
    std::vector<std::string> linhas;
    std::string atual;
    size_t i = 0;
    while (i < s.size()) {
        size_t fim = s.find(' ', i);
        if (fim == std::string::npos)
            fim = s.size();
        std::string palavra = s.substr(i, fim - i);
        i = fim + 1;
        if (palavra.empty())
            continue;
        std::string tentativa = atual.empty() ? palavra : atual + " " + palavra;
        int limite = linhas.empty() ? primeira : demais;
        // The emptiness test lets an over-wide word start a line without pushing an empty one
        // before it.
        if (!atual.empty() && largura_texto(tentativa) > limite) {
            linhas.push_back(atual);
            atual = palavra;
        } else {
            atual = tentativa;
        }
    }
    if (!atual.empty() || linhas.empty())
        linhas.push_back(atual);
    return linhas;
}

void moldura(BITMAP* b, int x1, int y1, int x2, int y2)
{
    rect(b, x1, y1, x2, y2, COR_LUZ);
    rect(b, x1 + 1, y1 + 1, x2 - 1, y2 - 1, COR_SOMBRA);
}

bool pagina_cabe(const pagina_texto& pg)
{
    return !pg.transborda;
}

bool cabecalho_cabe(const std::string& titulo, const std::string& numero, const std::string& rodape)
{
    // Enlarged twice, a title character takes 16 pixels, so 23 characters (368) fit the 378
    // available and 24 do not.
    return 2 * largura_texto(titulo) <= LARGURA_UTIL && largura_texto(rodape) <= LARGURA_UTIL &&
           largura_texto(tr("Ajuda")) + LETRA + largura_texto(numero) <= LARGURA_UTIL;
}

void secao(pagina_texto& pg, const std::string& titulo)
{
    pg.y += 6;
    pg.transborda |= largura_texto(titulo) > LARGURA_UTIL || pg.y + LETRA - 1 > AJUDA_FIM_TEXTO;
    texto(pg.b, titulo, MARGEM, pg.y, COR_TITULO);
    pg.y += LINHA + 2;
}

void tecla(pagina_texto& pg, const std::string& nome, const std::string& acao)
{
    texto(pg.b, nome, MARGEM, pg.y, COR_TECLA);
    int largura = AJUDA_L - MARGEM - pg.coluna;
    // The sum is the first column after the name, so equality already means no gap before the
    // description.
    pg.transborda |= MARGEM + largura_texto(nome) >= pg.coluna;
    // quebra returns at least one line, so an empty acao still moves the cursor past the name.
    for (const std::string& l : quebra(acao, largura, largura)) {
        pg.transborda |= largura_texto(l) > largura || pg.y + LETRA - 1 > AJUDA_FIM_TEXTO;
        texto(pg.b, l, pg.coluna, pg.y, COR_TEXTO);
        pg.y += LINHA;
    }
    pg.y += 3;
}

void paragrafo(pagina_texto& pg, const std::string& destaque, const std::string& s)
{
    // The space is measured too: a four-letter term indents the first line by 40 pixels, and later
    // lines return to the margin.
    int recuo = destaque.empty() ? 0 : largura_texto(destaque + " ");
    if (!destaque.empty())
        texto(pg.b, destaque, MARGEM, pg.y, COR_TITULO);
    bool primeira = true;
    for (const std::string& l : quebra(s, LARGURA_UTIL - recuo, LARGURA_UTIL)) {
        pg.transborda |=
            largura_texto(l) > LARGURA_UTIL - (primeira ? recuo : 0) || pg.y + LETRA - 1 > AJUDA_FIM_TEXTO;
        texto(pg.b, l, MARGEM + (primeira ? recuo : 0), pg.y, COR_TEXTO);
        primeira = false;
        pg.y += LINHA;
    }
    pg.y += 5;
}

void cantos_ajuda(BITMAP* b, const std::string& numero, int cor)
{
    faixa(b, Y_CANTOS);
    texto(b, tr("Ajuda"), MARGEM, Y_CANTOS, cor);
    texto(b, numero, AJUDA_L - MARGEM - largura_texto(numero), Y_CANTOS, cor);
}

void rodape_ajuda(BITMAP* b, const std::string& rodape, int cor)
{
    faixa(b, Y_RODAPE);
    texto_centro(b, rodape, AJUDA_L / 2, Y_RODAPE, cor);
}

bool cabecalho_ajuda(BITMAP* b, const std::string& titulo, const std::string& numero, const std::string& rodape,
                     int cor_nota)
{
    clear_to_color(b, COR_PAINEL);
    moldura(b, 0, 0, AJUDA_L - 1, AJUDA_A - 1);
    cantos_ajuda(b, numero, cor_nota);
    // A failed heading does not stop the page: the rest is still drawn and the failure is returned
    // at the end.
    bool feito = texto_grande_centro(b, titulo, AJUDA_L / 2, 22, COR_TITULO, 2);
    hline(b, MARGEM, 46, AJUDA_L - MARGEM - 1, COR_LUZ);
    hline(b, MARGEM, AJUDA_A - 28, AJUDA_L - MARGEM - 1, COR_LUZ);
    rodape_ajuda(b, rodape, cor_nota);
    return feito;
}
