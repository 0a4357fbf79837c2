// The playback composed without a display.
#include "app/exporta/quadros_sem_tela.h"

#include <cstring>

#include "render/pose.h"
#include "render/modelo.h"

// Sets up a session with no screen, composes its frames through the mode's hook, and turns bitmap
// and palette into what the file writers take. The set-up comes first, since compoe_quadro draws
// through s->m.
void prepara_sem_tela(sessao* s, const modo* m, BITMAP* fundo, BITMAP* limpo, conjuntos_da_licao* licao, int n)
{
    inicia_sessao(s, nullptr, m, fundo, limpo, licao, "", "");
    comeca_editor(s);
    poe_conjunto(s, n);
    grava_chaves(s);
}

void compoe_quadro(const sessao* s, BITMAP* quadro, int i)
{
    s->m->compoe_play(s, quadro, i, FASE_TOCANDO);
}

quadro_indexado quadro_de(BITMAP* b)
{
    quadro_indexado q = {b->w, b->h, std::vector<std::uint8_t>((size_t)b->w * b->h)};
    // Copied by row pointer, so the bitmap's rows needn't be contiguous.
    for (int y = 0; y < b->h; y++)
        std::memcpy(q.px.data() + (size_t)y * b->w, b->line[y], b->w);
    return q;
}

paleta_arquivo paleta_em_uso()
{
    PALETTE pal;
    get_palette(pal);
    paleta_arquivo r;
    // The table takes 63 to 255, where a plain shift by two would stop at 252.
    for (int i = 0; i < 256; i++)
        r.c[i] = {(std::uint8_t)_rgb_scale_6[pal[i].r], (std::uint8_t)_rgb_scale_6[pal[i].g],
                  (std::uint8_t)_rgb_scale_6[pal[i].b]};
    return r;
}
