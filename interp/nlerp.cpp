// nlerp on each leg of the run.
#include "interp/nlerp.h"

#include "quat/quat_duplo.h"
#include "interp/trecho.h"

namespace interp {

quat nlerp(quat qa, quat qb, double s)
{
    quatd a = em_duplo(qa), b = em_duplo(qb);
    // With the sign matched, the blend of unit keys is never shorter than √½ (s = 0.5, inner
    // product 0), so normaliza has a direction to keep.
    if (interno(a, b) < 0)
        b = oposto(b);
    return em_simples(normaliza(soma(escala(a, 1 - s), escala(b, s))));
}

quat orientacao_nlerp(const quat q[N_CHAVES], float u2, float u)
{
    trecho t = trecho_da_fracao(u2, u);
    // primeira is 0 or 1, so the second index stops at q[2].
    return nlerp(q[t.primeira], q[t.primeira + 1], t.s);
}

}  // namespace interp
