// The trail's marks.
#include "render/rastro.h"

#include "render/pose.h"
#include "render/projecao.h"

// Marks one frame of a trail: the centre is projected to a dot, and on multiples of RASTRO_CADA, 0
// included, the posed letter is drawn too and the returned box grows to hold its projected
// vertices.
caixa_rastro desenha_marca_rastro(BITMAP* bmp, int i, ponto posicao, quat orientacao, int cor_ponto, int cor_marca)
{
    int x, y;
    projeta_ponto(posicao, &x, &y);
    caixa_rastro c = {x - 1, y - 1, x + 1, y + 1};
    if (i % RASTRO_CADA == 0) {
        // The lines join the projected vertices, so these bound them.
        vertices_pose pose = poe_vertices(posicao, orientacao);
        for (const ponto& v : pose.v) {
            int vx, vy;
            projeta_ponto(v, &vx, &vy);
            c = {vx < c.x1 ? vx : c.x1, vy < c.y1 ? vy : c.y1, vx > c.x2 ? vx : c.x2, vy > c.y2 ? vy : c.y2};
        }
        desenha_vertices(bmp, pose.v, cor_marca);
    }
    // Drawn last, so that the letter's lines do not cover the dot.
    rectfill(bmp, x - 1, y - 1, x + 1, y + 1, cor_ponto);
    return c;
}
