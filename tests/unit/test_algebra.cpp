// Tests of the quaternion algebra: product, norm and normalisation, the 4-D cross
// product, and the maps into and out of the basis n1, n2, n3.
#include <gtest/gtest.h>

#include <cmath>

#include "editor_simulado.h"
#include "quat/algebra.h"


namespace {

void espera_igual(quat esperado, quat obtido, const char* o_que)
{
    EXPECT_FLOAT_EQ(esperado.w, obtido.w) << o_que;
    EXPECT_FLOAT_EQ(esperado.x, obtido.x) << o_que;
    EXPECT_FLOAT_EQ(esperado.y, obtido.y) << o_que;
    EXPECT_FLOAT_EQ(esperado.z, obtido.z) << o_que;
}

// The usual sixteen-multiplication product, in double, as the reference.
quat produto_usual(quat a, quat b)
{
    double w = (double)a.w * b.w - (double)a.x * b.x - (double)a.y * b.y - (double)a.z * b.z;
    double x = (double)a.w * b.x + (double)a.x * b.w + (double)a.y * b.z - (double)a.z * b.y;
    double y = (double)a.w * b.y - (double)a.x * b.z + (double)a.y * b.w + (double)a.z * b.x;
    double z = (double)a.w * b.z + (double)a.x * b.y - (double)a.y * b.x + (double)a.z * b.w;
    quat r = {(float)w, (float)x, (float)y, (float)z};
    return r;
}

struct caso_produto {
    const char* o_que;
    quat a, b, esperado;
};

// The products whose result is known exactly: the unit rules, which catch a sign or a
// swapped factor, and the identity on either side.
TEST(QuatAlgebra, ProdutoTabela)
{
    const caso_produto casos[] = {
        {"i j = k", {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
        {"j i = -k: the product does not commute", {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, -1}},
        {"j k = i", {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}},
        {"k i = j", {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}},
        {"i i = -1", {0, 1, 0, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}},
        {"identity on the left", {1, 0, 0, 0}, {0.25f, 0.5f, -1.5f, 2}, {0.25f, 0.5f, -1.5f, 2}},
        {"identity on the right", {0.25f, 0.5f, -1.5f, 2}, {1, 0, 0, 0}, {0.25f, 0.5f, -1.5f, 2}},
    };
    for (const caso_produto& c : casos)
        espera_igual(c.esperado, MultQuat(c.a, c.b), c.o_que);
}

// For general factors the eight-multiplication form equals the usual product within
// rounding: a few units of the last place of the largest partial product.
TEST(QuatAlgebra, ProdutoIgualAoUsual)
{
    const quat pares[][2] = {
        {{0.3f, -1.2f, 0.7f, 2.5f}, {-0.9f, 0.4f, 1.6f, -0.2f}},
        {{0.9914449f, 0, 0, 0.1305262f}, {0.7f, 0.1f, -0.7f, 0.1f}},
        {{-2, 3, -5, 7}, {11, -13, 17, -19}},
    };
    for (const auto& p : pares) {
        for (int ordem = 0; ordem < 2; ordem++) {
            quat a = ordem ? p[1] : p[0], b = ordem ? p[0] : p[1];
            quat esperado = produto_usual(a, b), obtido = MultQuat(a, b);
            float escala = 4 * norma_quat(a) * norma_quat(b);
            float tol = escala * 4e-7f;
            EXPECT_NEAR(esperado.w, obtido.w, tol);
            EXPECT_NEAR(esperado.x, obtido.x, tol);
            EXPECT_NEAR(esperado.y, obtido.y, tol);
            EXPECT_NEAR(esperado.z, obtido.z, tol);
        }
    }
}

// The eight-multiplication form rounds its own way: one Right and one Left step leave
// (1, 0, -2^-26, 2^-26), where the usual product would give back the identity exactly.
TEST(QuatAlgebra, ProdutoArredondaComoOEditor)
{
    using namespace editor_simulado;
    quat q = MultQuat(passo_de_giro(ESQUERDA), MultQuat(passo_de_giro(DIREITA), quat{1, 0, 0, 0}));
    EXPECT_EQ(1.0f, q.w);
    EXPECT_EQ(0.0f, q.x);
    EXPECT_EQ(-std::ldexp(1.0f, -26), q.y);
    EXPECT_EQ(std::ldexp(1.0f, -26), q.z);
}

struct caso_normaliza {
    const char* o_que;
    quat q, esperado;
    float norma;
};

// Norm and normalisation, with the zero quaternion, which comes back unchanged instead
// of dividing by zero.
TEST(QuatAlgebra, NormaENormalizacao)
{
    const caso_normaliza casos[] = {
        {"zero stays zero", {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {"scalar", {2, 0, 0, 0}, {1, 0, 0, 0}, 2},
        {"3-4-5", {0, 3, 0, 4}, {0, 0.6f, 0, 0.8f}, 5},
        {"all four parts", {1, -2, 2, -4}, {0.2f, -0.4f, 0.4f, -0.8f}, 5},
        {"negative scalar", {-0.5f, 0, 0, 0}, {-1, 0, 0, 0}, 0.5f},
    };
    for (const caso_normaliza& c : casos) {
        EXPECT_FLOAT_EQ(c.norma, norma_quat(c.q)) << c.o_que;
        espera_igual(c.esperado, normalize_quat(c.q), c.o_que);
    }
    EXPECT_FLOAT_EQ(-6, interno_quats({1, 2, 3, 4}, {0.5f, -1, 0.5f, -1.5f}));
}

struct caso_vetorial {
    const char* o_que;
    quat a, b, c, esperado;
};

// The 4-D cross product: the unit cases, the sign that each swap of two arguments
// flips, and the exact zero for equal second and third arguments (their minors cancel
// term by term; other equal pairs only vanish up to rounding).
TEST(QuatAlgebra, VetorialTabela)
{
    const quat um = {1, 0, 0, 0}, i = {0, 1, 0, 0}, j = {0, 0, 1, 0}, k = {0, 0, 0, 1};
    const quat q = {0.3f, -0.7f, 0.2f, 0.6f}, s = {-0.1f, 0.4f, 0.9f, 0.1f};
    const caso_vetorial casos[] = {
        {"1, i, j", um, i, j, {0, 0, 0, -1}},
        {"i, j, k", i, j, k, {1, 0, 0, 0}},
        {"1, j, i: swapping the last two flips the sign", um, j, i, {0, 0, 0, 1}},
        {"j, i, 1: swapping the first two flips the sign", j, i, um, {0, 0, 0, 1}},
        {"i, j, 1: a cyclic shift of three keeps it", i, j, um, {0, 0, 0, -1}},
        {"1, k, i", um, k, i, {0, 0, -1, 0}},
        {"second equal to third", q, s, s, {0, 0, 0, 0}},
    };
    for (const caso_vetorial& c : casos)
        espera_igual(c.esperado, vetorial_quats(c.a, c.b, c.c), c.o_que);
}

// For general arguments the result is orthogonal to all three and as long as the
// 3-D volume they span, within rounding.
TEST(QuatAlgebra, VetorialOrtogonalEVolume)
{
    quat a = {1, 2, 3, 4}, b = {-1, 0, 2, 1}, c = {0.5f, -1, 1, 2};
    quat r = vetorial_quats(a, b, c);
    EXPECT_NEAR(0, interno_quats(r, a), 1e-5);
    EXPECT_NEAR(0, interno_quats(r, b), 1e-5);
    EXPECT_NEAR(0, interno_quats(r, c), 1e-5);
    // The volume is the square root of the Gram determinant of a, b, c.
    double g[3][3];
    const quat v[3] = {a, b, c};
    for (int l = 0; l < 3; l++)
        for (int m = 0; m < 3; m++)
            g[l][m] = interno_quats(v[l], v[m]);
    double det = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) -
                 g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                 g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
    EXPECT_FLOAT_EQ((float)std::sqrt(det), norma_quat(r));
}

// The maps between quaternion space and the basis coordinates: the standard basis, and
// round trips through an orthonormal basis that mixes all four components.
TEST(QuatAlgebra, MudancaDeBase)
{
    n1 = {1, 0, 0, 0};
    n2 = {0, 1, 0, 0};
    n3 = {0, 0, 1, 0};
    ponto p = T_R4_R3({0.5f, 0.25f, -1, 7});
    EXPECT_FLOAT_EQ(0.5f, p.x);
    EXPECT_FLOAT_EQ(0.25f, p.y);
    EXPECT_FLOAT_EQ(-1, p.z);
    espera_igual({2, 3, 4, 0}, T_R3_R4({2, 3, 4}), "standard basis");

    n1 = {0.5f, 0.5f, 0.5f, 0.5f};
    n2 = {0.5f, -0.5f, 0.5f, -0.5f};
    n3 = {0.5f, 0.5f, -0.5f, -0.5f};
    ponto v = {0.3f, -1.7f, 2.2f};
    ponto ida_e_volta = T_R4_R3(T_R3_R4(v));
    EXPECT_FLOAT_EQ(v.x, ida_e_volta.x);
    EXPECT_FLOAT_EQ(v.y, ida_e_volta.y);
    EXPECT_FLOAT_EQ(v.z, ida_e_volta.z);
    // A quaternion of the span: 2·n1 - n3 = (0.5, 0.5, 1.5, 1.5).
    quat q = {0.5f, 0.5f, 1.5f, 1.5f};
    espera_igual(q, T_R3_R4(T_R4_R3(q)), "round trip in the span");
    // Outside the span only the projection comes back: n4 = (0.5, -0.5, -0.5, 0.5)
    // is orthogonal to all three and vanishes.
    ponto fora = T_R4_R3({0.5f, -0.5f, -0.5f, 0.5f});
    EXPECT_FLOAT_EQ(0, fora.x);
    EXPECT_FLOAT_EQ(0, fora.y);
    EXPECT_FLOAT_EQ(0, fora.z);
}

}  // namespace
