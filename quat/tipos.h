// The two value records shared by every subsystem, the number of key poses a motion
// passes through, the helper that moves a point, and the test that a record holds only
// finite numbers.
//
// Conventions of quat/, which the other folders follow where their headers say no other:
//   - a quaternion is stored in the order w, x, y, z; w is the scalar part;
//   - angles are radians;
//   - the records hold 32-bit floats (single precision); each header states the
//     precision its functions compute in: algebra.h, vetor.h and rotacao.h in float,
//     the square root, cosine and sine of the C library taken in double and rounded back
//     (the same as in float for the square root); quat_duplo.h in double throughout;
//   - records go in and out by value: no function of quat/ changes its arguments.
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
