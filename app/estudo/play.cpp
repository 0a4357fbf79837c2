// Study mode's additions to a play.
#include "app/estudo/play.h"

#include <cmath>

#include "interp/caminho.h"
#include "interp/por_pares.h"

void prepara_play_estudo(const gravacao* g, const quat ori_chave[N_CHAVES], play_estudo* p)
{
    p->g = g;
    p->reta = interp::norma == 0;
    p->u2 = interp::fracao_segunda_chave();
    quat anterior = ori_chave[0];
    for (int i = 0; i < g->n; i++) {
        p->u[i] = interp::fracao_do_caminho(g->q[i].s);
        quat q = interp::orientacao_por_pares(ori_chave, p->u2, p->u[i]);
        // The same guard as the player's own: nothing that is not finite is drawn.
        p->comum[i] = finito(q) ? q : anterior;
        anterior = p->comum[i];
    }
}

int quadro_da_segunda_chave(const play_estudo* p)
{
    int melhor = 0;
    for (int i = 1; i < p->g->n_laco; i++)
        if (std::fabs(p->u[i] - p->u2) < std::fabs(p->u[melhor] - p->u2))
            melhor = i;
    return melhor;
}
