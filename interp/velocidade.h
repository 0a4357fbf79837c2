// The angular speed of a motion: the angle of the turn from one frame's orientation to
// the next, in degrees per frame.
//
// Conventions: quaternions w, x, y, z, not necessarily of unit length; q and -q are one
// rotation. Computed in double precision.
#ifndef INTERP_VELOCIDADE_H
#define INTERP_VELOCIDADE_H

#include "quat/tipos.h"

namespace interp {

// The angle, in degrees from 0 to 180, of the smallest turn that takes orientation a to
// orientation b: 2 atan2(|v|, |w|) of b a*, both first scaled to unit length. 0 when
// either is the zero quaternion.
double graus_entre(quat a, quat b);

// v[i] = graus_entre(ori[i - 1], ori[i]) for i = 1 .. n - 1, and v[0] = 0.
void velocidades(const quat* ori, int n, double* v);

}  // namespace interp

#endif
