// Tests of the common per-pair method and of the angular speed: the keys reached at their
// fractions of the run, the even speed on each leg, and angles worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor_simulado.h"
#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "interp/por_pares.h"
#include "interp/velocidade.h"

using namespace interp;
namespace es = editor_simulado;

namespace {

// A turn by `graus` about the unit axis (x, y, z).
quat giro(double graus, double x, double y, double z)
{
    double m = graus * M_PI / 360;
    return {(float)std::cos(m), (float)(x * std::sin(m)), (float)(y * std::sin(m)), (float)(z * std::sin(m))};
}

quat menos(quat q)
{
    return {-q.w, -q.x, -q.y, -q.z};
}

// Key orientations as the editor makes them, and the fraction of the run at the second
// key: the three cases of the player, and a second key past the middle of the run.
struct chaves {
    const char* o_que;
    quat q[3];
    float u2;
};

std::vector<chaves> tabela()
{
    using namespace editor_simulado;
    pose p0 = pose_inicial();
    pose a = aperta_varias(p0, DIREITA, 3);
    pose b = aperta_varias(aperta_varias(a, CIMA, 2), ESQUERDA, 5);
    pose c = aperta_varias(aperta_varias(b, BAIXO, 5), DIREITA, 4);
    return {
        {"tres diferentes", {a.ori, b.ori, c.ori}, 0.48f},
        {"segunda perto do fim", {p0.ori, b.ori, c.ori}, 0.9f},
        {"primeiras iguais", {a.ori, a.ori, c.ori}, 0.3f},
        {"ultimas iguais", {p0.ori, c.ori, c.ori}, 0.5f},
    };
}

// Equal as rotations: q or -q, to single-precision rounding.
::testing::AssertionResult mesma(quat a, quat b)
{
    double s = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    double k = s < 0 ? -1 : 1;
    double d = std::fmax(std::fmax(std::fabs(a.w - k * b.w), std::fabs(a.x - k * b.x)),
                         std::fmax(std::fabs(a.y - k * b.y), std::fabs(a.z - k * b.z)));
    if (d <= 2e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.w << ", " << a.x << ", " << a.y << ", " << a.z << ") != ("
                                         << b.w << ", " << b.x << ", " << b.y << ", " << b.z << ")";
}

// Each key orientation at its own fraction of the run: the first at 0, the second at u2,
// the third at 1.
TEST(PorPares, CadaChaveNaSuaFracao)
{
    for (const chaves& c : tabela()) {
        SCOPED_TRACE(c.o_que);
        EXPECT_TRUE(mesma(orientacao_por_pares(c.q, c.u2, 0), c.q[0]));
        EXPECT_TRUE(mesma(orientacao_por_pares(c.q, c.u2, c.u2), c.q[1]));
        EXPECT_TRUE(mesma(orientacao_por_pares(c.q, c.u2, 1), c.q[2]));
        // Just before the second key the first leg has all but arrived.
        EXPECT_LT(graus_entre(orientacao_por_pares(c.q, c.u2, c.u2 * 0.9999f), c.q[1]), 0.05);
    }
}

// Each leg at constant speed: equal steps of u turn the letter by equal angles on the
// first leg, and by equal (other) angles on the second.
TEST(PorPares, VelocidadeConstanteEmCadaTrecho)
{
    chaves c = tabela()[0];
    const int passos = 20;
    for (int trecho = 0; trecho < 2; trecho++) {
        float u0 = trecho == 0 ? 0.0f : c.u2;
        float u1 = trecho == 0 ? c.u2 : 1.0f;
        double primeiro = -1;
        for (int k = 1; k <= passos; k++) {
            float ua = u0 + (u1 - u0) * (k - 1) / passos, ub = u0 + (u1 - u0) * k / passos;
            double v = graus_entre(orientacao_por_pares(c.q, c.u2, ua), orientacao_por_pares(c.q, c.u2, ub));
            if (primeiro < 0)
                primeiro = v;
            EXPECT_NEAR(v, primeiro, 2e-3) << "trecho " << trecho << ", passo " << k;
        }
        EXPECT_GT(primeiro, 0.5);
    }
}

// A second key at either end of the run leaves one leg empty: the other goes from its
// first key to its last.
TEST(PorPares, SegundaChaveNumaPonta)
{
    chaves c = tabela()[0];
    EXPECT_TRUE(mesma(orientacao_por_pares(c.q, 0, 0), c.q[0]));
    EXPECT_TRUE(mesma(orientacao_por_pares(c.q, 0, 1e-6f), c.q[1]));
    EXPECT_TRUE(mesma(orientacao_por_pares(c.q, 0, 1), c.q[2]));
    EXPECT_TRUE(mesma(orientacao_por_pares(c.q, 1, 1), c.q[1]));
    EXPECT_TRUE(mesma(orientacao_por_pares(c.q, 1, 0.5f), slerp(c.q[0], c.q[1], 0.5f)));
}

// The fractions of the run: the second key of a straight path through the middle; no
// run at all.
TEST(PorPares, FracoesDoCaminho)
{
    calcula_parametros({0, 0, 0}, {0, 1.2f, 0}, {0, 4.8f, 0});
    EXPECT_FLOAT_EQ(fracao_segunda_chave(), 0.25f);
    EXPECT_FLOAT_EQ(fracao_do_caminho(0.5f), 0.5f);
    EXPECT_EQ(fracao_do_caminho(-1), 0.0f);
    EXPECT_EQ(fracao_do_caminho(2), 1.0f);
    ang1 = ang2 = ang3 = 0;
    EXPECT_EQ(fracao_segunda_chave(), 0.5f);
    EXPECT_EQ(fracao_do_caminho(0), 0.0f);
}

// Angles between orientations, worked out by hand: one 15-degree step; a quaternion and
// its negative, which are one rotation; a quarter turn about x then one about y, which
// is 120 degrees (w = cos 45° cos 45° = 1/2 = cos 60°); the long way round, taken short;
// lengths other than 1.
TEST(Velocidade, AngulosFeitosAMao)
{
    const quat id = {1, 0, 0, 0};
    struct {
        const char* o_que;
        quat a, b;
        double graus;
    } casos[] = {
        {"um passo de 15 graus", id, es::passo_de_giro(es::DIREITA), 15},
        {"q e -q", giro(40, 0, 0, 1), menos(giro(40, 0, 0, 1)), 0},
        {"90 em x, depois 90 em y", giro(90, 1, 0, 0), giro(90, 0, 1, 0), 120},
        {"de 10 a 350 graus: 20 pelo caminho curto", giro(10, 0, 0, 1), giro(350, 0, 0, 1), 20},
        {"180 graus", id, giro(180, 0, 1, 0), 180},
        {"comprimento 2", {2, 0, 0, 0}, giro(30, 1, 0, 0), 30},
        {"quaternio nulo", {0, 0, 0, 0}, giro(30, 1, 0, 0), 0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(graus_entre(c.a, c.b), c.graus, 1e-4) << c.o_que;

    // Over a run: 0 first, then each step's angle.
    quat ori[4] = {id, giro(10, 0, 0, 1), giro(30, 0, 0, 1), giro(30, 0, 0, 1)};
    double v[4];
    velocidades(ori, 4, v);
    EXPECT_EQ(v[0], 0);
    EXPECT_NEAR(v[1], 10, 1e-4);
    EXPECT_NEAR(v[2], 20, 1e-4);
    EXPECT_NEAR(v[3], 0, 1e-4);
}

}  // namespace
