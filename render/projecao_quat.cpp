// The projection of the quaternion view and its turn.
#include "render/projecao_quat.h"

#include <cmath>

#include "quat/algebra.h"
#include "quat/quat_duplo.h"

ponto projeta_estereo(quat q)
{
    double d = 1.0 + (double)q.w;
    return {(float)(q.x / d), (float)(q.y / d), (float)(q.z / d)};
}

bool dentro_da_vista(ponto p)
{
    return finito(p) && std::hypot((double)p.x, (double)p.y, (double)p.z) <= DISTANCIA_MAXIMA_VISTA;
}

quat do_lado_de(quat q, quat ref)
{
    return interno(em_duplo(q), em_duplo(ref)) < 0 ? oposto_quat(q) : q;
}

int projeta_caminho(const quat* q, int n, quat ref, quat* lado, ponto* p, bool* dentro)
{
    int fora = 0;
    for (int i = 0; i < n; i++) {
        ref = do_lado_de(q[i], ref);
        if (lado)
            lado[i] = ref;
        p[i] = projeta_estereo(ref);
        dentro[i] = dentro_da_vista(p[i]);
        fora += !dentro[i];
    }
    return fora;
}

ponto gira_vista(ponto p, angulos_vista v)
{
    const double cg = std::cos((double)v.guinada), sg = std::sin((double)v.guinada);
    const double ca = std::cos((double)v.arfagem), sa = std::sin((double)v.arfagem);
    // Turned about z; then the letter's view puts y across, z up and x to the eye.
    const double x = cg * p.x - sg * p.y, y = sg * p.x + cg * p.y, z = p.z;
    // The eye raised by arfagem: up tips towards it.
    return {(float)y, (float)(z * ca - x * sa), (float)(x * ca + z * sa)};
}
