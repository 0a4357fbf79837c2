// The angle between two orientations, and the angular speed over a run of frames.
#include "interp/velocidade.h"

#include <cmath>

namespace interp {

double graus_entre(quat a, quat b)
{
    double na = std::sqrt((double)a.w * a.w + (double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z);
    double nb = std::sqrt((double)b.w * b.w + (double)b.x * b.x + (double)b.y * b.y + (double)b.z * b.z);
    if (!(na > 0) || !(nb > 0))
        return 0;
    double aw = a.w / na, ax = a.x / na, ay = a.y / na, az = a.z / na;
    double bw = b.w / nb, bx = b.x / nb, by = b.y / nb, bz = b.z / nb;
    // b times the conjugate of a.
    double w = bw * aw + bx * ax + by * ay + bz * az;
    double x = -bw * ax + bx * aw - by * az + bz * ay;
    double y = -bw * ay + bx * az + by * aw - bz * ax;
    double z = -bw * az - bx * ay + by * ax + bz * aw;
    double v = std::sqrt(x * x + y * y + z * z);
    // |w|: the turn by the other way round is the same rotation, taken the short way.
    return 2 * std::atan2(v, std::fabs(w)) * 180 / M_PI;
}

void velocidades(const quat* ori, int n, double* v)
{
    if (n <= 0)
        return;
    v[0] = 0;
    for (int i = 1; i < n; i++)
        v[i] = graus_entre(ori[i - 1], ori[i]);
}

}  // namespace interp
