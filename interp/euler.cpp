// Euler angles of an orientation and back, and the Euler method on each leg of the run.
#include "interp/euler.h"

#include <cmath>

#include "quat/quat_duplo.h"
#include "interp/trecho.h"

namespace interp {

namespace {

// The sine of the pitch from which yaw and roll are taken as one turn. At 0.999999 the
// pitch is 0.081° from ±90°: there the two atan2 of yaw and roll divide numbers of about
// 1.4e-3 whose rounding in the float keys (6e-8) already moves them by 0.002°, and
// closer they are noise.
const double SENO_GIMBAL = 0.999999;

double seno_da_arfagem(quatd q)
{
    return 2 * (q.w * q.y - q.z * q.x);
}

// a reduced to (-π, π].
double reduz(double a)
{
    double r = std::remainder(a, 2 * M_PI);
    return r <= -M_PI ? r + 2 * M_PI : r;
}

}  // namespace

bool em_gimbal(quat q)
{
    return std::fabs(seno_da_arfagem(normaliza(em_duplo(q)))) >= SENO_GIMBAL;
}

angulos_euler angulos_de(quat qf)
{
    quatd q = normaliza(em_duplo(qf));
    double s = seno_da_arfagem(q);
    double theta = std::asin(s < -1 ? -1 : (s > 1 ? 1 : s));
    if (std::fabs(s) >= SENO_GIMBAL)
        return {reduz(2 * std::atan2(q.z, q.w)), theta, 0, true};
    double psi = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
    double phi = std::atan2(2 * (q.w * q.x + q.y * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
    return {psi, theta, phi, false};
}

quat quat_de_euler(double psi, double theta, double phi)
{
    quatd qz = {std::cos(psi / 2), 0, 0, std::sin(psi / 2)};
    quatd qy = {std::cos(theta / 2), 0, std::sin(theta / 2), 0};
    quatd qx = {std::cos(phi / 2), std::sin(phi / 2), 0, 0};
    return em_simples(produto(produto(qz, qy), qx));
}

orientacao_euler_r orientacao_euler(const quat q[N_CHAVES], float u2, float u)
{
    trecho t = trecho_da_fracao(u2, u);
    angulos_euler a = angulos_de(q[t.primeira]);
    angulos_euler b = angulos_de(q[t.primeira + 1]);
    double psi = a.psi + t.s * reduz(b.psi - a.psi);
    double theta = a.theta + t.s * (b.theta - a.theta);
    double phi = a.phi + t.s * reduz(b.phi - a.phi);
    return {quat_de_euler(psi, theta, phi), a.gimbal || b.gimbal};
}

}  // namespace interp
