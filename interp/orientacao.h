// Orientation interpolation: slerp between two quaternions, and the circle on the unit
// sphere of quaternion space through the three key orientations, set up once and then
// evaluated at an angle along it.
//
// Conventions: a quaternion is stored in the order w, x, y, z (w the scalar part); the
// 3-D points are coordinates in the basis n1, n2, n3 of quat/algebra.h; angles are
// radians; every stored value is a 32-bit float, acos, cos and sin are taken in double
// precision, and slerp keeps its cosine, angle and weights in double precision.
#ifndef INTERP_ORIENTACAO_H
#define INTERP_ORIENTACAO_H

#include "quat/tipos.h"

namespace interp {

// Unit normal, in quaternion space, of the subspace of the three key orientations
// (zero when they span fewer than three dimensions).
extern quat n4;
// The first key orientation in the basis coordinates: (1, 0, 0).
extern ponto p1_;
// The second key orientation in the basis coordinates.
extern ponto p2_;
// The third key orientation in the basis coordinates; its second coordinate is 0.
extern ponto p3_;
// Unit normal of the plane through p1_, p2_ and p3_.
extern ponto n3_;
// Centre of the circle in which that plane cuts the unit sphere.
extern ponto p0_;
// Unit vector from the centre towards the first key orientation.
extern ponto n1_;
// Unit vector n3_ × n1_, a quarter turn ahead of n1_ in the plane.
extern ponto n2_;
// Centre of the circle in quaternion space.
extern quat p0;
// Radius vector of the circle from its centre to the first key orientation.
extern quat e1;
// Radius vector a quarter turn ahead of e1, as long as e1.
extern quat e2;
// Angle along the circle, from the first key orientation, of the second one.
extern float Ang1;
// Angle along the circle, from the first key orientation, of the third one.
extern float Ang2;

// The orientation a fraction t of the way from q1 to q2 along the shorter great-circle
// arc: q1 at t = 0, q2 or -q2 at t = 1. Not normalised again.
quat slerp(quat q1, quat q2, float t);

// True when the quaternions a and b stand for one rotation up to rounding: a turn and
// its undo, or 24 presses of one arrow key, which lands on -a. Compares their unit
// multiples, as q and as -q.
bool mesma_rotacao(quat a, quat b);

// Sets up the circle through the key orientations q1, q2, q3 (in capture order).
// Key orientations that span fewer than three dimensions get the great circle through
// them, or a still point when all three are one rotation; either way
// 0 < Ang1 < Ang2 <= 2π.
void Calcula_parametros(quat q1, quat q2, quat q3);

// The point of the circle at angle theta: q1 at 0, q2 (or -q2) at Ang1, q3 (or -q3)
// at Ang2.
quat calc_orientacao(float theta);

}  // namespace interp

#endif
