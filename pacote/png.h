// A writer of 8-bit RGBA PNG files, enough for the program's icons.
#ifndef PACOTE_PNG_H
#define PACOTE_PNG_H

#include <cstdint>
#include <string>
#include <vector>

// A picture with straight (not premultiplied) alpha: 4 bytes a pixel, R G B A, rows
// from the top.
struct imagem_rgba {
    int largura, altura;
    std::vector<std::uint8_t> bytes;  // largura * altura * 4
};

// Writes img to caminho as a PNG file; false when the file cannot be written.
bool escreve_png(const std::string& caminho, const imagem_rgba& img);

#endif
