// The plot of study mode: the angular speed of the program's method and of the common
// per-pair method, in degrees per frame, over the loop frames of a play.
#ifndef APP_ESTUDO_GRAFICO_H
#define APP_ESTUDO_GRAFICO_H

#include <allegro.h>

#include "app/estudo/play.h"

// The plot's rectangle: the work area above the readout's panel.
constexpr int GRAFICO_Y2 = 371;

// The speed axis: its grid step, 1, 2 or 5 times a power of ten, the smallest that
// covers the largest speed in at most 5 steps, and its top, the first multiple of the
// step at or above that speed (one step for no speed at all).
struct escala_grafico {
    double passo;
    int divisoes;
};
escala_grafico escala_de(double maior);

// Draws the plot over the work area above the readout, unclipped.
void desenha_grafico(BITMAP* quadro, const play_estudo* p);

#endif
