// The whole-pixel scaler: every pixel of the rectangle becomes an n x n block of its
// colour at n times its place, and nothing outside the enlarged rectangle is written.
#include <gtest/gtest.h>

#include "allegro_sem_tela.h"
#include "app/plataforma/amplia.h"

namespace {

// A source whose every pixel differs from its neighbours, so that a block shifted by
// one row or column, or taken from the wrong source pixel, shows.
BITMAP* origem_numerada(int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            b->line[y][x] = (unsigned char)(1 + (x * 7 + y * 31) % 250);
    return b;
}

TEST(Amplia, CadaPixelUmBlocoNoSeuLugar)
{
    inicia_allegro_sem_tela();
    const int W = 23, H = 17;
    BITMAP* o = origem_numerada(W, H);
    struct {
        int x, y, w, h;
    } retangulos[] = {
        {0, 0, W, H},   // the whole picture, as apresenta copies it
        {5, 3, 11, 9},  // a part at odd offsets, as apresenta_parte copies the title
        {W - 1, H - 1, 1, 1},
    };
    for (int n = 1; n <= 4; n++) {
        BITMAP* d = create_bitmap(W * n, H * n);
        for (auto r : retangulos) {
            SCOPED_TRACE(testing::Message()
                         << "n " << n << ", rectangle " << r.x << "," << r.y << " " << r.w << "x" << r.h);
            clear_to_color(d, 0);
            amplia(o, r.x, r.y, r.w, r.h, d, n);
            int errados = 0;
            for (int y = 0; y < H * n; y++)
                for (int x = 0; x < W * n; x++) {
                    int sx = x / n, sy = y / n;
                    bool dentro = sx >= r.x && sx < r.x + r.w && sy >= r.y && sy < r.y + r.h;
                    int esperado = dentro ? o->line[sy][sx] : 0;
                    errados += d->line[y][x] != esperado;
                }
            EXPECT_EQ(errados, 0);
        }
        destroy_bitmap(d);
    }
    destroy_bitmap(o);
}

}  // namespace
