// The plot of study mode: the angular speed of the program's method and of the common
// per-pair method, in degrees per frame, over the loop frames of a play.
#ifndef APP_ESTUDO_GRAFICO_H
#define APP_ESTUDO_GRAFICO_H

#include <allegro.h>

#include "app/estudo_play.h"

// The plot's rectangle: the work area above the readout's panel.
constexpr int GRAFICO_Y2 = 371;

// The top of the plot's speed axis for a largest speed: 1, 2 or 5 times a power of ten,
// at or above it, so that the grid lines fall on round values; 1 for no speed at all.
double topo_da_escala(double maior);

// Draws the plot over the work area above the readout, unclipped.
void desenha_grafico(BITMAP* quadro, const play_estudo* p);

#endif
