// A key pose typed on one line, as study mode's editor takes it (key I): the position,
// then the orientation as a quaternion or as an angle in degrees and an axis.
//
//     0 -2.4 1.2   0.9577 -0.0338 -0.1261 0.2566     position x y z, quaternion w x y z
//     0 0 0   90° 1 1 0                             position, angle, axis x y z
//     (0, 0, 0) 90 graus em torno de (1, 1, 0)      the same, as a person writes it
//
// Commas, parentheses and semicolons separate as spaces do, so that the readout's
// "(0.00, 1.20, 0.00)" can be typed as it reads; numbers have a decimal point. The
// angle is the number marked "°" (or "º", or followed by "graus", "deg", "degrees",
// "em torno de", "about" or "around"), right after the position or after the axis.
//
// Conventions: quaternions w, x, y, z; the angle's turn about the axis by the right
// hand, the readout's "giro de A° em torno de (x, y, z)".
#ifndef AULA_POSE_DIGITADA_H
#define AULA_POSE_DIGITADA_H

#include <string>

#include "aula/poses.h"

// Reads the line into *p, or says why not, in the run's language, *p then untouched.
// A quaternion of any length but zero is scaled to unit length (one within
// TOLERANCIA_UNITARIO of it kept as typed), as is an axis; a
// position is held to what a pose file takes (aula/formato_poses.h).
std::string le_pose_digitada(const std::string& linha, pose_chave* p);

// The line that gives p back exactly: the position, then the quaternion, every number
// the shortest text that reads back as the same float.
std::string texto_pose_digitada(const pose_chave& p);

#endif
