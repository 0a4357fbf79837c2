// The record of frames as runs of changed pixels, and their replay.
#include "imagem/mudancas_quadro.h"

#include <algorithm>
#include <cstring>

void grava_mudancas(mudancas_quadro* m, const quadro_indexado& q)
{
    if (m->quadros.empty())
        m->ultimo = {q.largura, q.altura, std::vector<std::uint8_t>(q.px.size())};
    m->quadros.push_back({m->trechos.size(), m->px.size()});
    const std::uint32_t w = (std::uint32_t)q.largura;
    for (std::uint32_t y = 0; y < (std::uint32_t)q.altura; y++) {
        const std::uint8_t* antes = m->ultimo.px.data() + y * w;
        const std::uint8_t* agora = q.px.data() + y * w;
        // Most rows of a playback frame are unchanged: one compare of the row first.
        if (std::memcmp(antes, agora, w) == 0)
            continue;
        for (std::uint32_t x = 0; x < w;) {
            if (antes[x] == agora[x]) {
                x++;
                continue;
            }
            std::uint32_t fim = x + 1;
            while (fim < w && antes[fim] != agora[fim])
                fim++;
            m->trechos.push_back({y * w + x, fim - x});
            m->px.insert(m->px.end(), agora + x, agora + fim);
            x = fim;
        }
    }
    m->ultimo.px = q.px;
}

void repoe_quadro(const mudancas_quadro& m, int i, quadro_indexado* q)
{
    if (i == 0)
        *q = {m.ultimo.largura, m.ultimo.altura, std::vector<std::uint8_t>(m.ultimo.px.size())};
    // Its runs end where the next frame's begin.
    const size_t fim = (size_t)i + 1 < m.quadros.size() ? m.quadros[i + 1].trecho : m.trechos.size();
    const std::uint8_t* de = m.px.data() + m.quadros[i].px;
    for (size_t k = m.quadros[i].trecho; k < fim; k++) {
        const trecho_mudado& t = m.trechos[k];
        std::copy(de, de + t.n, q->px.begin() + t.inicio);
        de += t.n;
    }
}
