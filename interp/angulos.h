// The angle helpers shared by the position path and the orientation circle: 2π, and
// the arc cosine of a value that is a cosine in exact arithmetic.
//
// Conventions: radians; the argument and result are floats, acos is taken in double.
#ifndef INTERP_ANGULOS_H
#define INTERP_ANGULOS_H

#include <cmath>

namespace interp {

// 2π as a double: the angles are reduced in double, then rounded.
constexpr double DOIS_PI = 6.283185307179586;

// acos of c clamped to [-1, 1]. Rounding pushes such cosines just outside the range: a
// key position (nearly) opposite another on its circle, or a key orientation very close
// to the first, reached -1.0000006 from the editor's own steps. Clamped, they give the
// angle 0 or π that they stand for instead of no value.
inline float arco_cosseno(float c)
{
    if (c > 1)
        c = 1;
    if (c < -1)
        c = -1;
    return (float)std::acos((double)c);
}

}  // namespace interp

#endif
