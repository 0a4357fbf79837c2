// Tests of the GIF writer's own compression, read back by giflib's decoder: frames of
// noise large enough to fill the code table several times, at every code size the
// frames take, and the frames after the first at a code size below the file's table.
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <unistd.h>

#include "imagem/gif.h"

namespace {

// Each frame's pixels as the decoder gives them after the frames before (the rectangle
// over the frame before, its transparent pixels leaving it), and each frame's code size.
struct lido {
    std::vector<std::vector<cor_arquivo>> quadros;
    std::vector<int> bits;
};

lido le_gif(const char* caminho)
{
    lido r;
    int erro = 0;
    GifFileType* g = DGifOpenFileName(caminho, &erro);
    EXPECT_NE(g, nullptr);
    if (!g)
        return r;
    EXPECT_EQ(DGifSlurp(g), GIF_OK);
    std::vector<cor_arquivo> tela((size_t)g->SWidth * g->SHeight, cor_arquivo{0, 0, 0});
    for (int i = 0; i < g->ImageCount; i++) {
        const SavedImage& s = g->SavedImages[i];
        GraphicsControlBlock gcb;
        EXPECT_EQ(DGifSavedExtensionToGCB(g, i, &gcb), GIF_OK);
        const ColorMapObject* mapa = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : g->SColorMap;
        const GifImageDesc& d = s.ImageDesc;
        for (int y = 0; y < d.Height; y++)
            for (int x = 0; x < d.Width; x++) {
                const int v = s.RasterBits[y * d.Width + x];
                if (v == gcb.TransparentColor)
                    continue;
                EXPECT_LT(v, mapa->ColorCount);
                const GifColorType& c = mapa->Colors[v];
                tela[(size_t)(d.Top + y) * g->SWidth + d.Left + x] = {c.Red, c.Green, c.Blue};
            }
        r.quadros.push_back(tela);
    }
    DGifCloseFile(g, &erro);
    // The code size byte of each image, read from the file itself: giflib's reader does
    // not keep it.
    std::FILE* f = std::fopen(caminho, "rb");
    std::vector<unsigned char> b;
    for (int c; (c = std::fgetc(f)) != EOF;)
        b.push_back((unsigned char)c);
    std::fclose(f);
    size_t i = 13 + ((b[10] & 0x80) ? 3u * (2u << (b[10] & 7)) : 0u);
    while (i < b.size() && b[i] != ';') {
        if (b[i] == '!') {
            for (i += 2; b[i]; i += b[i] + 1) {
            }
            i++;
        } else {
            const int campos = b[i + 9];
            i += 10 + ((campos & 0x80) ? 3u * (2u << (campos & 7)) : 0u);
            r.bits.push_back(b[i++]);
            for (; b[i]; i += b[i] + 1) {
            }
            i++;
        }
    }
    return r;
}

}  // namespace

// Noise in n colours (a frame of 200x150 fills the 4,096 codes more than once), then
// frames that change a scatter of pixels to the first two colours and back: each read
// back as written, the first at the table's code size, the later ones at 2 bits.
TEST(LzwGif, RuidoEmCadaTamanhoDeCodigo)
{
    paleta_arquivo p;
    for (int i = 0; i < 256; i++)
        p.c[i] = {(std::uint8_t)i, (std::uint8_t)(255 - i), (std::uint8_t)(i * 7)};
    for (int n : {2, 3, 5, 16, 17, 100, 256}) {
        SCOPED_TRACE(n);
        std::mt19937 sorteio(n);
        const int w = 200, h = 150;
        std::vector<quadro_indexado> quadros(1, {w, h, std::vector<std::uint8_t>((size_t)w * h)});
        // The first two colours the most changed, so that they come first in the table.
        for (std::uint8_t& v : quadros[0].px)
            v = (std::uint8_t)(255 - sorteio() % n);
        for (int k = 0; k < 3; k++) {
            quadro_indexado q = quadros.back();
            for (int i = 0; i < 3000; i++)
                q.px[sorteio() % q.px.size()] = (std::uint8_t)(255 - i % 2);
            quadros.push_back(q);
        }
        char nome[] = "/tmp/quat-teste-lzw-XXXXXX";
        const int fd = mkstemp(nome);
        ASSERT_GE(fd, 0);
        std::FILE* f = fdopen(fd, "wb");
        cores_usadas u = {};
        for (const quadro_indexado& q : quadros)
            soma_cores(&u, q);
        escritor_gif* e = abre_gif(f, w, h, p, u, 3);
        ASSERT_NE(e, nullptr);
        for (const quadro_indexado& q : quadros)
            EXPECT_TRUE(poe_quadro_gif(e, q));
        EXPECT_TRUE(fecha_gif(e));
        std::fclose(f);
        const lido l = le_gif(nome);
        unlink(nome);
        ASSERT_EQ(l.quadros.size(), quadros.size());
        for (size_t i = 0; i < quadros.size(); i++)
            for (size_t k = 0; k < quadros[i].px.size(); k++) {
                const cor_arquivo esperada = p.c[quadros[i].px[k]];
                const cor_arquivo& c = l.quadros[i][k];
                ASSERT_TRUE(c.r == esperada.r && c.g == esperada.g && c.b == esperada.b)
                    << "frame " << i << " pixel " << k;
            }
        int bits_tabela = 2;
        while ((1 << bits_tabela) < n)
            bits_tabela++;
        ASSERT_EQ(l.bits.size(), quadros.size());
        EXPECT_EQ(l.bits[0], bits_tabela);
        // Two colours changed, and a transparent entry: values 0 to 2.
        for (size_t i = 1; i < l.bits.size(); i++)
            EXPECT_EQ(l.bits[i], 2) << "frame " << i;
    }
}
