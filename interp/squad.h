// squad, Shoemake's spherical cubic: on each leg of the run, a slerp between the leg's
// two keys bent towards a slerp between two inner points, so that the turn's rate of
// change has no jump at the second key, where per-pair slerp's has one.
//
// Conventions: quaternions w, x, y, z; keys in float, every step in double, the result
// stored in float. The keys are first scaled to unit length, then q2 is brought to q1's
// side of the sphere (-q2 when q1·q2 < 0), then q3 to q2's side likewise.
#ifndef INTERP_SQUAD_H
#define INTERP_SQUAD_H

#include "quat/tipos.h"

namespace interp {

// The inner point of the second key, a2 = q2·exp(-(log(q2⁻¹·q3) + log(q2⁻¹·q1)) / 4),
// with q2 and q3 brought to their sides first. The first and third keys are their own inner
// points, a1 = q1 and a3 = q3, so the motion starts and ends as a slerp would.
quat ponto_interno_squad(const quat q[N_CHAVES]);

// squad on the leg of the run at fraction u, the second key at u2 (interp/trecho.h). On
// the leg from qa to qb, inner points aa and ab:
// slerp*(slerp*(qa, qb, s), slerp*(aa, ab, s), 2s(1 - s)), where slerp* takes the arc
// from its first argument to its second as they are, without turning to the shorter one.
// q[0] at u = 0, q[1] or -q[1] at u2, q[2] or -q[2] at 1, as the keys were brought to
// their sides.
quat orientacao_squad(const quat q[N_CHAVES], float u2, float u);

}  // namespace interp

#endif
