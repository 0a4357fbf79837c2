// The timing functions h, g, H and G.
#include "interp/tempo.h"

#include <cmath>

#include "interp/caminho.h"
#include "interp/orientacao.h"

namespace interp {

float h(float t)
{
    return (1 - t) * ang1 + t * ang2;
}

expoente_tempo expoente_de_g()
{
    expoente_tempo x;
    x.kp = (ang3 - ang1) / (ang2 - ang1);
    x.ko = Ang1 / Ang2;
    x.e = (float)(std::log((double)x.ko) / std::log((double)x.kp));
    // kp outside (0, 1): a straight path that does not pass the second key position
    // between the others, or no run at all (ang1 == ang2 gives 0/0). No exponent then
    // meets both keys; 1 makes the orientation angle run evenly from 0 to Ang2. The
    // same for a ratio ko outside (0, 1) or an exponent that is not a positive number.
    x.valido = x.kp > 0 && x.kp < 1 && x.ko > 0 && x.ko < 1 && x.e > 0 && std::isfinite(x.e);
    if (!x.valido)
        x.e = 1;
    return x;
}

float g(float t)
{
    // t^e has no real value below 0, and past 1 a large exponent overflows: the frame
    // parameter runs over [0, 1], and outside it g holds the nearer end.
    if (t < 0)
        t = 0;
    if (t > 1)
        t = 1;
    return (float)(Ang2 * std::pow((double)t, (double)expoente_de_g().e));
}

float H(float t)
{
    if (t < ang3)
        return 0;
    float u = (t - ang3) / (ang2 - ang3);
    float w = (float)std::pow((double)u, 4.0);
    // ang2 == ang3 (0/0 or t/0) leaves no run for the turn, and a u whose fourth power
    // overflows lies absurdly past ang2: in both the turn is over.
    if (!std::isfinite(w))
        return 1;
    return w;
}

float G(float t)
{
    if (t < ang3) {
        float u = (t - ang1) / (ang3 - ang1);
        float w = (float)std::pow((double)u, 4.0);
        // ang3 == ang1 leaves no run for the turn and t lies before it (t/0), as does
        // a t so far before ang1 that the fourth power overflows: not yet begun.
        if (!std::isfinite(w))
            return 0;
        return w;
    }
    return 1;
}

}  // namespace interp
