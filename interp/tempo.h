// The timing functions that synchronise the position path and the orientation
// interpolation: the letter passes its second key position and its second key
// orientation in the same frame.
//
// Conventions: quaternions are stored w, x, y, z; angles are radians; every stored
// value is a 32-bit float, and log and pow are taken in double precision and stored
// back as floats. They read ang1, ang3, ang2 (interp/caminho.h) and Ang1, Ang2
// (interp/orientacao.h), so they are valid only after the two set-ups.
#ifndef INTERP_TEMPO_H
#define INTERP_TEMPO_H

namespace interp {

// The exponent of g: the second key orientation's fraction of the orientation angle,
// ko = Ang1 / Ang2, and the second key position's of the path run, kp, give
// e = log ko / log kp, so that g reaches Ang1 where h reaches ang3. valido is false
// where no exponent meets both keys (kp or ko outside (0, 1), e not a positive number);
// g then takes e = 1.
struct expoente_tempo {
    float kp;
    float ko;
    float e;
    bool valido;
};
expoente_tempo expoente_de_g();

// Path angle for the frame parameter t in [0, 1]: ang1 at 0, ang2 at 1, linear.
float h(float t);

// Angle along the orientation circle for the frame parameter t in [0, 1]: 0 at 0,
// Ang1 where the position passes its second key, Ang2 at 1.
float g(float t);

// slerp weight for the path angle t when the first two key orientations are equal:
// 0 until ang3, then rising as u⁴ to 1 at ang2.
float H(float t);

// slerp weight for the path angle t when the last two key orientations are equal:
// rising as u⁴ from 0 at ang1 to 1 at ang3, then 1.
float G(float t);

}  // namespace interp

#endif
