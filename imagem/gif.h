// Animated GIF files written with giflib: every frame on the same palette, shown for the
// same delay, the animation looping for ever; of each frame after the first only the
// rectangle that changed is stored, drawn over the frame before, and within it a pixel
// the same as before is stored as a transparent entry (an entry the frame's changed
// pixels do not use), unless it lies within its row's changed run and its colour fits
// the frame's code size, so that the rectangle compresses as long runs of one code.
//
// The file's colour table holds only the entries the frames use, each exactly as the
// palette gives it, those the frames change most pixels to first: a playback uses 13
// to 20 of the 256, and the frames after the first, which write the moving letter and
// the blank area it leaves, take values below 4 and are compressed at a code size of 2
// (imagem/lzw_gif.h) where giflib would take the table's 4 or 5. One playback's GIF took
// 182,037 bytes with all 256 entries and no transparency, 1.41 times ImageMagick's
// optimised GIF of the same frames (128,747); 169,638 with the table cut, 1.32 times;
// 128,746 with the transparent pixels as well; 117,844, 0.91 times, with the table
// ordered, each frame at its own code size and the runs kept whole.
#ifndef IMAGEM_GIF_H
#define IMAGEM_GIF_H

#include <cstdio>
#include <vector>

#include "imagem/quadro_indexado.h"

// An animation being written; made by abre_gif, ended by fecha_gif.
struct escritor_gif;

// The palette entries that an animation's frames use: the pixels of each in the first
// frame, and those of each that the later frames changed from the frame before.
struct cores_usadas {
    long pixels[256];
    long mudados[256];
    std::vector<std::uint8_t> anterior;  // the frame added last
};

// Adds q, the next frame, to *u (which starts all 0).
void soma_cores(cores_usadas* u, const quadro_indexado& q);

// Starts an animation of largura x altura frames on the entries u of the palette p
// (every frame added must use no other), each shown for atraso_cs hundredths of a
// second, into f, which stays open. Null when giflib fails.
escritor_gif* abre_gif(std::FILE* f, int largura, int altura, const paleta_arquivo& p, const cores_usadas& u,
                       int atraso_cs);

// Adds the next frame, of the animation's size; false when the write failed (the
// animation must still be ended with fecha_gif).
bool poe_quadro_gif(escritor_gif* e, const quadro_indexado& q);

// Ends the animation and releases e; false when any write failed.
bool fecha_gif(escritor_gif* e);

#endif
