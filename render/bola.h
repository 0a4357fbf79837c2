// The arcball as it is drawn while the pointer turns the letter: the ball's circle on
// the screen and the arc from the press's point to the pointer's, drawn on the ball as
// the viewer sees it (orthographically: the point (x, y, z) of the ball at column
// cx + R·y, row cy - R·z).
#ifndef RENDER_BOLA_H
#define RENDER_BOLA_H

#include <allegro.h>

#include "quat/bola_giro.h"

// Steps of the arc's polyline: a half turn of the ball in steps of under 6 degrees, a
// chord within a pixel of the arc at the ball's radius.
constexpr int PASSOS_ARCO = 32;

// The ball's circle, of radius RAIO_BOLA, in colour cor.
void desenha_circulo_bola(BITMAP* bmp, bola_giro b, int cor);

// The arc from p0 to p1 on the ball, in colour cor, two pixels wide, with a dot at p0.
void desenha_arco_bola(BITMAP* bmp, bola_giro b, ponto_bola p0, ponto_bola p1, int cor);

#endif
