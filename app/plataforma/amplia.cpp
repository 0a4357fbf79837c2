// The whole-pixel scaler.
//
// Each source row is widened once, then copied to the n - 1 rows below it. With n known
// at compile time the widening is a fixed run of stores per pixel. A whole frame at
// n = 3, enlarged and then copied in one blit, takes about 0.3 ms, against 1.6 ms for
// the library's stretch_blit between the same memory bitmaps (make bench).
#include "app/plataforma/amplia.h"

#include <cstdint>
#include <cstring>

namespace {

template <int N>
void alarga_linha(const std::uint8_t* s, std::uint8_t* d, int w)
{
    for (int i = 0; i < w; i++) {
        std::uint8_t v = s[i];
        for (int k = 0; k < N; k++)
            d[N * i + k] = v;
    }
}

template <int N>
void amplia_n(BITMAP* origem, int x, int y, int w, int h, BITMAP* destino)
{
    const size_t largura = (size_t)w * N;
    for (int j = 0; j < h; j++) {
        std::uint8_t* primeira = destino->line[N * (y + j)] + (size_t)N * x;
        alarga_linha<N>(origem->line[y + j] + x, primeira, w);
        for (int k = 1; k < N; k++)
            std::memcpy(destino->line[N * (y + j) + k] + (size_t)N * x, primeira, largura);
    }
}

}  // namespace

void amplia(BITMAP* origem, int x, int y, int w, int h, BITMAP* destino, int n)
{
    switch (n) {
    case 1: amplia_n<1>(origem, x, y, w, h, destino); break;
    case 2: amplia_n<2>(origem, x, y, w, h, destino); break;
    case 3: amplia_n<3>(origem, x, y, w, h, destino); break;
    case 4: amplia_n<4>(origem, x, y, w, h, destino); break;
    }
}
