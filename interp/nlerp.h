// nlerp: the straight blend of two key orientations, scaled back to unit length, on each
// leg of the run. It takes the great-circle path of slerp, but not at constant speed:
// for keys an angle a apart on the sphere it turns at sin(a)/a of slerp's rate at the
// keys and 2 tan(a/2)/a mid-leg; for a half-turn of rotation (a = π/2) that is 0.64 and
// 1.27 times.
//
// Conventions: quaternions w, x, y, z; keys in float, the blend in double, the result
// stored in float.
#ifndef INTERP_NLERP_H
#define INTERP_NLERP_H

#include "quat/tipos.h"

namespace interp {

// normalize((1 - s)·qa + s·qb'), qb' = qb when qa·qb >= 0 and -qb otherwise: qa at s = 0,
// qb or -qb at s = 1.
quat nlerp(quat qa, quat qb, double s);

// nlerp on the leg of the run at fraction u, the second key at u2 (interp/trecho.h):
// q[0] at u = 0, q[1] or -q[1] at u2, q[2] or -q[2] at 1.
quat orientacao_nlerp(const quat q[N_CHAVES], float u2, float u);

}  // namespace interp

#endif
