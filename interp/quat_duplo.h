// The double-precision quaternion that the comparison methods compute with (nlerp, squad,
// Euler angles), and its algebra: the product, inner product, conjugate, normalisation,
// and the logarithm and exponential of unit quaternions.
//
// Conventions: w, x, y, z; every component a double, every formula evaluated in double.
// The methods take their keys as the program stores them, in float, and store their
// results back in float.
#ifndef INTERP_QUAT_DUPLO_H
#define INTERP_QUAT_DUPLO_H

#include "quat/tipos.h"

namespace interp {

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

// (w, -x, -y, -z): the inverse of a unit quaternion.
quatd conjugado(quatd q);

// -q: the same rotation, on the other side of the sphere.
quatd oposto(quatd q);

// q + b and k·q.
quatd soma(quatd a, quatd b);
quatd escala(quatd q, double k);

// q scaled to unit length; the zero quaternion comes back unchanged.
quatd normaliza(quatd q);

// The logarithm of the unit quaternion (cos t, sin t·n), t in [0, π]: the pure
// quaternion (0, t·n). At t = 0 the axis is lost and the limit, (0, v) for vector part v,
// is taken. Near t = π the axis is lost as well and no limit exists; squad brings its
// keys to one side first, which keeps its t within [0, π/2].
quatd log_unitario(quatd q);

// The exponential of the pure quaternion (0, t·n): (cos t, sin t·n), the inverse of
// log_unitario; (1, 0, 0, 0) for the zero vector. Its w is ignored.
quatd exp_puro(quatd v);

}  // namespace interp

#endif
