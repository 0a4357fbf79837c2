// The PNG writers, over libpng.
#include "imagem/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

namespace {

// libpng's errors end the write through its jump buffer; its warnings are not shown,
// the caller tells the user what failed.
void erro_png(png_structp p, png_const_charp)
{
    png_longjmp(p, 1);
}

void aviso_png(png_structp, png_const_charp) {}

// The write common to both kinds: the header by `cabecalho`, the rows, the end. The
// rows are pointers taken before setjmp, so nothing with a destructor is skipped by
// libpng's jump.
template <typename F>
bool escreve(std::FILE* f, png_bytepp linhas, F cabecalho)
{
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, erro_png, aviso_png);
    if (!p)
        return false;
    png_infop info = png_create_info_struct(p);
    if (!info) {
        png_destroy_write_struct(&p, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(p))) {
        png_destroy_write_struct(&p, &info);
        return false;
    }
    png_init_io(p, f);
    cabecalho(p, info);
    png_write_info(p, info);
    png_write_image(p, linhas);
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
    return std::fflush(f) == 0 && !std::ferror(f);
}

// The smallest depth PNG allows for a palette of n entries: 1, 2, 4 or 8 bits a pixel.
int bits_para(int n)
{
    return n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
}

// Marks in usada[] each value among the n bytes at s. A run of the last value met is
// passed 8 bytes at a time: a store per pixel took 8% of a frame's export, and a test
// per pixel still 5%.
void marca_usadas(const std::uint8_t* s, size_t n, bool usada[256])
{
    if (n == 0)
        return;
    std::uint8_t ultima = s[0];
    usada[ultima] = true;
    size_t i = 0;
    while (i < n) {
        std::uint64_t oito;
        if (i + 8 <= n && (std::memcpy(&oito, s + i, 8), oito == 0x0101010101010101ULL * ultima)) {
            i += 8;
            continue;
        }
        if (s[i] != ultima)
            usada[ultima = s[i]] = true;
        i++;
    }
}

// A row of w indices renumbered by `novo` into BITS-bit pixels, the leftmost in the
// high bits of its byte, the last byte's unused bits zero. With BITS known at compile
// time the inner loop is unrolled: a general loop took 16% of a frame's export.
template <int BITS>
void empacota_linha(const std::uint8_t* s, int w, const std::uint8_t novo[256], std::uint8_t* d)
{
    constexpr int POR_BYTE = 8 / BITS;
    int x = 0;
    for (; x + POR_BYTE <= w; x += POR_BYTE) {
        unsigned b = 0;
        for (int k = 0; k < POR_BYTE; k++)
            b = b << BITS | novo[s[x + k]];
        *d++ = (std::uint8_t)b;
    }
    if (x < w) {
        unsigned b = 0;
        for (int k = 0; k < POR_BYTE; k++)
            b = b << BITS | (x + k < w ? novo[s[x + k]] : 0);
        *d = (std::uint8_t)b;
    }
}

void empacota_linha(const std::uint8_t* s, int w, const std::uint8_t novo[256], int bits, std::uint8_t* d)
{
    switch (bits) {
    case 1: empacota_linha<1>(s, w, novo, d); break;
    case 2: empacota_linha<2>(s, w, novo, d); break;
    case 4: empacota_linha<4>(s, w, novo, d); break;
    default: empacota_linha<8>(s, w, novo, d); break;
    }
}

}  // namespace

bool escreve_png_indexado(std::FILE* f, const quadro_indexado& q, const paleta_arquivo& pal)
{
    // Only the entries the frame uses, in the order of the palette, each pixel renumbered
    // to its entry's place among them.
    bool usada[256] = {};
    marca_usadas(q.px.data(), q.px.size(), usada);
    std::uint8_t novo[256] = {};
    png_color cores[256];
    int n = 0;
    for (int i = 0; i < 256; i++)
        if (usada[i]) {
            novo[i] = (std::uint8_t)n;
            cores[n++] = {pal.c[i].r, pal.c[i].g, pal.c[i].b};
        }
    const int bits = bits_para(n);
    const size_t por_linha = ((size_t)q.largura * bits + 7) / 8;
    std::vector<std::uint8_t> bytes(por_linha * q.altura);
    std::vector<png_bytep> linhas(q.altura);
    for (int y = 0; y < q.altura; y++) {
        linhas[y] = bytes.data() + por_linha * y;
        empacota_linha(q.px.data() + (size_t)y * q.largura, q.largura, novo, bits, linhas[y]);
    }
    return escreve(f, linhas.data(), [&](png_structp p, png_infop info) {
        png_set_IHDR(p, info, q.largura, q.altura, bits, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(p, info, cores, n);
        // Chosen by measurement over the 101 frames of the README's playback, each at 4
        // bits, with libpng's memory level 8: unfiltered, level 5 takes 480,790 bytes in
        // all at 1.9 ms a frame, level 4 493,045 bytes at 1.8 ms, level 6 475,204 at
        // 2.4 ms and level 9 414,503 at 11.9 ms, beside 494,461 bytes for ImageMagick's
        // PNGs of the same frames. Each filter made them larger at every level, by 8-10%
        // for sub, the best: the frames are runs of a few colours, which stay runs unfiltered.
        png_set_filter(p, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(p, 5);
    });
}

bool escreve_png_rgba(std::FILE* f, const imagem_rgba& img)
{
    std::vector<png_bytep> linhas(img.altura);
    for (int y = 0; y < img.altura; y++)
        linhas[y] = const_cast<png_bytep>(img.bytes.data() + (size_t)y * img.largura * 4);
    return escreve(f, linhas.data(), [&](png_structp p, png_infop info) {
        png_set_IHDR(p, info, img.largura, img.altura, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(p, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(p, 9);
    });
}
