// The trail's marks.
#include "render/rastro.h"

#include "render/pose.h"
#include "render/projecao.h"

void desenha_marca_rastro(BITMAP* bmp, int i, ponto posicao, quat orientacao, int cor_ponto,
                          int cor_marca)
{
    if (i % RASTRO_CADA == 0)
        desenha_frame(bmp, posicao, orientacao, cor_marca);
    int x, y;
    projeta_ponto(posicao, &x, &y);
    rectfill(bmp, x - 1, y - 1, x + 1, y + 1, cor_ponto);
}
