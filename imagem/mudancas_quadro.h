// Frames kept as what changed: each frame recorded as the runs of pixels in which it
// differs from the frame before it, and replayed in order onto one whole frame. A
// playback's 101 frames of 640x480 take 31 MB whole; as runs, the default set's take
// 0.4 MB of pixels and 59,660 runs (0.5 MB), the first frame 0.3 MB of it.
#ifndef IMAGEM_MUDANCAS_QUADRO_H
#define IMAGEM_MUDANCAS_QUADRO_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "imagem/quadro_indexado.h"

// A run of pixels within one row of a frame: n of them from pixel inicio, counted in
// reading order.
struct trecho_mudado {
    std::uint32_t inicio, n;
};

// Where one recorded frame's runs begin in trechos, and their pixels in px.
struct quadro_mudado {
    std::size_t trecho, px;
};

// The frames recorded so far, all of one size.
struct mudancas_quadro {
    quadro_indexado ultimo;              // the frame recorded last; no pixels before the first
    std::vector<trecho_mudado> trechos;  // every frame's runs, frame after frame
    std::vector<std::uint8_t> px;        // the runs' pixels, in the same order
    std::vector<quadro_mudado> quadros;  // one a frame recorded
};

// Records q as the next frame of *m: the first against a frame of all zeros.
void grava_mudancas(mudancas_quadro* m, const quadro_indexado& q);

// Makes *q frame i of m from frame i-1, which *q holds; frame 0 from nothing.
void repoe_quadro(const mudancas_quadro& m, int i, quadro_indexado* q);

#endif
