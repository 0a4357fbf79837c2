// The arcball's maths.
#include "quat/bola_giro.h"

#include <cmath>

namespace {

// Below this sine of the arc its two ends are together, or opposite: sin(tθ)/sin θ
// would divide rounding noise.
constexpr double SENO_MINIMO = 1e-9;

double escalar(ponto_bola a, ponto_bola b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

ponto_bola vetorial(ponto_bola a, ponto_bola b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double comprimento(ponto_bola v)
{
    return std::sqrt(escalar(v, v));
}

}  // namespace

ponto_bola ponto_na_bola(bola_giro b, double sx, double sy)
{
    const double u = (sx - b.cx) / RAIO_BOLA, w = (b.cy - sy) / RAIO_BOLA;
    const double r2 = u * u + w * w;
    // At r2 = 1 the rim branch takes over, so r is at least 1 there and never divides by zero. A
    // point 80 pixels right of the centre gives u = 0.5, w = 0 and x = 0.866.
    if (r2 < 1.0)
        return {std::sqrt(1.0 - r2), u, w};
    const double r = std::sqrt(r2);
    return {0.0, u / r, w / r};
}

quatd giro_do_arco(ponto_bola p0, ponto_bola p1)
{
    const ponto_bola n = vetorial(p0, p1);
    return {escalar(p0, p1), n.x, n.y, n.z};
}

quatd orientacao_do_arrasto(quatd na_pressao, ponto_bola p0, ponto_bola p1)
{
    return produto(giro_do_arco(p0, p1), na_pressao);
}

double angulo_do_arco(ponto_bola p0, ponto_bola p1)
{
    // Both arguments carry the factor |p0||p1|, which cancels, and the angle stays accurate near 0
    // and pi, where acos would lose digits.
    return std::atan2(comprimento(vetorial(p0, p1)), escalar(p0, p1));
}

ponto_bola ponto_do_arco(ponto_bola p0, ponto_bola p1, double t)
{
    const double a = angulo_do_arco(p0, p1), s = std::sin(a);
    double k0 = 1.0 - t, k1 = t;
    // For a quarter arc at t = 0.5 both weights become 0.7071, keeping the point at unit length;
    // the straight mix's 0.5 would pull it inside the ball.
    if (s > SENO_MINIMO) {
        k0 = std::sin((1.0 - t) * a) / s;
        k1 = std::sin(t * a) / s;
    }
    return {k0 * p0.x + k1 * p1.x, k0 * p0.y + k1 * p1.y, k0 * p0.z + k1 * p1.z};
}
