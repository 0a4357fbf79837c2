// Tests of the arcball's maths, from its formulas: the ball point of a screen point
// inside and outside the circle, the turn of known drags, a closed loop, and the end of
// a drag whatever its path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quat/bola_giro.h"

namespace {

// The ball at the screen's centre.
constexpr bola_giro BOLA = {320, 240};
// Double rounding over a few products: the formulas' results are compared at this.
constexpr double TOLERANCIA = 1e-12;

// The drag from (x0, y0) through the screen points `caminho` in turn, one motion event
// each, from orientation q: the orientation after the last one.
quatd arrasta(quatd q, double x0, double y0, const std::vector<std::pair<double, double>>& caminho)
{
    const quatd na_pressao = normaliza(q);
    const ponto_bola p0 = ponto_na_bola(BOLA, x0, y0);
    quatd atual = na_pressao;
    for (auto [x, y] : caminho)
        atual = orientacao_do_arrasto(na_pressao, p0, ponto_na_bola(BOLA, x, y));
    return atual;
}

// The turn's angle in degrees and its unit axis.
double graus(quatd q)
{
    return 2 * std::atan2(modulo_vetorial(q), q.w) * 180 / M_PI;
}

void espera_quat(quatd esperado, quatd obtido, double tol, const char* o_que)
{
    EXPECT_NEAR(esperado.w, obtido.w, tol) << o_que;
    EXPECT_NEAR(esperado.x, obtido.x, tol) << o_que;
    EXPECT_NEAR(esperado.y, obtido.y, tol) << o_que;
    EXPECT_NEAR(esperado.z, obtido.z, tol) << o_que;
}

// The ball point of a screen point, as the formulas give it: the centre faces the
// viewer, right is +y and up is +z, and a point on or outside the circle lies on the rim.
TEST(BolaGiro, PontoNaBola)
{
    const double r = std::sqrt(0.75);
    const struct {
        const char* o_que;
        double sx, sy;
        ponto_bola esperado;
    } casos[] = {
        {"the centre faces the viewer", 320, 240, {1, 0, 0}},
        {"half the radius right: +y", 400, 240, {r, 0.5, 0}},
        {"half the radius up: +z", 320, 160, {r, 0, 0.5}},
        {"on the circle, left", 160, 240, {0, -1, 0}},
        {"outside, below: on the rim", 320, 640, {0, 0, -1}},
        {"outside, on the diagonal", 520, 40, {0, std::sqrt(0.5), std::sqrt(0.5)}},
    };
    for (const auto& c : casos) {
        const ponto_bola p = ponto_na_bola(BOLA, c.sx, c.sy);
        EXPECT_NEAR(c.esperado.x, p.x, TOLERANCIA) << c.o_que;
        EXPECT_NEAR(c.esperado.y, p.y, TOLERANCIA) << c.o_que;
        EXPECT_NEAR(c.esperado.z, p.z, TOLERANCIA) << c.o_que;
        EXPECT_NEAR(1.0, p.x * p.x + p.y * p.y + p.z * p.z, TOLERANCIA) << c.o_que << ": not on the ball";
    }
}

// Known drags: half the radius left to half right is an arc of 60 degrees, so a turn
// of 120 about +z (the screen's up); twice, 240; the same drag upwards turns about -y;
// one outside the circle, from right to above, turns about the line of sight (+x) by
// twice the quarter of the rim it runs.
TEST(BolaGiro, GirosConhecidos)
{
    const quatd um = {1, 0, 0, 0};
    const double c60 = 0.5, s60 = std::sqrt(0.75);
    const quatd uma = arrasta(um, 240, 240, {{400, 240}});
    const struct {
        const char* o_que;
        quatd obtido, esperado;
        double graus;
    } casos[] = {
        {"(cx - 80, cy) to (cx + 80, cy): 120 about +z", uma, {c60, 0, 0, s60}, 120},
        {"the same drag twice: 240 about +z", arrasta(uma, 240, 240, {{400, 240}}), {-c60, 0, 0, s60}, 240},
        {"(cx, cy + 80) to (cx, cy - 80): 120 about -y",
         arrasta(um, 320, 320, {{320, 160}}),
         {c60, 0, -s60, 0},
         120},
        {"outside, right to above: 180 about +x", arrasta(um, 600, 240, {{320, -100}}), {0, 1, 0, 0}, 180},
    };
    for (const auto& c : casos) {
        espera_quat(c.esperado, c.obtido, TOLERANCIA, c.o_que);
        EXPECT_NEAR(c.graus, graus(c.obtido), 1e-9) << c.o_que;
    }
    // The arc is half the turn.
    EXPECT_NEAR(M_PI / 3, angulo_do_arco(ponto_na_bola(BOLA, 240, 240), ponto_na_bola(BOLA, 400, 240)), 1e-12);
}

// Outside the circle every turn is about the line of sight, whatever the two points.
TEST(BolaGiro, ForaDoCirculoGiraEmTornoDaLinhaDeVisada)
{
    const double pontos[][4] = {{0, 0, 639, 479}, {500, 240, 320, 460}, {100, 60, 110, 30}, {319, 0, 321, 479}};
    for (const auto& p : pontos) {
        const quatd q = giro_do_arco(ponto_na_bola(BOLA, p[0], p[1]), ponto_na_bola(BOLA, p[2], p[3]));
        EXPECT_NEAR(0.0, q.y, TOLERANCIA) << p[0] << "," << p[1] << " to " << p[2] << "," << p[3];
        EXPECT_NEAR(0.0, q.z, TOLERANCIA) << p[0] << "," << p[1] << " to " << p[2] << "," << p[3];
        EXPECT_NEAR(1.0, modulo(q), TOLERANCIA);
    }
}

// A loop of motion events that comes back to the press point gives the orientation at
// the press again, within float rounding, from any orientation (here one that is not
// of unit length, as the editor's steps leave it, normalised once at the press); and
// the press orientation itself is what the float editor stores back.
TEST(BolaGiro, LacoFechadoVoltaAOrientacaoDaPressao)
{
    const quatd inicial = {0.7071068, 0.0, 0.7071069, 0.0000001};
    // An ellipse through the press point that leaves the circle and comes back.
    std::vector<std::pair<double, double>> laco;
    for (int k = 1; k <= 64; k++) {
        const double a = 2 * M_PI * k / 64;
        laco.push_back({180 + 120 * std::cos(a), 250 + 200 * std::sin(a)});
    }
    laco.push_back({300, 250});
    const quatd fim = arrasta(inicial, 300, 250, laco);
    const quatd na_pressao = normaliza(inicial);
    espera_quat(na_pressao, fim, 1e-15, "the loop's end");
    const quat f = em_simples(fim), p = em_simples(na_pressao);
    EXPECT_EQ(p.w, f.w);
    EXPECT_EQ(p.x, f.x);
    EXPECT_EQ(p.y, f.y);
    EXPECT_EQ(p.z, f.z);
}

// The same drag in 1, 7 or 500 motion events, and along a detour, ends at the same
// orientation, bit for bit: each event is composed from the press, never from the last.
TEST(BolaGiro, IndependeDoCaminho)
{
    const quatd inicial = normaliza({0.9, 0.1, -0.3, 0.2});
    const double x0 = 250, y0 = 300, x1 = 610, y1 = 120;  // the end outside the circle
    const quatd direto = arrasta(inicial, x0, y0, {{x1, y1}});
    for (int n : {7, 500}) {
        std::vector<std::pair<double, double>> fino;
        for (int k = 1; k <= n; k++)
            fino.push_back({x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n});
        const quatd q = arrasta(inicial, x0, y0, fino);
        EXPECT_EQ(direto.w, q.w) << n << " events";
        EXPECT_EQ(direto.x, q.x) << n << " events";
        EXPECT_EQ(direto.y, q.y) << n << " events";
        EXPECT_EQ(direto.z, q.z) << n << " events";
    }
    const quatd volta = arrasta(inicial, x0, y0, {{10, 10}, {320, 470}, {x1, y1}});
    espera_quat(direto, volta, 0, "a detour");
    EXPECT_NEAR(1.0, modulo(direto), TOLERANCIA) << "a drag keeps the unit length of the press";
}

// The drawn arc: its ends are the two points, its middle on the ball and halfway.
TEST(BolaGiro, PontosDoArco)
{
    const ponto_bola a = ponto_na_bola(BOLA, 240, 240), b = ponto_na_bola(BOLA, 400, 240);
    const ponto_bola meio = ponto_do_arco(a, b, 0.5), fim = ponto_do_arco(a, b, 1);
    EXPECT_NEAR(1.0, meio.x, TOLERANCIA) << "the middle of a symmetric arc faces the viewer";
    EXPECT_NEAR(0.0, meio.y, TOLERANCIA);
    EXPECT_NEAR(b.y, fim.y, TOLERANCIA);
    EXPECT_NEAR(b.x, fim.x, TOLERANCIA);
    // Points together: the point itself.
    const ponto_bola junto = ponto_do_arco(a, a, 0.3);
    EXPECT_NEAR(a.x, junto.x, TOLERANCIA);
    EXPECT_NEAR(a.y, junto.y, TOLERANCIA);
}

}  // namespace
