// The recording of a study-mode play.
#include "app/estudo/play.h"

#include "interp/por_pares.h"
#include "interp/tempo.h"

namespace {

// The parameter that drives the orientation of a loop frame at t.
float parametro(int caso, float t)
{
    switch (caso) {
    case CASO_1: return interp::H(t);
    case CASO_2: return interp::G(t);
    default: return interp::g(t);
    }
}

}  // namespace

void grava_play(estado_reproducao* r, play_estudo* p)
{
    inicia_play(r);
    p->caso = r->caso;
    p->n = 0;
    p->n_laco = 0;
    p->u2 = interp::fracao_segunda_chave();
    quat comum_anterior = r->ori_chave[0];
    while (p->n < MAX_QUADROS_ESTUDO) {
        float t = r->t;
        tipo_quadro tipo = proximo_quadro(r);
        if (tipo == QUADRO_FIM)
            break;
        quadro_estudo& q = p->q[p->n];
        q.tipo = tipo;
        q.pos = r->pos_frame;
        q.ori = r->ori_frame;
        if (tipo == QUADRO_LACO) {
            q.barra = r->barra;
            q.t = t;
            q.param = parametro(r->caso, t);
            q.u = interp::fracao_do_caminho(r->caso == CASO_3 ? interp::h(t) : t);
            p->n_laco++;
        } else {
            q.barra = MAX_QUADROS - 1;
            q.t = t;
            q.param = 1;
            q.u = 1;
        }
        q.ori_comum = interp::orientacao_por_pares(r->ori_chave, p->u2, q.u);
        // The same guard as the player's own: nothing that is not finite is drawn.
        if (!finito(q.ori_comum))
            q.ori_comum = comum_anterior;
        comum_anterior = q.ori_comum;
        p->n++;
    }
}

int quadro_da_segunda_chave(const play_estudo* p)
{
    for (int i = 0; i < p->n_laco; i++)
        if (p->q[i].u >= p->u2)
            return i;
    return p->n_laco - 1;
}
