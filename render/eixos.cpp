// The triad of the axes and the axis of a turn.
#include "render/eixos.h"

#include <cmath>

#include "quat/quat_duplo.h"
#include "render/projecao.h"

namespace {

ponto mais(ponto a, double s, ponto d)
{
    return {(float)(a.x + s * d.x), (float)(a.y + s * d.y), (float)(a.z + s * d.z)};
}

void linha_3d(BITMAP* bmp, ponto a, ponto b, int cor)
{
    int x1, y1, x2, y2;
    projeta_ponto(a, &x1, &y1);
    projeta_ponto(b, &x2, &y2);
    line(bmp, x1, y1, x2, y2, cor);
}

}  // namespace

void desenha_triade(BITMAP* bmp, int cor)
{
    const struct {
        ponto direcao;
        const char* nome;
    } bracos[] = {{{1, 0, 0}, "x"}, {{0, 1, 0}, "y"}, {{0, 0, 1}, "z"}};
    int x0, y0;
    projeta_ponto(ORIGEM_TRIADE, &x0, &y0);
    for (const auto& b : bracos) {
        const ponto fim = mais(ORIGEM_TRIADE, BRACO_TRIADE, b.direcao);
        linha_3d(bmp, ORIGEM_TRIADE, fim, cor);
        // The label a little past the end, along the arm as the screen shows it, its
        // 8x8 cell centred there.
        int x, y;
        projeta_ponto(fim, &x, &y);
        const double dx = x - x0, dy = y - y0, n = std::hypot(dx, dy);
        const int lx = x + (n > 0 ? (int)std::lround(8 * dx / n) : 0) - 4;
        const int ly = y + (n > 0 ? (int)std::lround(8 * dy / n) : 0) - 4;
        textout_ex(bmp, font, b.nome, lx, ly, cor, -1);
    }
}

bool desenha_eixo_do_giro(BITMAP* bmp, ponto centro, quat q, int cor)
{
    const double n = modulo_vetorial(em_duplo(q));
    if (!(n >= VETOR_MINIMO_GIRO * std::sqrt((double)q.w * q.w + n * n)))
        return false;
    const ponto eixo = {(float)(q.x / n), (float)(q.y / n), (float)(q.z / n)};
    linha_3d(bmp, mais(centro, -MEIO_EIXO_GIRO, eixo), mais(centro, MEIO_EIXO_GIRO, eixo), cor);
    return true;
}
