// The part of a frame that an export's pictures show, and at what size: the whole
// 640x480 screen or the work area alone (--area), each pixel made an N x N square
// (--escala N), as the window shows it at that scale.
#ifndef APP_EXPORTA_IMAGEM_EXPORTADA_H
#define APP_EXPORTA_IMAGEM_EXPORTADA_H

#include <allegro.h>

#include "imagem/quadro_indexado.h"

// What the pictures of one export show.
struct forma_imagens {
    bool so_area;  // the work area alone, without the bands of key hints and the bar
    int escala;    // each pixel an escala x escala square; 1 to ESCALA_MAXIMA
};

// The whole frame at its size: what every export wrote before --area and --escala.
constexpr forma_imagens FORMA_INTEIRA = {false, 1};

// A rectangle of the frame, both corners inclusive.
struct retangulo_quadro {
    int x1, y1, x2, y2;
};

// The rectangle of b (screen-sized) that f shows: the screen, or the work area from row
// AREA_Y1 down to row ate_y.
retangulo_quadro retangulo_de(forma_imagens f, int ate_y);

// The rectangle r of b (8-bit), each pixel made an f.escala square, as a frame of
// palette indices.
quadro_indexado quadro_exportado(BITMAP* b, retangulo_quadro r, forma_imagens f);

#endif
