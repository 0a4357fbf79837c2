// The PNG writers, over libpng.
#include "imagem/png.h"

#include <png.h>

#include <csetjmp>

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

}  // namespace

bool escreve_png_indexado(std::FILE* f, const quadro_indexado& q, const paleta_arquivo& pal)
{
    std::vector<png_bytep> linhas(q.altura);
    for (int y = 0; y < q.altura; y++)
        linhas[y] = const_cast<png_bytep>(q.px.data() + (size_t)y * q.largura);
    png_color cores[256];
    for (int i = 0; i < 256; i++)
        cores[i] = {pal.c[i].r, pal.c[i].g, pal.c[i].b};
    return escreve(f, linhas.data(), [&](png_structp p, png_infop info) {
        png_set_IHDR(p, info, q.largura, q.altura, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(p, info, cores, 256);
        png_set_compression_level(p, 9);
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
