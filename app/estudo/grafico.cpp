// The speed plot.
#include "app/estudo/grafico.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>

#include "app/estudo/cores.h"
#include "app/quadro.h"
#include "app/tela.h"
#include "render/cores.h"
#include "interp/velocidade.h"

namespace {

// The axes' box: 5 pixels a frame across 100 frames, 244 rows of speed.
constexpr int X0 = AREA_X1 + 64, X1 = X0 + 500;
constexpr int Y_TOPO = 96, Y_BASE = 340;
// Most grid steps of the speed axis.
constexpr int DIVISOES = 5;

int coluna(int i, int n)
{
    return X0 + (int)std::lround((double)(X1 - X0) * i / (n > 1 ? n - 1 : 1));
}

int linha(double v, double topo)
{
    return Y_BASE - (int)std::lround((Y_BASE - Y_TOPO) * v / topo);
}

// A curve two rows thick, so that it stands out from the grid.
void curva(BITMAP* b, const double* v, int n, double topo, int cor)
{
    for (int i = 2; i < n; i++) {
        int xa = coluna(i - 1, n), ya = linha(v[i - 1], topo);
        int xb = coluna(i, n), yb = linha(v[i], topo);
        line(b, xa, ya, xb, yb, cor);
        line(b, xa, ya - 1, xb, yb - 1, cor);
    }
}

void legenda(BITMAP* b, int x, int y, int cor, const char* texto)
{
    rectfill(b, x, y, x + 15, y + 7, cor);
    textout_ex(b, font, texto, x + 22, y, COR_TELA, -1);
}

}  // namespace

escala_grafico escala_de(double maior)
{
    if (!(maior > 0) || !std::isfinite(maior))
        return {1, 1};
    double p = std::pow(10.0, std::floor(std::log10(maior / DIVISOES)));
    double passo = 10 * p;
    for (double m : {1.0, 2.0, 5.0})
        if (m * p * DIVISOES >= maior) {
            passo = m * p;
            break;
        }
    int divisoes = (int)std::ceil(maior / passo - 1e-9);
    return {passo, divisoes < 1 ? 1 : divisoes};
}

namespace {

// Both methods' speeds over the loop frames of p.
void velocidades_do_play(const play_estudo* p, double* v, double* vc)
{
    const int n = p->g->n_laco;
    quat ori[MAX_GRAVADOS];
    for (int i = 0; i < n; i++)
        ori[i] = p->g->q[i].ori;
    interp::velocidades(ori, n, v);
    interp::velocidades(p->metodo[interp::METODO_SLERP], n, vc);
}

// The scale for the largest speed of either method over n frames, at least the minimum.
escala_grafico escala_das(const double* v, const double* vc, int n)
{
    double maior = VELOCIDADE_MINIMA_GRAFICO;
    for (int i = 1; i < n; i++)
        maior = std::fmax(maior, std::fmax(v[i], vc[i]));
    return escala_de(maior);
}

}  // namespace

escala_grafico escala_do_play(const play_estudo* p)
{
    double v[MAX_GRAVADOS], vc[MAX_GRAVADOS];
    velocidades_do_play(p, v, vc);
    return escala_das(v, vc, p->g->n_laco);
}

void desenha_grafico(BITMAP* quadro, const play_estudo* p)
{
    const int n = p->g->n_laco;
    double v[MAX_GRAVADOS], vc[MAX_GRAVADOS];
    velocidades_do_play(p, v, vc);
    escala_grafico e = escala_das(v, vc, n);
    double topo = e.passo * e.divisoes;

    sem_recorte(quadro);
    rectfill(quadro, AREA_X1, AREA_Y1, AREA_X2, GRAFICO_Y2, COR_LIMPO);
    textout_centre_ex(quadro, font, "Velocidade angular da letra, em graus por quadro",
                      (AREA_X1 + AREA_X2) / 2, AREA_Y1 + 8, COR_TELA, -1);
    legenda(quadro, X0, AREA_Y1 + 26, COR_ANIMACAO, "este programa");
    legenda(quadro, X0 + 170, AREA_Y1 + 26, COR_COMUM, "método comum (slerp por pares)");

    char s[32];
    for (int k = 0; k <= e.divisoes; k++) {
        double valor = e.passo * k;
        int y = linha(valor, topo);
        hline(quadro, X0, y, X1, k == 0 ? COR_TELA : COR_GRADE);
        std::snprintf(s, sizeof s, "%g", valor);
        textout_right_ex(quadro, font, s, X0 - 6, y - 3, COR_TELA, -1);
    }
    vline(quadro, X0, Y_TOPO, Y_BASE, COR_TELA);
    for (int i = 0; i < n; i += 10) {
        int x = coluna(i, n);
        vline(quadro, x, Y_BASE, Y_BASE + 3, COR_TELA);
        std::snprintf(s, sizeof s, "%d", i);
        textout_centre_ex(quadro, font, s, x, Y_BASE + 7, COR_TELA, -1);
    }
    textout_ex(quadro, font, "quadro", X1 + 10, Y_BASE - 3, COR_TELA, -1);

    // The frame that shows the second key pose: dashed, in the key poses' colour.
    int xk = coluna(quadro_da_segunda_chave(p), n);
    for (int y = Y_TOPO; y < Y_BASE; y += 6)
        vline(quadro, xk, y, y + 2, COR_EDITOR);
    textout_centre_ex(quadro, font, "2ª pose-chave", xk, Y_TOPO - 12, COR_EDITOR, -1);

    curva(quadro, vc, n, topo, COR_COMUM);
    curva(quadro, v, n, topo, COR_ANIMACAO);
}
