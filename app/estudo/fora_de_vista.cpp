// The letter outside the view.
#include "app/estudo/fora_de_vista.h"

#include "render/medidas.h"
#include "render/pose.h"
#include "render/projecao.h"

// Poses the letter's vertices and tests them twice: in model space against the eye's plane, where
// one vertex is enough, and as a box of projected pixels against the work area.
bool alem_do_olho(ponto posicao, quat orientacao)
{
    const vertices_pose v = poe_vertices(posicao, orientacao);
    for (const ponto& p : v.v)
        if (!(p.x < X_DO_OLHO))
            return true;
    return false;
}

bool fora_da_area(ponto posicao, quat orientacao)
{
    // Keeps points at or behind the eye out of the projection, so both tests never hold together.
    if (alem_do_olho(posicao, orientacao))
        return false;
    const vertices_pose v = poe_vertices(posicao, orientacao);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int i = 0; i < N_VERTICES; i++) {
        int x, y;
        projeta_ponto(v.v[i], &x, &y);
        if (i == 0 || x < x1)
            x1 = x;
        if (i == 0 || x > x2)
            x2 = x;
        if (i == 0 || y < y1)
            y1 = y;
        if (i == 0 || y > y2)
            y2 = y;
    }
    return x2 < AREA_X1 || x1 > AREA_X2 || y2 < AREA_Y1 || y1 > AREA_Y2;
}
