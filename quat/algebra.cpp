// Quaternion algebra and the basis n1, n2, n3 of the orientation subspace.
#include "quat/algebra.h"

#include <cmath>

quat n1;
quat n2;
quat n3;

quat soma_quats(quat a, quat b)
{
    quat r = {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
    return r;
}

quat diferenca_quats(quat a, quat b)
{
    quat r = {a.w - b.w, a.x - b.x, a.y - b.y, a.z - b.z};
    return r;
}

quat escala_quat(quat q, float k)
{
    quat r = {k * q.w, k * q.x, k * q.y, k * q.z};
    return r;
}

quat oposto_quat(quat q)
{
    quat r = {-q.w, -q.x, -q.y, -q.z};
    return r;
}

quat MultQuat(quat a, quat b)
{
    // Eight products instead of sixteen; each is rounded to a float on its own, and the
    // brackets below are summed left to right, so the rounding is the same everywhere
    // the product is taken (the editor's orientation and its vertices must agree).
    float k1 = (a.w + a.x) * (b.w + b.x);
    float k2 = (a.z - a.y) * (b.y - b.z);
    float k3 = (a.x - a.w) * (b.y + b.z);
    float k4 = (a.y + a.z) * (b.x - b.w);
    float k5 = (a.x + a.z) * (b.x + b.y);
    float k6 = (a.x - a.z) * (b.x - b.y);
    float k7 = (a.w + a.y) * (b.w - b.z);
    float k8 = (a.w - a.y) * (b.w + b.z);

    quat r;
    r.w = k2 + 0.5f * (-k5 - k6 + k7 + k8);
    r.x = k1 - 0.5f * (k5 + k6 + k7 + k8);
    r.y = -k3 + 0.5f * (k5 - k6 + k7 - k8);
    r.z = -k4 + 0.5f * (k5 - k6 - k7 + k8);
    return r;
}

float interno_quats(quat a, quat b)
{
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

float norma_quat(quat q)
{
    return (float)std::sqrt((double)interno_quats(q, q));
}

quat normalize_quat(quat q)
{
    float n = norma_quat(q);
    // Exact comparison: only the zero quaternion (or one whose squared length
    // underflows, below about 1e-19 in every component) has length 0, and dividing it
    // by 1 returns it unchanged instead of dividing by zero.
    if (n == 0)
        n = 1;
    quat r = {q.w / n, q.x / n, q.y / n, q.z / n};
    return r;
}

quat vetorial_quats(quat a, quat b, quat c)
{
    // The six 2x2 minors of b and c, each rounded to a float.
    float yz = b.y * c.z - b.z * c.y;
    float wz = b.w * c.z - b.z * c.w;
    float wy = b.w * c.y - b.y * c.w;
    float xz = b.x * c.z - b.z * c.x;
    float wx = b.w * c.x - b.x * c.w;
    float xy = b.x * c.y - b.y * c.x;

    quat r;
    r.w = a.x * yz - a.y * xz + a.z * xy;
    r.x = -a.w * yz + a.y * wz - a.z * wy;
    r.y = a.w * xz - a.x * wz + a.z * wx;
    r.z = -a.w * xy + a.x * wy - a.y * wx;
    return r;
}

ponto T_R4_R3(quat q)
{
    ponto r = {interno_quats(n1, q), interno_quats(n2, q), interno_quats(n3, q)};
    return r;
}

quat T_R3_R4(ponto v)
{
    quat r;
    r.w = v.x * n1.w + v.y * n2.w + v.z * n3.w;
    r.x = v.x * n1.x + v.y * n2.x + v.z * n3.x;
    r.y = v.x * n1.y + v.y * n2.y + v.z * n3.y;
    r.z = v.x * n1.z + v.y * n2.z + v.z * n3.z;
    return r;
}
