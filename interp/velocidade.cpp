// The angle between two orientations, and the angular speed over a run of frames.
#include "interp/velocidade.h"

#include <cmath>

#include "quat/quat_duplo.h"

namespace interp {

double graus_entre(quat a, quat b)
{
    quatd qa = em_duplo(a), qb = em_duplo(b);
    double na = modulo(qa), nb = modulo(qb);
    if (!(na > 0) || !(nb > 0))
        return 0;
    // Each component divided by the length, not normaliza's product by the reciprocal,
    // which can differ in the last bit: the exported degrees are written to the bit.
    qa = {qa.w / na, qa.x / na, qa.y / na, qa.z / na};
    qb = {qb.w / nb, qb.x / nb, qb.y / nb, qb.z / nb};
    quatd r = produto(qb, conjugado(qa));
    // |w|: the turn by the other way round is the same rotation, taken the short way.
    return 2 * std::atan2(modulo_vetorial(r), std::fabs(r.w)) * 180 / M_PI;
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
