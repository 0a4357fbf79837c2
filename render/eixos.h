// Aids to reading orientations on the screen: a triad of the model's axes in a corner of
// the work area, and the axis of a turn drawn through the letter's centre, both with the
// program's own perspective, so that the readout's x, y and z can be found on screen.
//
// Conventions: quaternions w, x, y, z; model units, x towards the viewer, y right, z up.
#ifndef RENDER_EIXOS_H
#define RENDER_EIXOS_H

#include <allegro.h>

#include "quat/tipos.h"

// The triad's origin in the model's space: the top-left corner of the work area, about
// 48 pixels in from either edge (column 51, row 89), with room for its labels.
constexpr ponto ORIGEM_TRIADE = {0.0f, -15.5f, 8.6f};
// Each of its arms: 1.5 units, 26 pixels for y and z; x, along the line of sight, shows
// only as the 14 pixels that perspective gives it there.
constexpr float BRACO_TRIADE = 1.5f;
// Half the length of a turn's axis through the letter: 4 units, past the letter's half
// diagonal (3.0), so that its ends show on either side.
constexpr float MEIO_EIXO_GIRO = 4.0f;
// Below this length of its vector part (a turn of 0.01 degrees) a quaternion has no axis
// worth drawing: it is no turn.
constexpr double VETOR_MINIMO_GIRO = 1e-4;

// Draws the triad into bmp in colour cor: three arms from ORIGEM_TRIADE, each labelled
// "x", "y" or "z" past its end with the library's font.
void desenha_triade(BITMAP* bmp, int cor);

// Draws the axis of the turn q (its vector part's direction) through centro as a line
// of colour cor, MEIO_EIXO_GIRO to either side; nothing when q is no turn. q need not
// be of unit length. False when nothing was drawn.
bool desenha_eixo_do_giro(BITMAP* bmp, ponto centro, quat q, int cor);

#endif
