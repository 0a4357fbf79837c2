// The rectangle of a frame that differs from the frame before it: what an animation
// file stores of each frame after the first.
#ifndef IMAGEM_RETANGULO_MUDADO_H
#define IMAGEM_RETANGULO_MUDADO_H

#include "imagem/quadro_indexado.h"

// A rectangle of pixels, its corner and size.
struct retangulo {
    int x, y, largura, altura;
};

// The smallest rectangle holding every pixel in which b differs from a (two frames of
// one size); 1x1 at the corner when none does, since a GIF frame has at least one pixel.
retangulo retangulo_mudado(const quadro_indexado& a, const quadro_indexado& b);

#endif
