// Tests of point rotation: the sandwich product by a quaternion and the axis turns.
#include <gtest/gtest.h>

#include <cmath>

#include "editor_simulado.h"
#include "quat/algebra.h"
#include "quat/rotacao.h"

namespace {

const float PI_F = (float)M_PI;

struct caso_giro {
    const char* o_que;
    ponto obtido, esperado;
    bool exato;  // bit for bit, or within single-precision rounding
};

// Quarter turns and a 15-degree step in the directions the axes define, and the cases
// that must leave the point exactly as it was (or scale it, for a non-unit quaternion).
TEST(QuatRotacao, Tabela)
{
    const double c15 = std::cos(M_PI / 12), s15 = std::sin(M_PI / 12);
    const caso_giro casos[] = {
        {"z: +x turns to +y", rotate_z({1, 0, 0}, PI_F / 4), {0, 1, 0}, false},
        {"z: +y turns to -x", rotate_z({0, 1, 0}, PI_F / 4), {-1, 0, 0}, false},
        {"y: +z turns to +x", rotate_y({0, 0, 1}, PI_F / 4), {1, 0, 0}, false},
        {"y: +x turns to -z", rotate_y({1, 0, 0}, PI_F / 4), {0, 0, -1}, false},
        {"z leaves its axis", rotate_z({0, 0, 2.5f}, PI_F / 4), {0, 0, 2.5f}, false},
        {"one editor step: 15 degrees", rotate_z({1, 0, 0}, PI_F / 24), {(float)c15, (float)s15, 0}, false},
        {"identity", rotate({0.5f, 1.5f, 2.5f}, {1, 0, 0, 0}), {0.5f, 1.5f, 2.5f}, true},
        {"angle 0", rotate_z({0.5f, 1.5f, 2.5f}, 0), {0.5f, 1.5f, 2.5f}, true},
        {"not normalised: scaled by 2 squared", rotate({1, 0, 0}, {2, 0, 0, 0}), {4, 0, 0}, true},
    };
    for (const caso_giro& c : casos) {
        if (c.exato) {
            EXPECT_EQ(c.esperado.x, c.obtido.x) << c.o_que;
            EXPECT_EQ(c.esperado.y, c.obtido.y) << c.o_que;
            EXPECT_EQ(c.esperado.z, c.obtido.z) << c.o_que;
        } else {
            EXPECT_NEAR(c.esperado.x, c.obtido.x, 3e-7) << c.o_que;
            EXPECT_NEAR(c.esperado.y, c.obtido.y, 3e-7) << c.o_que;
            EXPECT_NEAR(c.esperado.z, c.obtido.z, 3e-7) << c.o_que;
        }
    }
}

// The axis turns give bit for bit what rotate gives with the editor's step
// quaternion: the vertices and the orientation of the editor never drift apart.
TEST(QuatRotacao, EixoIgualAoPassoDoEditor)
{
    using namespace editor_simulado;
    const float a = (float)(M_PI / 24);
    const ponto pontos[] = {{0.5f, 1.5f, 2.5f}, {-3.25f, 0.1f, 7}, {1e-3f, -2, 0.6f}};
    for (ponto v : pontos) {
        const struct {
            ponto eixo, passo;
        } pares[] = {
            {rotate_z(v, a), rotate(v, passo_de_giro(DIREITA))},
            {rotate_z(v, -a), rotate(v, passo_de_giro(ESQUERDA))},
            {rotate_y(v, -a), rotate(v, passo_de_giro(CIMA))},
            {rotate_y(v, a), rotate(v, passo_de_giro(BAIXO))},
        };
        for (const auto& p : pares) {
            EXPECT_EQ(p.passo.x, p.eixo.x);
            EXPECT_EQ(p.passo.y, p.eixo.y);
            EXPECT_EQ(p.passo.z, p.eixo.z);
        }
    }
}

// Turning by a and then by b is turning by the product b·a (the later turn on the
// left), within rounding; the other order gives another point.
TEST(QuatRotacao, ComposicaoPelaEsquerda)
{
    quat a = {(float)std::cos(0.4), 0, 0, (float)std::sin(0.4)};
    quat b = {(float)std::cos(0.3), 0, (float)std::sin(0.3), 0};
    ponto v = {1, 2, 3};
    ponto duas_vezes = rotate(rotate(v, a), b);
    ponto produto = rotate(v, MultQuat(b, a));
    EXPECT_NEAR(duas_vezes.x, produto.x, 1e-5);
    EXPECT_NEAR(duas_vezes.y, produto.y, 1e-5);
    EXPECT_NEAR(duas_vezes.z, produto.z, 1e-5);
    ponto trocado = rotate(v, MultQuat(a, b));
    EXPECT_GT(std::fabs(trocado.x - produto.x) + std::fabs(trocado.y - produto.y) +
                  std::fabs(trocado.z - produto.z),
              0.1);
}

}  // namespace
