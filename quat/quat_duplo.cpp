// The double-precision quaternion algebra.
#include "quat/quat_duplo.h"

#include <cmath>

namespace {

// Below this length of a vector part the axis is rounding noise: sin t / t and t / sin t
// differ from their limit 1 by t²/6, under 2e-25 here, far below a double's 1.1e-16.
const double VETOR_NULO = 1e-12;

}  // namespace

quatd em_duplo(quat q)
{
    return {q.w, q.x, q.y, q.z};
}

quat em_simples(quatd q)
{
    return {(float)q.w, (float)q.x, (float)q.y, (float)q.z};
}

quatd produto(quatd a, quatd b)
{
    return {
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
    };
}

double interno(quatd a, quatd b)
{
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

double modulo(quatd q)
{
    return std::sqrt(interno(q, q));
}

double modulo_vetorial(quatd q)
{
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
}

quatd conjugado(quatd q)
{
    return {q.w, -q.x, -q.y, -q.z};
}

quatd oposto(quatd q)
{
    return {-q.w, -q.x, -q.y, -q.z};
}

quatd soma(quatd a, quatd b)
{
    return {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
}

quatd escala(quatd q, double k)
{
    return {k * q.w, k * q.x, k * q.y, k * q.z};
}

quatd normaliza(quatd q)
{
    double n = modulo(q);
    if (!(n > 0))
        return q;
    return escala(q, 1 / n);
}

quatd log_unitario(quatd q)
{
    double v = modulo_vetorial(q);
    // atan2 rather than acos(w): exact near t = 0, where acos loses half the digits.
    double k = v < VETOR_NULO ? 1 : std::atan2(v, q.w) / v;
    return {0, k * q.x, k * q.y, k * q.z};
}

quatd exp_puro(quatd v)
{
    double t = modulo_vetorial(v);
    double k = t < VETOR_NULO ? 1 : std::sin(t) / t;
    return {std::cos(t), k * v.x, k * v.y, k * v.z};
}
