// The plot of study mode: the angular speed of the program's method and of the common
// per-pair method, in degrees per frame, over the loop frames of a play.
#ifndef APP_ESTUDO_GRAFICO_H
#define APP_ESTUDO_GRAFICO_H

#include <allegro.h>

#include "app/estudo/play.h"
#include "app/estudo/quadro.h"

// The plot's rectangle: the work area above the readout's panel.
constexpr int GRAFICO_Y2 = PAINEL_Y1 - 1;

// The least top of the speed axis, degrees per frame: the rounding noise of a letter
// that does not turn, 4e-16 degrees, then reads as 0 rather than filling the plot.
constexpr double VELOCIDADE_MINIMA_GRAFICO = 1.0;

// The speed axis: its grid step, 1, 2 or 5 times a power of ten, the smallest that
// covers the largest speed in at most 5 steps, and its top, the first multiple of the
// step at or above that speed (one step for no speed at all).
struct escala_grafico {
    double passo;
    int divisoes;
};
escala_grafico escala_de(double maior);

// The scale of the plot of p: for the largest speed of either method, and at least
// VELOCIDADE_MINIMA_GRAFICO.
escala_grafico escala_do_play(const play_estudo* p);

// Draws the plot over the work area above the readout, unclipped.
void desenha_grafico(BITMAP* quadro, const play_estudo* p);

#endif
