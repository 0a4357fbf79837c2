// Study mode's additions to a play.
#include "app/estudo/play.h"

#include <cmath>

#include "interp/caminho.h"
#include "interp/euler.h"
#include "interp/por_pares.h"

void prepara_play_estudo(const gravacao* g, const quat ori_chave[N_CHAVES], play_estudo* play)
{
    play->g = g;
    play->conjunto[0] = play->aviso[0] = '\0';
    for (int k = 0; k < N_CHAVES; k++)
        play->chave[k] = ori_chave[k];
    play->reta = interp::norma == 0;
    play->u2 = interp::fracao_segunda_chave();
    // The fractions must be filled before the loops below, which pose each method at play->u[i].
    for (int i = 0; i < g->n; i++)
        play->u[i] = interp::fracao_do_caminho(g->q[i].s);
    // Each method starts again from the first key's orientation, so a frame that is not finite
    // repeats the last good one of its own row, or that key when none came before.
    for (int m = interp::METODO_SLERP; m < interp::NUMERO_DE_METODOS; m++) {
        quat anterior = ori_chave[0];
        for (int i = 0; i < g->n; i++) {
            quat q = interp::orientacao_do_metodo((interp::metodo_comparacao)m, ori_chave, play->u2, play->u[i]);
            // The same guard as the player's own: nothing that is not finite is drawn.
            play->metodo[m][i] = finito(q) ? q : anterior;
            anterior = play->metodo[m][i];
        }
    }
    for (int i = 0; i < g->n; i++)
        play->gimbal[i] = interp::orientacao_euler(ori_chave, play->u2, play->u[i]).gimbal;
}

int quadro_da_segunda_chave(const play_estudo* play)
{
    int melhor = 0;
    // Searches only the loop's frames. With fractions 0.25 and 0.75 around u2 = 0.5 the strict
    // comparison keeps the first, and a loop of one frame gives 0.
    for (int i = 1; i < play->g->n_laco; i++)
        if (std::fabs(play->u[i] - play->u2) < std::fabs(play->u[melhor] - play->u2))
            melhor = i;
    return melhor;
}
