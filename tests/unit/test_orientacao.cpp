// Tests of the orientation interpolation: slerp, the circle through three key
// orientations, and the great circles that the degenerate key orientations of the
// editor are given.
#include <gtest/gtest.h>

#include <cmath>

#include "editor_simulado.h"
#include "interp/orientacao.h"
#include "quat/algebra.h"

using namespace interp;

namespace {

using namespace editor_simulado;

const double PI = M_PI;
const float DOIS_PI_F = (float)6.283185307179586;

void espera_quat(quat esperado, quat obtido, double tol, const char* o_que)
{
    EXPECT_NEAR(esperado.w, obtido.w, tol) << o_que;
    EXPECT_NEAR(esperado.x, obtido.x, tol) << o_que;
    EXPECT_NEAR(esperado.y, obtido.y, tol) << o_que;
    EXPECT_NEAR(esperado.z, obtido.z, tol) << o_que;
}

void espera_ponto(ponto esperado, ponto obtido, double tol, const char* o_que)
{
    EXPECT_NEAR(esperado.x, obtido.x, tol) << o_que;
    EXPECT_NEAR(esperado.y, obtido.y, tol) << o_que;
    EXPECT_NEAR(esperado.z, obtido.z, tol) << o_que;
}

// Distance between rotations: q and -q are the same one.
float distancia_rotacoes(quat a, quat b)
{
    quat m = {a.w - b.w, a.x - b.x, a.y - b.y, a.z - b.z};
    quat p = {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
    return std::fmin(norma_quat(m), norma_quat(p));
}

struct caso_slerp {
    const char* o_que;
    quat q1, q2;
    float t;
    quat esperado;
};

// slerp on both of its branches, the negation that takes the shorter way, no negation
// at an inner product of exactly 0, and the cases that stay put.
TEST(InterpOrientacao, SlerpTabela)
{
    const float r2 = (float)std::sqrt(0.5);
    const float c8 = (float)std::cos(PI / 8), s8 = (float)std::sin(PI / 8);
    const quat um = {1, 0, 0, 0}, k = {0, 0, 0, 1};
    const quat q = {0.5f, -0.5f, 0.5f, 0.5f};
    const caso_slerp casos[] = {
        {"half way to k", um, k, 0.5f, {r2, 0, 0, r2}},
        {"a quarter of the way to k", um, k, 0.25f, {c8, 0, 0, s8}},
        {"second negated first", um, {-r2, 0, 0, r2}, 0.5f, {c8, 0, 0, -s8}},
        {"t = 1 gives -q2 for a negative inner product", um, {-r2, 0, 0, r2}, 1, {r2, 0, 0, -r2}},
        {"-1 is the identity: it stays", um, {-1, 0, 0, 0}, 0.3f, um},
        {"-1 at t = 1", um, {-1, 0, 0, 0}, 1, um},
        {"q to q", q, q, 0.7f, q},
        {"inner product 0: not negated", um, {0, -1, 0, 0}, 1, {0, -1, 0, 0}},
        {"t = 0 gives q1", um, {0.6f, 0.8f, 0, 0}, 0, um},
        {"linear branch: 0.05 apart, a little short",
         um,
         {(float)std::cos(0.05), (float)std::sin(0.05), 0, 0},
         0.5f,
         {(float)((1 + std::cos(0.05)) / 2), (float)(std::sin(0.05) / 2), 0, 0}},
        {"spherical branch: 0.08 apart",
         um,
         {(float)std::cos(0.08), (float)std::sin(0.08), 0, 0},
         0.5f,
         {(float)std::cos(0.04), (float)std::sin(0.04), 0, 0}},
    };
    for (const caso_slerp& c : casos)
        espera_quat(c.esperado, slerp(c.q1, c.q2, c.t), 3e-7, c.o_que);
}

// The full set-up for 1, i and j: every intermediate and the points of the circle.
TEST(InterpOrientacao, CirculoPelasTres)
{
    Calcula_parametros({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0});
    const double t = 1.0 / 3, rt = 1 / std::sqrt(3.0);
    const double tol = 4e-7;
    espera_quat({0, 0, 0, -1}, n4, tol, "n4");
    espera_quat({1, 0, 0, 0}, n1, tol, "n1");
    espera_quat({0, 1, 0, 0}, n2, tol, "n2");
    espera_quat({0, 0, -1, 0}, n3, tol, "n3");
    espera_ponto({1, 0, 0}, p1_, tol, "p1_");
    espera_ponto({0, 1, 0}, p2_, tol, "p2_");
    espera_ponto({0, 0, -1}, p3_, tol, "p3_");
    espera_ponto({(float)-rt, (float)-rt, (float)rt}, n3_, tol, "n3_");
    espera_ponto({(float)t, (float)t, (float)-t}, p0_, tol, "p0_");
    espera_quat({(float)t, (float)t, (float)t, 0}, p0, tol, "p0");
    espera_quat({(float)(2 * t), (float)-t, (float)-t, 0}, e1, tol, "e1");
    espera_quat({0, (float)rt, (float)-rt, 0}, e2, tol, "e2");
    EXPECT_FLOAT_EQ((float)(2 * PI / 3), Ang1);
    EXPECT_FLOAT_EQ((float)(4 * PI / 3), Ang2);
    espera_quat({(float)(2 * t), (float)(2 * t), (float)-t, 0}, calc_orientacao((float)(PI / 3)), tol, "at pi/3");
    espera_quat({(float)-t, (float)(2 * t), (float)(2 * t), 0}, calc_orientacao((float)PI), tol, "at pi");
    espera_quat({1, 0, 0, 0}, calc_orientacao(0), tol, "first key");
    espera_quat({0, 1, 0, 0}, calc_orientacao(Ang1), tol, "second key");
    espera_quat({0, 0, 1, 0}, calc_orientacao(Ang2), tol, "third key");
}

// Three distinct editor orientations that span three dimensions: the circle passes all
// three in capture order and stays on the unit sphere.
TEST(InterpOrientacao, CirculoDoEditor)
{
    pose p1 = aperta(pose_inicial(), DIREITA);
    pose p2 = aperta_varias(p1, BAIXO, 3);
    pose p3 = aperta_varias(p2, ESQUERDA, 5);
    quat q1 = p1.ori, q2 = p2.ori, q3 = p3.ori;
    Calcula_parametros(q1, q2, q3);
    EXPECT_GT(norma_quat(n4), 0.5f);
    EXPECT_GT(Ang1, 0);
    EXPECT_LT(Ang1, Ang2);
    EXPECT_LT(Ang2, DOIS_PI_F);
    espera_quat(q1, calc_orientacao(0), 1e-6, "first");
    espera_quat(q2, calc_orientacao(Ang1), 1e-6, "second");
    espera_quat(q3, calc_orientacao(Ang2), 1e-6, "third");
    for (int i = 0; i <= 32; i++)
        EXPECT_NEAR(1, norma_quat(calc_orientacao(DOIS_PI_F * i / 32)), 1e-6);
}

struct caso_degenerado {
    const char* o_que;
    quat q1, q2, q3;
    double ang1, ang2;  // the expected angles
    bool parado;        // one rotation in all three: the orientation holds
};

pose depois(pose p, int tecla, int vezes)
{
    return aperta_varias(p, tecla, vezes);
}

// Key orientations that span fewer than three dimensions, as the editor makes them:
// each gets a great circle (or a still point) that is not chosen by rounding noise,
// reaches every key rotation at 0, Ang1 and Ang2, and keeps 0 < Ang1 < Ang2 <= 2π.
TEST(InterpOrientacao, DegeneradosDoEditor)
{
    const double passo = PI / 24;  // a 15-degree turn is a quaternion angle of 7.5 degrees
    const pose zero = pose_inicial();
    const pose ida_volta = depois(depois(zero, DIREITA, 1), ESQUERDA, 1);  // (1, 0, -2^-26, 2^-26)
    const pose volta = depois(zero, DIREITA, 24);                          // near (-1, 0, 0, 0)
    const pose x = depois(depois(depois(zero, BAIXO, 2), DIREITA, 3), CIMA, 1);
    const pose r4 = depois(zero, DIREITA, 4);
    const caso_degenerado casos[] = {
        {"three identities", zero.ori, zero.ori, zero.ori, PI / 2, PI, true},
        {"a turn and its undo between", zero.ori, ida_volta.ori, zero.ori, PI / 2, PI, true},
        {"24 presses: -1 is the same rotation", zero.ori, volta.ori, ida_volta.ori, PI / 2, PI, true},
        {"one axis, in order", zero.ori, depois(zero, DIREITA, 3).ori, depois(zero, DIREITA, 7).ori, 3 * passo,
         7 * passo, false},
        {"one axis, to the left", zero.ori, depois(zero, ESQUERDA, 3).ori, depois(zero, ESQUERDA, 7).ori,
         3 * passo, 7 * passo, false},
        {"one axis, third between: on the next pass", zero.ori, depois(zero, DIREITA, 7).ori,
         depois(zero, DIREITA, 3).ori, 7 * passo, 3 * passo + PI, false},
        {"one axis, 270 degrees is -90: the shorter way", zero.ori, depois(zero, DIREITA, 18).ori,
         depois(zero, ESQUERDA, 8).ori, 6 * passo, 8 * passo, false},
        {"one axis after a mixed start", x.ori, depois(x, BAIXO, 5).ori, depois(x, BAIXO, 9).ori, 5 * passo,
         9 * passo, false},
        {"first = third: round to -first", zero.ori, r4.ori, depois(r4, ESQUERDA, 4).ori, 4 * passo, PI, false},
        {"first = third, negated", zero.ori, r4.ori, depois(r4, DIREITA, 20).ori, 4 * passo, PI, false},
        {"second = third by an undo", zero.ori, r4.ori, depois(depois(r4, BAIXO, 1), CIMA, 1).ori, 4 * passo,
         4 * passo + PI, false},
        {"first = second by an undo", zero.ori, ida_volta.ori, depois(zero, BAIXO, 4).ori, 4 * passo / 4096,
         4 * passo, false},
        {"first = second after 24 presses", x.ori, depois(x, CIMA, 24).ori, depois(x, DIREITA, 4).ori,
         4 * passo / 4096, 4 * passo, false},
    };
    for (const caso_degenerado& c : casos) {
        Calcula_parametros(c.q1, c.q2, c.q3);
        EXPECT_NEAR(c.ang1, Ang1, 2e-6) << c.o_que;
        EXPECT_NEAR(c.ang2, Ang2, 2e-6) << c.o_que;
        EXPECT_GT(Ang1, 0) << c.o_que;
        EXPECT_LT(Ang1, Ang2) << c.o_que;
        EXPECT_LE(Ang2, DOIS_PI_F) << c.o_que;
        espera_quat(c.q1, calc_orientacao(0), 1e-6, c.o_que);
        // The second key as a sliver after the first is Ang1 (under 3e-4) away from it.
        EXPECT_LT(distancia_rotacoes(calc_orientacao(Ang1), c.q2), 2e-6 + Ang1 * (c.ang1 < 1e-3)) << c.o_que;
        EXPECT_LT(distancia_rotacoes(calc_orientacao(Ang2), c.q3), 2e-6) << c.o_que;
        for (int i = 0; i <= 32; i++) {
            quat q = calc_orientacao(DOIS_PI_F * i / 32);
            EXPECT_NEAR(1, norma_quat(q), 2e-6) << c.o_que;
            if (c.parado) {
                EXPECT_EQ(c.q1.w, q.w) << c.o_que;
                EXPECT_EQ(c.q1.x, q.x) << c.o_que;
                EXPECT_EQ(c.q1.y, q.y) << c.o_que;
                EXPECT_EQ(c.q1.z, q.z) << c.o_que;
            }
        }
    }
}

}  // namespace
