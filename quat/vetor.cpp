// 3-D vector algebra in single precision.
#include "quat/vetor.h"

#include <cmath>

ponto vetorial(ponto a, ponto b)
{
    ponto r = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return r;
}

float escalar(ponto a, ponto b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float comprimento(ponto v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

ponto unitario(ponto v)
{
    // Dividing each component by the length instead could change the last bit: (3, 4, 0) is
    // multiplied by k, the float nearest 0.2.
    float k = 1.0f / comprimento(v);
    ponto r = {v.x * k, v.y * k, v.z * k};
    return r;
}
