// The changed rectangle of a frame.
#include "imagem/retangulo_mudado.h"

#include <cstring>

retangulo retangulo_mudado(const quadro_indexado& a, const quadro_indexado& b)
{
    const int w = a.largura;
    int x1 = w, x2 = -1, y1 = -1, y2 = -1;
    for (int y = 0; y < a.altura; y++) {
        const std::uint8_t* la = a.px.data() + (size_t)y * w;
        const std::uint8_t* lb = b.px.data() + (size_t)y * w;
        // Most rows of a playback frame are unchanged: one compare of the row first.
        if (std::memcmp(la, lb, w) == 0)
            continue;
        if (y1 < 0)
            y1 = y;
        y2 = y;
        int i = 0;
        while (la[i] == lb[i])
            i++;
        int j = w - 1;
        while (la[j] == lb[j])
            j--;
        if (i < x1)
            x1 = i;
        if (j > x2)
            x2 = j;
    }
    if (y1 < 0)
        return {0, 0, 1, 1};
    return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}
