// The help of study mode: the two pages of the datafile and a third, drawn by the
// program, with the keys of study mode (F4).
#ifndef APP_ESTUDO_AJUDA_H
#define APP_ESTUDO_AJUDA_H

#include <allegro.h>

// Draws study mode's page, AJUDA_L x AJUDA_A, in the help pages' style and colours.
void desenha_pagina_estudo(BITMAP* pagina);

// The help viewer of study mode: page 1 first, F1, F2 and F4 switch pages, F3 held
// leaves; as the default viewer, it draws over the frame in temp and leaves the page there.
void mostra_ajuda_estudo(BITMAP* pagina_estudo);

#endif
