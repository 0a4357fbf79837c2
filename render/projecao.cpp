// The perspective projection of one point and the wireframe drawing of the letter.
#include "render/projecao.h"

#include <cmath>

#include "render/enquadramento.h"
#include "render/modelo.h"

// Brings the offsets from the screen centre into [-LIMITE_PROJECAO, LIMITE_PROJECAO].
//
// NOTE: a point at the eye plane (x = 30) divides by zero, and one close to it gives
// offsets far beyond the int range; the letter can be moved there with the keys. Such a
// point is drawn as if it lay on the same ray from the screen centre, 16384 pixels out:
// the lines to it still leave the work area in nearly the same direction, and the
// library's integer line clipping stays far from overflow (it multiplies coordinate
// differences: 2 x 16704 squared is 1.1e9, below 2^31 = 2.1e9). Only points whose true
// offset exceeds 16384 pixels - 25 times the screen width, so never on screen - are
// moved. An undefined offset (0/0: a point on the eye's own plane and on the axis)
// counts as 0; an infinite one keeps only its sign.
static void limita_deslocamento(double* du, double* dw)
{
    if (std::isnan(*du))
        *du = 0.0;
    if (std::isnan(*dw))
        *dw = 0.0;
    if (std::isinf(*du) || std::isinf(*dw)) {
        *du = std::isinf(*du) ? std::copysign(LIMITE_PROJECAO, *du) : 0.0;
        *dw = std::isinf(*dw) ? std::copysign(LIMITE_PROJECAO, *dw) : 0.0;
        return;
    }
    double maior = std::fmax(std::fabs(*du), std::fabs(*dw));
    if (maior > LIMITE_PROJECAO) {
        double escala = LIMITE_PROJECAO / maior;
        *du *= escala;
        *dw *= escala;
    }
}

void projeta_ponto(ponto v, int* coluna, int* linha)
{
    float dist = 30 - v.x;
    float u = (v.y * 15) / dist;
    float w = (v.z * 15) / dist;
    // NOTE: the screen sums are formed in double precision. A float times 35 needs at
    // most 24 + 6 bits, so 35 * u is exact in a double's 53. Adding 320 (or 240) is exact
    // too while the offset is at least 2^-15 (2^-16) pixels, so truncation sees the exact
    // value there (337.5 becomes 337, -38.75 becomes -38). A smaller offset is rounded
    // to the double's 2^-44 spacing near 320: one below 2.8e-14 pixels to the left, as
    // for the point (0, -1e-15, 0), gives column 320 where the exact sum, 319.99...,
    // truncates to 319. Such a point is a rounding error away from the centre column.
    double du = 35.0 * (double)u;
    double dw = 35.0 * (double)w;
    limita_deslocamento(&du, &dw);
    if (enquadramento_atual.ativo) {
        du = enquadramento_atual.dx + enquadramento_atual.escala * du;
        dw = -enquadramento_atual.dy + enquadramento_atual.escala * dw;
    }
    *coluna = (int)(320.0 + du);
    *linha = (int)(240.0 - dw);
}

void desenha_face(BITMAP* bmp, const ponto* v, int f, int cor)
{
    int n = face[f].n_vertices;
    const int* L = face[f].indices;
    int coluna[MAX_VERTICES_FACE];
    int linha[MAX_VERTICES_FACE];

    for (int i = 0; i < n; i++)
        projeta_ponto(v[L[i]], &coluna[i], &linha[i]);
    for (int i = 0; i < n - 1; i++)
        line(bmp, coluna[i], linha[i], coluna[i + 1], linha[i + 1], cor);
    line(bmp, coluna[n - 1], linha[n - 1], coluna[0], linha[0], cor);
}

void desenha_vertices(BITMAP* bmp, const ponto* v, int cor)
{
    for (int f = 0; f < N_FACES; f++)
        desenha_face(bmp, v, f, cor);
}

void desenha_letra(BITMAP* bmp, int cor)
{
    desenha_vertices(bmp, P, cor);
}
