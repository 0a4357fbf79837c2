// The part of a frame an export shows, cut out and scaled.
#include "app/exporta/imagem_exportada.h"

#include <cstring>

#include "render/medidas.h"

// Picks the rectangle of the frame to show, then copies it row by row into a new frame of palette
// indices, enlarging each pixel on the way. ate_y counts only for the work area.
retangulo_quadro retangulo_de(forma_imagens f, int ate_y)
{
    if (!f.so_area)
        return {0, 0, TELA_L - 1, TELA_A - 1};
    return {AREA_X1, AREA_Y1, AREA_X2, ate_y};
}

quadro_indexado quadro_exportado(BITMAP* b, retangulo_quadro r, forma_imagens f)
{
    // Corners are inclusive, hence the + 1: columns 0 to 639 make 640, and 1280 at scale 2.
    const int l = r.x2 - r.x1 + 1, a = r.y2 - r.y1 + 1, n = f.escala;
    quadro_indexado q = {l * n, a * n, std::vector<std::uint8_t>((size_t)l * n * a * n)};
    for (int y = 0; y < a; y++) {
        const unsigned char* origem = b->line[r.y1 + y] + r.x1;
        std::uint8_t* linha = q.px.data() + (size_t)y * n * q.largura;
        if (n == 1) {
            std::memcpy(linha, origem, l);
            continue;
        }
        // Only the first of the n output rows is widened pixel by pixel.
        for (int x = 0; x < l; x++)
            std::memset(linha + (size_t)x * n, origem[x], n);
        // The row's copies below it.
        for (int k = 1; k < n; k++)
            std::memcpy(linha + (size_t)k * q.largura, linha, q.largura);
    }
    return q;
}
