// The set-up and the frame sequence of a playback.
#include "app/reproducao.h"

#include <cmath>

#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "interp/tempo.h"

namespace {

// Two key orientations count as equal when their x, y and z are equal (exactly, so +0
// equals -0 and w is never compared), and also when they are one rotation up to
// rounding. NOTE: a turn and its undo between two captures leave the orientation at
// (1, 0, -1.5e-8, 1.5e-8) instead of (1, 0, 0, 0); compared exactly, these differ, and
// the motion would take the circle through three orientations of which two are the
// same: no circle then holds the orientation still on the leg where the user asked for
// no turn, and the letter would either snap round in one frame or spin a full turn.
// Counted as equal, they give the slerp cases that hold it still, as for exact equals.
bool iguais(quat a, quat b)
{
    return (a.x == b.x && a.y == b.y && a.z == b.z) || interp::mesma_rotacao(a, b);
}

// The pose of a frame. A value that is not finite never reaches the drawing: such a
// position or orientation is replaced by the last finite one of this play (the first
// key pose before any). The interpolation gives finite values for every pose the
// editor can make; this is the last guard before the conversion to screen pixels.
void poe_pose(estado_reproducao* r, ponto pos, quat ori)
{
    if (finito(pos))
        r->pos_frame = pos;
    if (finito(ori))
        r->ori_frame = ori;
}

bool no_laco(const estado_reproducao* r)
{
    if (r->parado || r->n_frames >= MAX_QUADROS)
        return false;
    // Ordered comparisons: a parameter that is not a number ends the loop.
    if (r->caso == CASO_3)
        return r->t <= 1.0f;
    return r->t <= interp::ang2;
}

void quadro_do_laco(estado_reproducao* r)
{
    const quat* q = r->ori_chave;
    float t = r->t;
    r->t_frame = t;
    switch (r->caso) {
    case CASO_1:
        r->s_frame = t;
        r->peso_frame = interp::H(t);
        poe_pose(r, interp::calc_ponto(t), interp::slerp(q[1], q[2], r->peso_frame));
        break;
    case CASO_2:
        r->s_frame = t;
        r->peso_frame = interp::G(t);
        poe_pose(r, interp::calc_ponto(t), interp::slerp(q[0], q[1], r->peso_frame));
        break;
    default:
        r->s_frame = interp::h(t);
        r->peso_frame = interp::g(t);
        poe_pose(r, interp::calc_ponto(r->s_frame), interp::calc_orientacao(r->peso_frame));
        break;
    }
    r->barra = r->n_frames;
    r->n_frames++;

    float novo;
    if (r->caso == CASO_3)
        novo = (float)((double)t + 0.01);  // the double 0.01, added in double, then rounded
    else
        novo = t + r->passo_t;
    // A step that no longer moves t would repeat this frame for ever.
    if (novo == t)
        r->parado = true;
    r->t = novo;
}

}  // namespace

int escolhe_caso(const quat ori_chave[N_CHAVES])
{
    if (iguais(ori_chave[0], ori_chave[1]))
        return CASO_1;
    if (iguais(ori_chave[1], ori_chave[2]))
        return CASO_2;
    return CASO_3;
}

void prepara_reproducao(estado_reproducao* r, const estado_editor* e)
{
    for (int i = 0; i < N_CHAVES; i++) {
        r->pos_chave[i] = e->pos_chave[i];
        r->ori_chave[i] = e->ori_chave[i];
    }
    interp::calcula_parametros(r->pos_chave[0], r->pos_chave[1], r->pos_chave[2]);
    interp::Calcula_parametros(r->ori_chave[0], r->ori_chave[1], r->ori_chave[2]);
    r->passo_t = (interp::ang2 - interp::ang1) / 100;
}

void inicia_play(estado_reproducao* r)
{
    r->n_frames = 0;
    r->caso = escolhe_caso(r->ori_chave);
    r->t = r->caso == CASO_3 ? 0.0f : interp::ang1;
    r->parado = false;
    r->final_feito = false;
    r->pos_frame = r->pos_chave[0];
    r->ori_frame = r->ori_chave[0];
    r->barra = 0;
    r->t_frame = r->t;
    r->peso_frame = 0;
    r->s_frame = r->caso == CASO_3 ? 0.0f : interp::ang1;
}

tipo_quadro proximo_quadro(estado_reproducao* r)
{
    if (!r->final_feito && no_laco(r)) {
        quadro_do_laco(r);
        return QUADRO_LACO;
    }
    if (r->caso == CASO_3 || r->final_feito)
        return QUADRO_FIM;
    r->final_feito = true;
    r->peso_frame = 1;
    r->s_frame = interp::ang2;
    const quat* q = r->ori_chave;
    if (r->caso == CASO_1)
        poe_pose(r, r->pos_chave[2], interp::slerp(q[1], q[2], 1.0f));
    else
        poe_pose(r, r->pos_chave[2], interp::slerp(q[0], q[1], 1.0f));
    return QUADRO_FINAL;
}
