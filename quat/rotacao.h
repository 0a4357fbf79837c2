// Point rotation by quaternions: the sandwich product q·(0, v)·q*, for a given
// quaternion and for turns about the y and z axes.
//
// Conventions: a quaternion is stored in the order w, x, y, z (w the scalar part);
// angles are radians, and the angle given to rotate_y and rotate_z is half of the turn;
// every stored value is a 32-bit float, cosine and sine taken in double precision.
#ifndef QUAT_ROTACAO_H
#define QUAT_ROTACAO_H

#include "quat/tipos.h"

// The vector part of q·(0, v)·q*. q is not normalised: a q of length n also scales v
// by n².
ponto rotate(ponto v, quat q);

// v turned by 2a about the y axis (+z towards +x), with q = (cos a, 0, sin a, 0).
ponto rotate_y(ponto v, float a);

// v turned by 2a about the z axis (+x towards +y), with q = (cos a, 0, 0, sin a).
ponto rotate_z(ponto v, float a);

#endif
