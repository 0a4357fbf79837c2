// The plot of study mode: the angular speed of the program's method and of each common
// method, in degrees per frame, over the loop frames of a play.
#ifndef APP_ESTUDO_GRAFICO_H
#define APP_ESTUDO_GRAFICO_H

#include <allegro.h>

#include "app/estudo/eixo_vertical.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "interp/metodos.h"

// The plot's rectangle: the work area above the readout's panel.
constexpr int GRAFICO_Y2 = PAINEL_Y1 - 1;

// The least top of the speed axis, degrees per frame: the rounding noise of a letter
// that does not turn, 4e-16 degrees, then reads as 0 rather than filling the plot.
constexpr double VELOCIDADE_MINIMA_GRAFICO = 1.0;

// Thickness in pixels of the curves: the common methods', the one that C chose for
// the letter beside the program's, and the program's own.
constexpr int ESPESSURA_METODO = 1, ESPESSURA_ESCOLHIDO = 3, ESPESSURA_PROGRAMA = 2;

// The speed axis: its grid step, 1, 2 or 5 times a power of ten, the smallest that
// covers the largest speed in at most 5 steps, and its top, the first multiple of the
// step at or above that speed (one step for no speed at all).
struct escala_grafico {
    double passo;
    int divisoes;
};
escala_grafico escala_de(double maior);

// The scale of the plot of p: for the largest speed of the program or of any common
// method, and at least VELOCIDADE_MINIMA_GRAFICO.
escala_grafico escala_do_play(const play_estudo* p);

// What the plot shows beyond the curves.
struct vista_grafico {
    interp::metodo_comparacao escolhido;  // the method drawn thicker, or none
    int cursor;                           // the frame marked by a cursor, -1 for none
    modo_escala escala = ESCALA_INTEIRA;  // the speed axis's scale (L)
};

// The colour of method m's curve and of its stroke in the legend; for METODO_NENHUM the
// program's own, the moving letter's green.
int cor_do_metodo(interp::metodo_comparacao m);

// The column of frame i on the plot of p (the final frame after the loop at the last).
int coluna_do_quadro(const play_estudo* p, int i);

// The axis of the plot of p in scale m, for the speeds of every curve together.
eixo_vertical eixo_do_play(const play_estudo* p, modo_escala m);

// Draws the plot over the work area above the readout, unclipped: under the axis the
// scale's name and, when two curves or more coincide on it, which.
void desenha_grafico(BITMAP* quadro, const play_estudo* p, vista_grafico v);

#endif
