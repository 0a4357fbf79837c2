// The two value records shared by every subsystem, the number of key poses a motion
// passes through, the helper that moves a point, and the test that a record holds only
// finite numbers.
//
// Conventions, for this header and every other one in the program:
//   - a quaternion is stored in the order w, x, y, z; w is the scalar part;
//   - angles are radians;
//   - every stored value is a 32-bit float (single precision); the maths functions
//     are called in double precision and their results stored back as floats;
//   - records go in and out by value; no function changes its arguments.
#ifndef QUAT_TIPOS_H
#define QUAT_TIPOS_H

// A quaternion. Orientations are unit quaternions: a turn by angle t about the unit
// axis u is (cos t/2, u sin t/2); the identity orientation is (1, 0, 0, 0).
struct quat {
    float w, x, y, z;
};

// A 3-D point or vector; also the coordinates of a quaternion in a 3-D subspace.
struct ponto {
    float x, y, z;
};

// Key poses a motion passes through: the editor captures three, a set of the file of
// lessons holds three, and the interpolation runs through three.
constexpr int N_CHAVES = 3;

// The point v moved by (dx, dy, dz). The offset comes as three floats, not a ponto.
ponto translacao(ponto v, float dx, float dy, float dz);

// True when every component is a finite number (neither infinite nor undefined).
bool finito(ponto v);
bool finito(quat q);

#endif
