// Tests of the speed plot's vertical scales (L): the percentile, the axis of each
// scale, where a speed stands on it, the curves that coincide, and what the plot draws
// of them: the clipped points' wedges and the legend's note.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "estudo_gravado.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/eixo_vertical.h"
#include "app/estudo/grafico.h"
#include "render/cores.h"
#include "render/medidas.h"

namespace {

// The nearest rank: the smallest value with p% of them at or below it, whatever the
// order; what is not finite left out.
TEST(EixoVertical, Percentil)
{
    std::vector<double> vinte;
    for (int k = 20; k >= 1; k--)
        vinte.push_back(k);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<double> v;
        double p, esperado;
    } casos[] = {
        {vinte, 95, 19},
        {vinte, 100, 20},
        {vinte, 5, 1},
        {vinte, 50, 10},
        {{7}, 95, 7},
        {{}, 95, 0},
        {{nan, inf}, 95, 0},
        {{3, nan, 1, 2}, 95, 3},
        {{82, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 95, 1},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(percentil(c.v.data(), (int)c.v.size(), c.p), c.esperado)
            << c.v.size() << " values, p" << c.p;
}

// One spike of 82° among speeds near 1° a frame: the whole range reaches 100, the 95th
// percentile's (1.47) scale 1.5 with the spike clipped and nothing else; the logarithmic scale
// runs from 0.01 (rounding noise of 4e-16 and 0 held to four decades) to 100, a
// decade a quarter of its height.
TEST(EixoVertical, EixoDeCadaEscala)
{
    std::vector<double> v = {82};
    for (int k = 0; k < 99; k++)
        v.push_back(1.0 + 0.005 * k);
    v.push_back(4e-16);
    v.push_back(0);
    const int n = (int)v.size();

    eixo_vertical inteira = eixo_para(ESCALA_INTEIRA, v.data(), n, 1.0);
    EXPECT_DOUBLE_EQ(inteira.topo, 100);
    EXPECT_DOUBLE_EQ(inteira.passo, 20);
    EXPECT_EQ(inteira.divisoes, 5);
    EXPECT_FALSE(recortado(inteira, 82));

    eixo_vertical p95 = eixo_para(ESCALA_P95, v.data(), n, 1.0);
    EXPECT_DOUBLE_EQ(p95.topo, 1.5);
    EXPECT_TRUE(recortado(p95, 82));
    int clipados = 0;
    for (double x : v)
        clipados += recortado(p95, x);
    EXPECT_EQ(clipados, 1);
    EXPECT_DOUBLE_EQ(altura_no_eixo(p95, 82), 1.0);
    EXPECT_DOUBLE_EQ(altura_no_eixo(p95, 0.75), 0.5);

    eixo_vertical log = eixo_para(ESCALA_LOG, v.data(), n, 1.0);
    EXPECT_DOUBLE_EQ(log.piso, 0.01);
    EXPECT_DOUBLE_EQ(log.topo, 100);
    EXPECT_EQ(log.divisoes, DECADAS_MAXIMAS);
    const struct {
        double v, altura;
    } alturas[] = {{0, 0}, {4e-16, 0}, {0.01, 0}, {0.1, 0.25}, {1, 0.5}, {10, 0.75}, {100, 1}, {1000, 1}};
    for (const auto& a : alturas)
        EXPECT_NEAR(altura_no_eixo(log, a.v), a.altura, 1e-12) << a.v;

    // No speed at all: one decade below the least top of 1; and speeds of one decade.
    const double zeros[] = {0, 0, 0};
    eixo_vertical vazio = eixo_para(ESCALA_LOG, zeros, 3, 1.0);
    EXPECT_DOUBLE_EQ(vazio.piso, 0.1);
    EXPECT_DOUBLE_EQ(vazio.topo, 1);
    const double juntas[] = {2, 3, 5};
    eixo_vertical uma = eixo_para(ESCALA_LOG, juntas, 3, 1.0);
    EXPECT_DOUBLE_EQ(uma.piso, 1);
    EXPECT_DOUBLE_EQ(uma.topo, 10);

    EXPECT_EQ(escala_seguinte(ESCALA_INTEIRA), ESCALA_P95);
    EXPECT_EQ(escala_seguinte(ESCALA_P95), ESCALA_LOG);
    EXPECT_EQ(escala_seguinte(ESCALA_LOG), ESCALA_INTEIRA);
}

// Two curves coincide when every point but the first lies within a pixel of the
// other's on the plot's height; a single point two pixels apart parts them. Curves are
// grouped under the first they coincide with.
TEST(EixoVertical, CurvasQueCoincidem)
{
    const eixo_vertical e = {ESCALA_INTEIRA, 1, 2, 0, 2};
    constexpr int N = 5, ALTURA = 200;  // a pixel is 0.01 of speed
    const double a[N] = {9, 1.00, 1.50, 1.20, 0.30};
    const double quase[N] = {0, 1.005, 1.509, 1.19, 0.30};
    const double longe[N] = {0, 1.00, 1.50, 1.23, 0.30};
    EXPECT_TRUE(coincidem(e, a, a, N, ALTURA));
    EXPECT_TRUE(coincidem(e, a, quase, N, ALTURA)) << "within a pixel, point 0 not drawn";
    EXPECT_FALSE(coincidem(e, a, longe, N, ALTURA)) << "three pixels apart at point 3";
    // Clipped alike at the top, they coincide there too.
    const double alto[N] = {0, 5, 1.5, 1.2, 0.3}, mais_alto[N] = {0, 50, 1.5, 1.2, 0.3};
    EXPECT_TRUE(coincidem(e, alto, mais_alto, N, ALTURA));

    // Rows: a, longe, quase, a different one, longe again.
    const double outra[N] = {0, 0.1, 0.1, 0.1, 0.1};
    std::vector<double> v;
    for (const double* c : {a, longe, quase, outra, longe})
        v.insert(v.end(), c, c + N);
    int grupo[5];
    grupos_coincidentes(e, v.data(), 5, N, N, ALTURA, grupo);
    const int esperado[5] = {0, 1, 0, 3, 1};
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(grupo[k], esperado[k]) << "curve " << k;
}

// A play of 30 frames turning 1° a frame about z, every method alike, but for the
// program's first step, an 82° snap.
class GraficoComPico : public Estudo {
protected:
    void SetUp() override
    {
        Estudo::SetUp();
        constexpr int N = 30;
        g.n = g.n_laco = N;
        for (int k = 0; k < N; k++) {
            const double graus = k == 0 ? 0 : 82 + k;
            const double a = graus * M_PI / 360;
            g.q[k] = {};
            g.q[k].tipo = QUADRO_LACO;
            g.q[k].barra = k;
            g.q[k].ori = {(float)std::cos(a), 0, 0, (float)std::sin(a)};
            play.u[k] = (float)k / (N - 1);
            const double b = (double)k * M_PI / 360;
            for (int m = interp::METODO_SLERP; m < interp::NUMERO_DE_METODOS; m++)
                play.metodo[m][k] = {(float)std::cos(b), 0, 0, (float)std::sin(b)};
        }
        play.g = &g;
        play.u2 = play.u[15];
        play.chave[0] = g.q[0].ori;
        play.chave[1] = g.q[15].ori;
        play.chave[2] = g.q[N - 1].ori;
    }
    int conta(int cor, int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += getpixel(bmp, x, y) == cor;
        return n;
    }
};

// Clipped at the 95th percentile, the program's snap at frame 1 is marked by a green
// wedge over the top of the box, in the rows 92..95, and nothing else is; the whole
// range and the logarithmic scale clip nothing. In every scale the four methods' curves
// lie on one another and the note under the axis says so, in the labels' navy.
TEST_F(GraficoComPico, RecortesMarcadosENotaDasCurvasIguais)
{
    const int x1 = coluna_do_quadro(&play, 1);
    for (modo_escala m : {ESCALA_INTEIRA, ESCALA_P95, ESCALA_LOG}) {
        SCOPED_TRACE(m);
        clear_to_color(bmp, COR_LIMPO);
        desenha_grafico(bmp, &play, {interp::METODO_NENHUM, -1, m});
        const int cunha = conta(COR_ANIMACAO, x1 - 3, 92, x1 + 3, 95);
        const int fora = conta(COR_ANIMACAO, AREA_X1, 92, AREA_X2, 95) - cunha;
        if (m == ESCALA_P95) {
            EXPECT_EQ(cunha, 1 + 3 + 5 + 7) << "the wedge of the clipped snap";
        } else {
            EXPECT_EQ(cunha, 0);
        }
        EXPECT_EQ(fora, 0);
        for (int c : {COR_COMUM, COR_SQUAD, COR_EULER})
            EXPECT_EQ(conta(c, AREA_X1, 92, AREA_X2, 95), 0) << "no other curve is clipped";
        // The note's row: the scale's name at the left, the coinciding curves at the right.
        EXPECT_GT(conta(COR_TELA, AREA_X1, 360, AREA_X1 + 150, 367), 40);
        EXPECT_GT(conta(COR_TELA, 330, 360, AREA_X2, 367), 100);
    }
}

}  // namespace
