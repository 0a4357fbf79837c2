// The numbers of a recorded play as CSV: one row per frame shown, after a header row.
//
//     quadro, t, caso, parametro, x, y, z, qw, qx, qy, qz, graus_por_quadro
//
// and with the common methods' orientations (study mode's comparisons) five more for
// each of slerp, nlerp, squad and euler, as slerp_qw, slerp_qx, slerp_qy, slerp_qz,
// slerp_graus_por_quadro; in English (--lingua en) frame, case, parameter and
// degrees_per_frame in place of quadro, caso, parametro and graus_por_quadro. t, the parameter
// (g(t) in case 3, the slerp weight in cases 1 and 2), the position and the quaternion
// are the very floats the player produced; the degrees a frame are the turn from the
// previous frame's orientation (interp/velocidade.h), 0 at frame 0.
#ifndef APP_EXPORTA_CSV_H
#define APP_EXPORTA_CSV_H

#include <cstdio>

#include "app/estudo/play.h"
#include "app/gravacao.h"
#include "quat/tipos.h"

// Writes the rows of g into f; estudo: the methods' orientations at each frame of g, or
// null for the first twelve columns only. Every number is written in its shortest
// form that reads back to the same float or double, with a point for decimals whatever
// the locale. False when the write fails.
bool escreve_csv(std::FILE* f, const gravacao* g, const play_estudo* estudo);

#endif
