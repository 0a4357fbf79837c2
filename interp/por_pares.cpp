// The per-pair orientation of the common method.
#include "interp/por_pares.h"

#include <cmath>

#include "interp/caminho.h"
#include "interp/orientacao.h"

namespace interp {

namespace {

float limita(float u)
{
    return u < 0 ? 0.0f : (u > 1 ? 1.0f : u);
}

}  // namespace

float fracao_segunda_chave()
{
    float u = (ang3 - ang1) / (ang2 - ang1);
    if (std::isnan(u))
        return 0.5f;
    return limita(u);
}

float fracao_do_caminho(float s)
{
    float u = (s - ang1) / (ang2 - ang1);
    if (std::isnan(u))
        return 0.0f;
    return limita(u);
}

quat orientacao_por_pares(const quat q[N_CHAVES], float u2, float u)
{
    if (u <= 0)
        return q[0];
    // The second leg starts exactly at q[1]: slerp at weight 0 gives its first argument.
    if (u >= u2 && u2 < 1)
        return slerp(q[1], q[2], limita((u - u2) / (1 - u2)));
    return slerp(q[0], q[1], limita(u / u2));
}

}  // namespace interp
