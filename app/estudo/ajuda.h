// The help of study mode: a third page beside the datafile's two, drawn by the program,
// with the keys of study mode; the help viewer (app/ajuda.h) shows it on F4.
#ifndef APP_ESTUDO_AJUDA_H
#define APP_ESTUDO_AJUDA_H

#include <allegro.h>

// Draws study mode's page, AJUDA_L x AJUDA_A, in the help pages' style and colours.
void desenha_pagina_estudo(BITMAP* pagina);

#endif
