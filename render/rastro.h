// The trail of a motion: for each frame a dot where the letter's centre was, and every
// 10th frame a thin imprint of the whole letter.
//
// Conventions: quaternions w, x, y, z; single precision.
#ifndef RENDER_RASTRO_H
#define RENDER_RASTRO_H

#include <allegro.h>

#include "quat/tipos.h"

// Frames between two imprints of the letter in the trail.
constexpr int RASTRO_CADA = 10;

// The pixels a mark may have touched, both corners inclusive, before any clipping.
struct caixa_rastro {
    int x1, y1, x2, y2;
};

// Draws into bmp, as the bitmap's clip allows, the trail's mark of frame i at its pose:
// for i a multiple of RASTRO_CADA the letter in cor_marca, then the 3x3 dot at the
// projected centre in cor_ponto. Returns the rectangle around what it drew.
caixa_rastro desenha_marca_rastro(BITMAP* bmp, int i, ponto posicao, quat orientacao, int cor_ponto, int cor_marca);

#endif
