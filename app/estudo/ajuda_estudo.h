// The help of study mode: the datafile's two pages, renumbered as pages of three, and a
// third drawn by the program with the keys of study mode; the help viewer (app/visor_ajuda.h)
// shows the third on F4.
#ifndef APP_ESTUDO_AJUDA_ESTUDO_H
#define APP_ESTUDO_AJUDA_ESTUDO_H

#include <allegro.h>

#include "lingua/traducao.h"

// The footer of all three pages, in Portuguese (drawn through tr): the keys of every
// page, and the one that leaves.
constexpr const char* RODAPE_AJUDA_ESTUDO = N_("F1, F2, F4: páginas 1, 2 e 3   F3 (segure): sai");

// Draws study mode's page, AJUDA_L x AJUDA_A, in the help pages' style, "3/3", in the
// active language; true when the page holds it all: the heading and the footer within
// the margins, and every line of the text in its place (render/pagina_texto.h).
bool desenha_pagina_estudo(BITMAP* pagina);

// Makes study mode's three pages: p1 and p2 hold the datafile's pages 1 and 2 and are
// renumbered in place, "1/3" and "2/3" with study mode's footer; p3 is drawn afresh.
// Study mode's corners and footers are in its own note colour, which reads on the panel.
void prepara_paginas_estudo(BITMAP* p1, BITMAP* p2, BITMAP* p3);

#endif
