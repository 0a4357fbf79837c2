// The pictures the file writers take: a frame of palette indices with its palette, as
// the program's 256-colour screen holds it, and a picture of RGBA pixels.
#ifndef IMAGEM_QUADRO_INDEXADO_H
#define IMAGEM_QUADRO_INDEXADO_H

#include <cstdint>
#include <vector>

// One palette entry in 8-bit components, as a file stores it.
struct cor_arquivo {
    std::uint8_t r, g, b;
};

// The 256 entries of a palette.
struct paleta_arquivo {
    cor_arquivo c[256];
};

// A frame of palette indices, one byte a pixel, rows from the top.
struct quadro_indexado {
    int largura, altura;
    std::vector<std::uint8_t> px;  // largura * altura
};

// A picture with straight (not premultiplied) alpha: 4 bytes a pixel, R G B A, rows
// from the top.
struct imagem_rgba {
    int largura, altura;
    std::vector<std::uint8_t> bytes;  // largura * altura * 4
};

#endif
