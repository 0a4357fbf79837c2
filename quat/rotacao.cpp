// Point rotation by quaternions.
#include "quat/rotacao.h"

#include <cmath>

#include "quat/algebra.h"

ponto rotate(ponto v, quat q)
{
    // The conjugate, not the inverse: for the unit quaternions of orientations they
    // agree, and no division is needed.
    quat conj = {q.w, -q.x, -q.y, -q.z};
    quat p = {0, v.x, v.y, v.z};
    quat t = MultQuat(p, conj);
    quat r = MultQuat(q, t);
    ponto res = {r.x, r.y, r.z};
    return res;
}

ponto rotate_y(ponto v, float a)
{
    // Built exactly as the editor builds its step quaternions, so that turning the
    // vertices and multiplying the orientation by the step round alike.
    float c = (float)std::cos((double)a);
    float s = (float)std::sin((double)a);
    quat q = {c, 0, s, 0};
    return rotate(v, q);
}

ponto rotate_z(ponto v, float a)
{
    float c = (float)std::cos((double)a);
    float s = (float)std::sin((double)a);
    quat q = {c, 0, 0, s};
    return rotate(v, q);
}
