// The helper that moves a point.
#include "quat/tipos.h"

ponto translacao(ponto v, float dx, float dy, float dz)
{
    ponto r;
    r.x = v.x + dx;
    r.y = v.y + dy;
    r.z = v.z + dz;
    return r;
}
