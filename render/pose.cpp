// The drawing of the letter at a given pose.
#include "render/pose.h"

#include "quat/rotacao.h"
#include "render/modelo.h"
#include "render/projecao.h"

void desenha_frame(BITMAP* bmp, ponto posicao, quat orientacao, int cor)
{
    // Turn first, about the letter's own centre (M is centred on the origin), then move:
    // the position is where the centre ends up.
    for (int i = 0; i < N_VERTICES; i++) {
        P[i] = rotate(M[i], orientacao);
        P[i] = translacao(P[i], posicao.x, posicao.y, posicao.z);
    }
    desenha_letra(bmp, cor);
}
