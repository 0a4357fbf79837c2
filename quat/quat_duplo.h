// The double-precision quaternion and its algebra: the product, inner product, length,
// conjugate, normalisation, and the logarithm and exponential of unit quaternions. The
// comparison methods (nlerp, squad, Euler angles) compute with it, and so do the measures
// taken in double: the angle between two orientations, a turn's angle and axis, the side
// of the sphere a quaternion lies on, the length of an orientation read from a file.
//
// Conventions: w, x, y, z; every component a double, every formula evaluated in double,
// in the order each comment states. Its users take the quaternions as the program stores
// them, in float, and store their results back in float.
#ifndef QUAT_QUAT_DUPLO_H
#define QUAT_QUAT_DUPLO_H

#include "quat/tipos.h"

struct quatd {
    double w, x, y, z;
};

// q widened to double, and q rounded to float.
quatd em_duplo(quat q);
quat em_simples(quatd q);

// The Hamilton product a·b (a is the left factor).
quatd produto(quatd a, quatd b);

// The 4-D inner product, summed in the order w, x, y, z.
double interno(quatd a, quatd b);

// The Euclidean length of q, the square root of interno(q, q).
double modulo(quatd q);

// The length of q's vector part: the square root of x² + y² + z², summed in that order.
double modulo_vetorial(quatd q);

// (w, -x, -y, -z): the inverse of a unit quaternion.
quatd conjugado(quatd q);

// -q: the same rotation, on the other side of the sphere.
quatd oposto(quatd q);

// q + b and k·q.
quatd soma(quatd a, quatd b);
quatd escala(quatd q, double k);

// q times 1/|q| (a product by the reciprocal, not a division); the zero quaternion comes
// back unchanged.
quatd normaliza(quatd q);

// The logarithm of the unit quaternion (cos t, sin t·n), t in [0, π]: the pure
// quaternion (0, t·n). At t = 0 the axis is lost and the limit, (0, v) for vector part v,
// is taken. Near t = π the axis is lost as well and no limit exists; squad brings its
// keys to one side first, which keeps its t within [0, π/2].
quatd log_unitario(quatd q);

// The exponential of the pure quaternion (0, t·n): (cos t, sin t·n), the inverse of
// log_unitario; (1, 0, 0, 0) for the zero vector. Its w is ignored.
quatd exp_puro(quatd v);

#endif
