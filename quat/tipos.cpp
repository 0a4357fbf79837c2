// The helper that moves a point, and the finiteness test of the records.
#include "quat/tipos.h"

#include <cmath>

ponto translacao(ponto v, float dx, float dy, float dz)
{
    ponto r;
    r.x = v.x + dx;
    r.y = v.y + dy;
    r.z = v.z + dz;
    return r;
}

bool finito(ponto v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finito(quat q)
{
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
