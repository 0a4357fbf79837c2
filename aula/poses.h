// The record of a set of key poses as the file of lessons holds it, and the limits a
// set must keep to be read or saved.
#ifndef AULA_POSES_H
#define AULA_POSES_H

#include <string>

#include "quat/tipos.h"

// Largest magnitude of a position coordinate. The letter at rest sits at the origin and
// the editor moves it a fraction of a unit a press, so a coordinate past 1000 is a typo
// (a lost decimal point), not a pose anyone placed.
constexpr float LIMITE_COORDENADA = 1000.0f;

// The eye's x (render/projecao.h): a pose at it or behind it, x >= 30, would be drawn
// through a division by zero, or upside down and mirrored.
constexpr float X_DO_OLHO = 30.0f;

// How far from 1 the length of a written orientation may be: 1%. Four decimals, as
// the readout shows them, are within 0.01% of unit length; a quaternion 1% off has a
// wrong or missing digit, which scaling it to unit length would silently hide.
constexpr double TOLERANCIA_NORMA = 0.01;

// A quaternion no further than this from unit length is kept as written instead of
// being scaled. One normalised in single precision is within 1.8e-7 of unit length
// (measured over 10^7 random ones), and scaling it again changes a component in one
// case of four: the margin lets every file the program writes read back bit for bit.
constexpr double TOLERANCIA_UNITARIO = 1e-6;

// One key pose: the letter's position and its orientation, a unit quaternion.
struct pose_chave {
    ponto pos;
    quat ori;
};

// The most characters of a set's note: some sentences on what to watch for. The panel
// that shows it (app/estudo/painel_nota.h) holds about 700, the name with it; a longer
// text is a paste gone wrong, not a note.
constexpr int NOTA_MAXIMA = 500;

// A named set of three key poses, a lesson's case.
struct conjunto_poses {
    std::string nome;  // UTF-8, without a double quote or a control character
    pose_chave pose[N_CHAVES];
    std::string nota = "";  // what to watch for, as nome but at most NOTA_MAXIMA characters; "" for none
};

#endif
