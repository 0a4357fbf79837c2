// The surprises' marks on the speed plot.
#include "app/estudo/marcas_surpresas.h"

#include "app/estudo/cores_estudo.h"
#include "app/estudo/grafico.h"
#include "app/pecas_quadro.h"
#include "render/letreiro.h"
#include "lingua/utf8.h"

namespace {

// The plot's box, as app/estudo/grafico.cpp draws it.
constexpr int Y_TOPO_GRAFICO = 96, Y_BASE_GRAFICO = 340;

}  // namespace

void desenha_marcas_surpresas(BITMAP* quadro, const play_estudo* p, const surpresas_play* s)
{
    sem_recorte(quadro);
    for (int k = 0; k < s->n; k++) {
        const int x = coluna_do_quadro(p, s->s[k].marca);
        for (int y = Y_TOPO_GRAFICO + 3; y < Y_BASE_GRAFICO; y += 6)
            vline(quadro, x, y, y + 1, COR_SURPRESA);
        for (int d = 0; d < 4; d++)
            hline(quadro, x - d, Y_MARCA_SURPRESA + d, x + d, COR_SURPRESA);
        const char* r = rotulo_da_surpresa(s->s[k]);
        // Right of the wedge, or left of it where the label would pass the work area.
        int xr = x + 6;
        if (xr + 8 * caracteres_utf8(r) > AREA_X2 - 2)
            xr = x - 6 - 8 * caracteres_utf8(r);
        escreve_letreiro(quadro, r, xr, Y_ROTULO_SURPRESA, COR_SURPRESA);
    }
}
