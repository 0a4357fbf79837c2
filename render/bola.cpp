// The drawing of the arcball.
#include "render/bola.h"

#include <cmath>

namespace {

// The screen pixel of the ball point p, rounded to the nearest.
void na_tela(bola_giro b, ponto_bola p, int* x, int* y)
{
    *x = (int)std::lround(b.cx + RAIO_BOLA * p.y);
    *y = (int)std::lround(b.cy - RAIO_BOLA * p.z);
}

}  // namespace

void desenha_circulo_bola(BITMAP* bmp, bola_giro b, int cor)
{
    circle(bmp, (int)std::lround(b.cx), (int)std::lround(b.cy), (int)RAIO_BOLA, cor);
}

void desenha_arco_bola(BITMAP* bmp, bola_giro b, ponto_bola p0, ponto_bola p1, int cor)
{
    int x0, y0;
    na_tela(b, p0, &x0, &y0);
    circlefill(bmp, x0, y0, 3, cor);
    for (int k = 1; k <= PASSOS_ARCO; k++) {
        int x1, y1;
        na_tela(b, ponto_do_arco(p0, p1, (double)k / PASSOS_ARCO), &x1, &y1);
        // Two pixels wide, so that it reads over the letter's one-pixel lines.
        line(bmp, x0, y0, x1, y1, cor);
        line(bmp, x0 + 1, y0, x1 + 1, y1, cor);
        line(bmp, x0, y0 + 1, x1, y1 + 1, cor);
        x0 = x1;
        y0 = y1;
    }
}
