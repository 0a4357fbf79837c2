// The position path: the circle through the three key positions, or the straight
// segment from the first to the third when they are collinear, set up once and then
// evaluated at a path parameter.
//
// Conventions: quaternions are stored w, x, y, z; angles are radians, measured at the
// circle's centre from h1 towards h2; every stored value is a 32-bit float, and sqrt,
// acos, cos and sin are taken in double precision and stored back as floats.
#ifndef INTERP_CAMINHO_H
#define INTERP_CAMINHO_H

#include "quat/tipos.h"

namespace interp {

// Circle: first in-plane unit axis, from the third key position towards the first.
// Straight path: the first key position.
extern ponto h1;
// Circle: second in-plane unit axis, h3 × h1. Straight path: the third key position.
extern ponto h2;
// Circle: unit normal of the plane of the key positions. Straight path: zero.
extern ponto h3;
// Length of the normal before normalising; exactly 0 marks the straight path.
extern float norma;
// The point of the plane nearest to the origin, origin of the plane coordinates.
extern ponto d;
// First plane coordinate of the circle's centre.
extern float a;
// Second plane coordinate of the circle's centre.
extern float b;
// Radius of the circle.
extern float r;
// Path parameter of the first key position (0 on the straight path).
extern float ang1;
// Path parameter of the third key position (1 on the straight path).
extern float ang2;
// Path parameter of the second key position, between ang1 and ang2 when the path
// passes it.
extern float ang3;

// Sets up the path through the key positions p1, p2, p3 (in capture order).
void calcula_parametros(ponto p1, ponto p2, ponto p3);

// The circle through three points of a plane: writes a, b and r.
void circulo_2d(float x1, float y1, float x2, float y2, float x3, float y3);

// The position at path parameter t.
ponto calc_ponto(float t);

}  // namespace interp

#endif
