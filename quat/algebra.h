// Quaternion algebra: the sum, difference, scaling and negation, the product, inner
// product, norm and normalisation, the 4-D cross
// product of three quaternions, and the maps between quaternion space and the 3-D
// subspace spanned by the basis n1, n2, n3.
//
// Conventions: a quaternion is stored in the order w, x, y, z (w the scalar part);
// angles are radians; every stored value and intermediate is a 32-bit float, and the
// square root is taken in double precision and stored back as a float.
#ifndef QUAT_ALGEBRA_H
#define QUAT_ALGEBRA_H

#include "quat/tipos.h"

// First basis quaternion of the orientation subspace: the first key orientation.
extern quat n1;
// Second basis quaternion: unit, orthogonal to n1 and to the third key orientation
// (zero when the three key orientations are one rotation).
extern quat n2;
// Third basis quaternion: unit, orthogonal to n1 and n2 (zero when the key
// orientations span fewer than three dimensions).
extern quat n3;

// a + b, a − b, k·q and −q, component by component.
quat soma_quats(quat a, quat b);
quat diferenca_quats(quat a, quat b);
quat escala_quat(quat q, float k);
quat oposto_quat(quat q);

// The Hamilton product a·b (a is the left factor), in the eight-multiplication form.
quat MultQuat(quat a, quat b);

// The 4-D inner product, summed in the order w, x, y, z.
float interno_quats(quat a, quat b);

// The Euclidean length of q.
float norma_quat(quat q);

// q scaled to unit length; the zero quaternion comes back unchanged.
quat normalize_quat(quat q);

// The 4-D cross product: r with r·d = det(d, a, b, c) for every d, so r is orthogonal
// to a, b and c, as long as the 3-D volume they span; swapping two arguments negates it.
quat vetorial_quats(quat a, quat b, quat c);

// Coordinates (n1·q, n2·q, n3·q) of q in the basis n1, n2, n3.
ponto T_R4_R3(quat q);

// The quaternion v.x·n1 + v.y·n2 + v.z·n3.
quat T_R3_R4(ponto v);

#endif
