// 3-D vector algebra in single precision: the cross and dot products, the length and
// the scaling to unit length, with which the position path and the circle of key
// orientations are set up.
//
// Conventions: every operand, intermediate and result a 32-bit float, the sums taken
// left to right, the square root of a float (correctly rounded, so the same as in double
// precision rounded back). These are the graphics library's cross_product_f,
// dot_product_f, vector_length_f and normalize_vector_f operation by operation, to the
// bit: the motion was set up with those before, and every stored frame stays as it was.
#ifndef QUAT_VETOR_H
#define QUAT_VETOR_H

#include "quat/tipos.h"

// a × b = (a.y·b.z − a.z·b.y, a.z·b.x − a.x·b.z, a.x·b.y − a.y·b.x).
ponto vetorial(ponto a, ponto b);

// a.x·b.x + a.y·b.y + a.z·b.z.
float escalar(ponto a, ponto b);

// √(x² + y² + z²).
float comprimento(ponto v);

// v times 1/|v|, the reciprocal rounded to a float first. The zero vector gives NaNs,
// as 0 times 1/0 does.
ponto unitario(ponto v);

#endif
