// The letter at a given pose: its vertices and its drawing.
#include "render/pose.h"

#include "quat/rotacao.h"
#include "render/projecao.h"

vertices_pose poe_vertices(ponto posicao, quat orientacao)
{
    // Turn first, about the letter's own centre (M is centred on the origin), then move:
    // the position is where the centre ends up.
    vertices_pose r;
    for (int i = 0; i < N_VERTICES; i++) {
        r.v[i] = rotate(M[i], orientacao);
        r.v[i] = translacao(r.v[i], posicao.x, posicao.y, posicao.z);
    }
    return r;
}

void desenha_frame(BITMAP* bmp, ponto posicao, quat orientacao, int cor)
{
    vertices_pose pose = poe_vertices(posicao, orientacao);
    desenha_vertices(bmp, pose.v, cor);
}
