// The LZW compression of a GIF frame's pixels at a code size of the caller's choice.
// giflib compresses a frame at the code size of its colour table; a frame whose values
// are all below a smaller power of two compresses to fewer bits at that size (GIF allows
// any size from 2 up that holds the values), with no table of its own.
#ifndef IMAGEM_LZW_GIF_H
#define IMAGEM_LZW_GIF_H

#include <cstddef>
#include <cstdint>
#include <vector>

// The compressed codes of the values, each below 1 << bits (2 to 8), as a GIF image's
// data: the code stream from the clear code to the end code, without the code size
// byte and the division into sub-blocks. `filhos` is working memory, kept between calls.
std::vector<std::uint8_t> comprime_lzw(const std::vector<std::uint8_t>& valores, int bits,
                                       std::vector<std::uint16_t>* filhos);

#endif
