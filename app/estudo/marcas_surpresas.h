// The marks of the program's surprises (app/estudo/surpresas.h) on the speed plot: at
// each one's frame, a dashed line across the plot and, under the frame numbers, a wedge
// with its short label.
#ifndef APP_ESTUDO_MARCAS_SURPRESAS_H
#define APP_ESTUDO_MARCAS_SURPRESAS_H

#include <allegro.h>

#include "app/estudo/play.h"
#include "app/estudo/surpresas.h"

// The wedge's rows, under the plot's frame numbers (rows 347..354), and its label's, beside
// it; the rows under them, 364..371, are the plot's note of its scale.
constexpr int Y_MARCA_SURPRESA = 356, Y_ROTULO_SURPRESA = 356;

// Draws the marks of s over the plot of p just drawn into quadro, unclipped.
void desenha_marcas_surpresas(BITMAP* quadro, const play_estudo* p, const surpresas_play* s);

#endif
