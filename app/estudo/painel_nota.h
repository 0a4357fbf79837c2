// The note panel of study mode: the set played, its name and its note in full, wrapped
// at their spaces, in a box at the top of the work area beside the triad of the axes.
// N shows and hides it; it shows by itself for a set that has a note.
#ifndef APP_ESTUDO_PAINEL_NOTA_H
#define APP_ESTUDO_PAINEL_NOTA_H

#include <allegro.h>

#include <string>

#include "app/estudo/leitura.h"

// The box: right of the triad (columns 7..107 of the work area's corner) to 5 pixels
// short of the work area's right edge, from 4 rows below its top; lines of the
// readout's 11 rows, 63 characters of the 8-pixel font from 6 pixels in.
constexpr int NOTA_X1 = 112, NOTA_X2 = 629, NOTA_Y1 = 48;
constexpr int NOTA_COLUNAS = (NOTA_X2 - NOTA_X1 - 11) / 8;
constexpr int LINHA_NOTA_ALTURA = 11;
// Lines at most: two of the name and ten of the note, the 500 characters of the
// longest note a file holds (aula/poses.h) in most texts; a longer one ends in "...".
constexpr int NOTA_LINHAS_NOME = 2, NOTA_LINHAS = 12;

// What the panel shows.
struct painel_nota {
    std::string titulo;  // "N/M: name" of the set, "" for none (nothing is drawn)
    std::string nota;    // its note, "" for none
};

// Whether the panel is on: of itself (a set with a note), or as N last left it.
enum escolha_nota {
    NOTA_AUTOMATICA,
    NOTA_MOSTRADA,
    NOTA_ESCONDIDA
};

// Whether p is on the screen under the choice e.
bool painel_visivel(const painel_nota& p, escolha_nota e);

// The choice after N, with the panel p on the screen or not under e.
escolha_nota alterna_nota(const painel_nota& p, escolha_nota e);

// The panel's lines: the title's (LINHA_TITULO), then the note's (LINHA_TEXTO), each
// wrapped at its spaces. Returns how many, at most NOTA_LINHAS.
int linhas_da_nota(const painel_nota& p, linha_leitura* linhas);

// Draws the panel over the work area of quadro, opaque, and its lines; the letters
// drawn afterwards go over it. Unclips.
void desenha_painel_nota(BITMAP* quadro, const painel_nota& p);

#endif
