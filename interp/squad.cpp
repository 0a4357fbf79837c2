// squad on each leg of the run, and the inner point of the second key.
#include "interp/squad.h"

#include <cmath>

#include "quat/quat_duplo.h"
#include "interp/trecho.h"

namespace interp {

namespace {

// slerp without the turn to the shorter arc, for unit a and b: a at t = 0, b at t = 1.
// Its ends are never opposite here, where no great circle between them would be the one:
// the aligned keys are at most π/2 apart on the sphere and an inner point at most π/4
// from its key (a quarter of two logs of at most π/2 each), so the inner slerps span at
// most 3π/4; and the outer one too: its ends, one on each inner arc, are at most 5π/4·s apart
// counted from the key where both arcs start, and at most 5π/4·(1 - s) + π/4 counted from
// their ends, π/4 apart; the two bounds meet at 3π/4, at s = 0.6 on the first leg (0.4 on
// the second, where the arcs start apart and end together).
quatd slerp_sem_atalho(quatd a, quatd b, double t)
{
    double menos = modulo(soma(a, oposto(b)));
    double mais = modulo(soma(a, b));
    if (menos == 0)
        return a;
    // The angle on the sphere from the chord lengths: exact at both ends, where acos of
    // the inner product loses half the digits.
    double omega = 2 * std::atan2(menos, mais);
    double sen = std::sin(omega);
    return soma(escala(a, std::sin((1 - t) * omega) / sen), escala(b, std::sin(t * omega) / sen));
}

// The keys at unit length, each brought to its predecessor's side.
struct chaves {
    quatd q[N_CHAVES];
};

chaves alinhadas(const quat q[N_CHAVES])
{
    chaves c;
    for (int i = 0; i < N_CHAVES; i++) {
        c.q[i] = normaliza(em_duplo(q[i]));
        if (i > 0 && interno(c.q[i - 1], c.q[i]) < 0)
            c.q[i] = oposto(c.q[i]);
    }
    return c;
}

quatd interno_do_meio(const chaves& c)
{
    quatd inv = conjugado(c.q[1]);
    quatd l3 = log_unitario(produto(inv, c.q[2]));
    quatd l1 = log_unitario(produto(inv, c.q[0]));
    return produto(c.q[1], exp_puro(escala(soma(l3, l1), -0.25)));
}

}  // namespace

quat ponto_interno_squad(const quat q[N_CHAVES])
{
    return em_simples(interno_do_meio(alinhadas(q)));
}

quat orientacao_squad(const quat q[N_CHAVES], float u2, float u)
{
    chaves c = alinhadas(q);
    quatd a[3] = {c.q[0], interno_do_meio(c), c.q[2]};
    trecho t = trecho_da_fracao(u2, u);
    int i = t.primeira;
    quatd nas_chaves = slerp_sem_atalho(c.q[i], c.q[i + 1], t.s);
    quatd nos_internos = slerp_sem_atalho(a[i], a[i + 1], t.s);
    return em_simples(slerp_sem_atalho(nas_chaves, nos_internos, 2 * t.s * (1 - t.s)));
}

}  // namespace interp
