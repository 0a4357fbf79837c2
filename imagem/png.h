// PNG files written with libpng: a frame of palette indices with its palette, and an
// RGBA picture.
#ifndef IMAGEM_PNG_H
#define IMAGEM_PNG_H

#include <cstdio>

#include "imagem/quadro_indexado.h"

// Writes q as a paletted PNG into f, which stays open: only the entries of p that q
// uses, in their order in p, at the smallest depth that holds them (1, 2, 4 or 8 bits
// a pixel); false when libpng fails or the file cannot be written.
bool escreve_png_indexado(std::FILE* f, const quadro_indexado& q, const paleta_arquivo& p);

// Writes img as an 8-bit RGBA PNG into f, which stays open, every row unfiltered
// (small pictures, such as icons, compress as well without); false on failure.
bool escreve_png_rgba(std::FILE* f, const imagem_rgba& img);

#endif
