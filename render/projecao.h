// The fixed perspective view and the wireframe drawing of the letter: of the working
// vertices P, or of any other 24 vertices in the model's order.
//
// The eye sits on the +x axis 30 units from the origin and looks along -x; a point's
// y and z are scaled by 15 / (30 - x), then by 35 pixels per unit, and the origin is
// drawn at column 320, row 240. Columns grow with y, rows grow downwards (z is negated).
// Screen coordinates are ints, truncated towards zero.
#ifndef RENDER_PROJECAO_H
#define RENDER_PROJECAO_H

#include <allegro.h>

#include "quat/tipos.h"

// Farthest a projected point may lie from the screen centre, in pixels, along either
// axis; farther points are pulled back towards the centre along their own direction.
constexpr double LIMITE_PROJECAO = 16384.0;

// Projects v to the screen pixel (*coluna, *linha). Both ints are always written.
void projeta_ponto(ponto v, int* coluna, int* linha);

// Projects the vertices of face f of v (N_VERTICES of them, in the model's order) and
// joins them with lines of colour cor: n lines for n vertices, the last one closing the loop.
void desenha_face(BITMAP* bmp, const ponto* v, int f, int cor);

// Draws all 14 faces of v in colour cor, in face order: 72 lines.
void desenha_vertices(BITMAP* bmp, const ponto* v, int cor);

// Draws all 14 faces of the working vertices P in colour cor.
void desenha_letra(BITMAP* bmp, int cor);

#endif
