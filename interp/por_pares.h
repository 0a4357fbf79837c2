// The common per-pair method of the animation tools: the orientation turns by slerp from
// the first key orientation to the second while the position runs to its second key,
// then from the second to the third, each leg at constant speed. Study mode draws it
// beside the program's own interpolation.
//
// Conventions: quaternions w, x, y, z; single precision, slerp as in interp/orientacao.h.
#ifndef INTERP_POR_PARES_H
#define INTERP_POR_PARES_H

#include "quat/tipos.h"

namespace interp {

// The fraction of the path run, from 0 at ang1 to 1 at ang2, at which the position
// passes its second key, ang3: (ang3 - ang1) / (ang2 - ang1) clamped to [0, 1], and 0.5
// when that is no number (no run at all). Valid after calcula_parametros.
float fracao_segunda_chave();

// The fraction of the path run at path parameter s, clamped to [0, 1]; 0 when there is
// no run.
float fracao_do_caminho(float s);

// The per-pair orientation at fraction u of the run, the second key at fraction u2:
// q[0] at u = 0, q[1] at u = u2, q[2] (or -q[2]) at u = 1. slerp's weight grows evenly
// with u on each leg. A u2 of 0 or 1 leaves one leg empty: the other takes the run.
quat orientacao_por_pares(const quat q[N_CHAVES], float u2, float u);

}  // namespace interp

#endif
