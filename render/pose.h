// The drawing of the letter at a given pose: a position and an orientation.
//
// Conventions: quaternions w, x, y, z; single precision.
#ifndef RENDER_POSE_H
#define RENDER_POSE_H

#include <allegro.h>

#include "quat/tipos.h"

// Rebuilds P as M turned by orientacao (a unit quaternion, not normalised here) and then
// moved by posicao, and draws it into bmp in colour cor.
void desenha_frame(BITMAP* bmp, ponto posicao, quat orientacao, int cor);

#endif
