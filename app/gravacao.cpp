// The storing of a play.
#include "app/gravacao.h"

void grava(estado_reproducao* r, gravacao* g)
{
    inicia_play(r);
    g->caso = r->caso;
    g->n = 0;
    g->n_laco = 0;
    while (g->n < MAX_GRAVADOS) {
        tipo_quadro tipo = proximo_quadro(r);
        if (tipo == QUADRO_FIM)
            break;
        // The bar of the final frame is the full bar of the loop it follows.
        const int barra = tipo == QUADRO_LACO ? r->barra : MAX_QUADROS - 1;
        g->q[g->n] = {tipo, barra, r->t_frame, r->peso_frame, r->s_frame, r->pos_frame, r->ori_frame};
        if (tipo == QUADRO_LACO)
            g->n_laco++;
        g->n++;
    }
}
