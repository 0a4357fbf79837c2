// The arc cosine of a value that is a cosine in exact arithmetic, shared by the position
// path and the orientation circle.
//
// Conventions: radians; the argument and result are floats, acos is taken in double.
#ifndef INTERP_ARCO_COSSENO_H
#define INTERP_ARCO_COSSENO_H

#include <cmath>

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

#endif
