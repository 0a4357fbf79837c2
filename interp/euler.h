// Euler angles: an orientation as yaw ψ about z (the vertical axis, the editor's Right
// and Left), then pitch θ about y (Up and Down), then roll φ about x (depth), q =
// qz(ψ)·qy(θ)·qx(φ); and the method that interpolates the three angles linearly on each
// leg of the run. At pitch ±90° (gimbal lock) yaw and roll turn about one axis and only
// their difference (at +90°) or sum (at -90°) is fixed; the method reports a key there.
//
// Conventions: quaternions w, x, y, z; radians; keys in float, angles and every step in
// double, the rebuilt orientation stored in float.
#ifndef INTERP_EULER_H
#define INTERP_EULER_H

#include "quat/tipos.h"

namespace interp {

// The angles of an orientation, ψ and φ in [-π, π], θ in [-π/2, π/2]; gimbal when the
// orientation is at the lock and φ was set to 0.
struct angulos_euler {
    double psi, theta, phi;
    bool gimbal;
};

// True when |2(wy - zx)|, the sine of the pitch, is at least 0.999999 (the pitch within
// 0.08° of ±90°) for q scaled to unit length.
bool em_gimbal(quat q);

// The angles of q, scaled to unit length first:
//   ψ = atan2(2(wz + xy), 1 - 2(y² + z²)),
//   θ = asin(clamp(2(wy - zx), -1, 1)),
//   φ = atan2(2(wx + yz), 1 - 2(x² + y²));
// at the lock φ = 0 and ψ = 2 atan2(z, w), reduced to (-π, π]. q and -q give the same.
angulos_euler angulos_de(quat q);

// qz(ψ)·qy(θ)·qx(φ), qz(a) = (cos a/2, 0, 0, sin a/2), and likewise for y and x.
quat quat_de_euler(double psi, double theta, double phi);

// The orientation of the Euler method, and whether either key of its leg was at the lock.
struct orientacao_euler_r {
    quat q;
    bool gimbal;
};

// The Euler method on the leg of the run at fraction u, the second key at u2
// (interp/trecho.h): each angle goes linearly from the leg's first key to its second, ψ
// and φ by their difference reduced to (-π, π], and the angles are rebuilt with
// quat_de_euler. Each key (or its negative) at its fraction of the run.
orientacao_euler_r orientacao_euler(const quat q[N_CHAVES], float u2, float u);

}  // namespace interp

#endif
