// Tests of the common interpolation methods (nlerp, squad, Euler angles) and of the
// choice among them: the keys reached at their fractions of the run, values worked out by
// hand, the Euler angles' round trip and gimbal lock, and finite unit results on awkward
// keys.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "interp/euler.h"
#include "interp/metodos.h"
#include "interp/nlerp.h"
#include "interp/por_pares.h"
#include "interp/squad.h"

using namespace interp;

namespace {

const double PI = M_PI;

// A turn by the angle a (radians) about the unit axis (x, y, z).
quat giro(double a, double x, double y, double z)
{
    return {(float)std::cos(a / 2), (float)(x * std::sin(a / 2)), (float)(y * std::sin(a / 2)),
            (float)(z * std::sin(a / 2))};
}

quat menos(quat q)
{
    return {-q.w, -q.x, -q.y, -q.z};
}

double norma(quat q)
{
    return std::sqrt((double)q.w * q.w + (double)q.x * q.x + (double)q.y * q.y + (double)q.z * q.z);
}

// The largest component difference between a and b, or between a and -b when b is on
// the other side of the sphere: equal as rotations.
double distancia(quat a, quat b)
{
    double k = (double)a.w * b.w + (double)a.x * b.x + (double)a.y * b.y + (double)a.z * b.z < 0 ? -1 : 1;
    return std::fmax(std::fmax(std::fabs(a.w - k * b.w), std::fabs(a.x - k * b.x)),
                     std::fmax(std::fabs(a.y - k * b.y), std::fabs(a.z - k * b.z)));
}

// The same rotation as b, within tol in every component.
::testing::AssertionResult mesma(quat a, quat b, double tol = 2e-6)
{
    if (distancia(a, b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.w << ", " << a.x << ", " << a.y << ", " << a.z << ") != +-("
                                         << b.w << ", " << b.x << ", " << b.y << ", " << b.z << ")";
}

// Three keys and the fraction of the run at the second.
struct chaves {
    const char* o_que;
    quat q[3];
    float u2;
};

// Keys of different kinds: the second on the far side of the sphere from the first (-q,
// which slerp, nlerp and squad each turn round), turns about several axes, Euler angles
// near ±π, and a second key near either end of the run.
std::vector<chaves> gerais()
{
    return {
        {"tres eixos", {giro(0, 1, 0, 0), giro(PI / 2, 0, 0, 1), giro(PI / 3, 0, 1, 0)}, 0.5f},
        {"segunda do outro lado",
         {giro(PI / 4, 1, 0, 0), menos(giro(2 * PI / 3, 0, 0, 1)), giro(-PI / 2, 0, 1, 0)},
         0.3f},
        {"angulos perto de pi",
         {quat_de_euler(3.1, 0.4, -3.1), quat_de_euler(-3.1, -0.4, 3.1), quat_de_euler(2.0, 1.2, -1.0)},
         0.8f},
        {"quase meia volta", {giro(0.1, 0, 0, 1), giro(0.1 + 0.999 * PI, 0, 0, 1), giro(PI / 6, 1, 0, 0)}, 0.05f},
    };
}

// The methods under test that give a bare quaternion, each with its name.
struct metodo {
    const char* nome;
    quat (*f)(const quat q[3], float u2, float u);
};

quat euler_q(const quat q[3], float u2, float u)
{
    return orientacao_euler(q, u2, u).q;
}

const metodo METODOS[] = {
    {"slerp", orientacao_por_pares},
    {"nlerp", orientacao_nlerp},
    {"squad", orientacao_squad},
    {"euler", euler_q},
};

}  // namespace

// Each method passes each key at its fraction of the run: the first at 0, the second at
// u2, the third at 1. Up to sign: slerp and nlerp turn the leg's end to the side of its
// start, squad brings q2 to q1's side and q3 to q2's, and the Euler angles, quadratic in
// q, rebuild either sign. Within 2e-6 of each component: the float keys' rounding,
// carried through double steps.
TEST(Metodos, CadaChaveNaSuaFracao)
{
    for (const chaves& c : gerais())
        for (const metodo& m : METODOS) {
            SCOPED_TRACE(std::string(c.o_que) + ", " + m.nome);
            EXPECT_TRUE(mesma(m.f(c.q, c.u2, 0), c.q[0]));
            EXPECT_TRUE(mesma(m.f(c.q, c.u2, c.u2), c.q[1]));
            EXPECT_TRUE(mesma(m.f(c.q, c.u2, 1), c.q[2]));
        }
}

// A second key at either end of the run leaves one leg empty, and the other leg takes the
// whole run, as for per-pair slerp: u2 = 0 goes from q2 to q3 (q1 only at u = 0), u2 = 1
// from q1 to q2.
TEST(Metodos, SegundaChaveNumaPonta)
{
    chaves c = gerais()[0];
    for (const metodo& m : METODOS) {
        SCOPED_TRACE(m.nome);
        EXPECT_TRUE(mesma(m.f(c.q, 0, 0), c.q[0]));
        EXPECT_TRUE(mesma(m.f(c.q, 0, 1e-7f), c.q[1]));
        EXPECT_TRUE(mesma(m.f(c.q, 0, 1), c.q[2]));
        EXPECT_TRUE(mesma(m.f(c.q, 1, 0), c.q[0]));
        EXPECT_TRUE(mesma(m.f(c.q, 1, 1), c.q[1]));
    }
}

// nlerp by hand, from the identity to a quarter turn about z (cos π/4, 0, 0, sin π/4):
// at s = 1/2 the blend is the eighth turn (cos π/8, 0, 0, sin π/8); at s = 1/4 it is
// (3/4 + √2/8, 0, 0, √2/8) scaled to unit length. The far side (-q) of the quarter turn
// gives the same, turned round. Within 2e-7: the rounding of the float key and result.
TEST(Metodos, NlerpAMao)
{
    const double c = std::sqrt(2.0) / 8, w = 0.75 + c, n = std::hypot(w, c);
    struct caso {
        quat fim;
        double s;
        quat esperado;
    } casos[] = {
        {giro(PI / 2, 0, 0, 1), 0.5, {(float)std::cos(PI / 8), 0, 0, (float)std::sin(PI / 8)}},
        {menos(giro(PI / 2, 0, 0, 1)), 0.5, {(float)std::cos(PI / 8), 0, 0, (float)std::sin(PI / 8)}},
        {giro(PI / 2, 0, 0, 1), 0.25, {(float)(w / n), 0, 0, (float)(c / n)}},
    };
    for (const caso& k : casos) {
        quat r = nlerp({1, 0, 0, 0}, k.fim, k.s);
        EXPECT_NEAR(r.w, k.esperado.w, 2e-7);
        EXPECT_NEAR(r.x, 0, 2e-7);
        EXPECT_NEAR(r.y, 0, 2e-7);
        EXPECT_NEAR(r.z, k.esperado.z, 2e-7);
    }
}

// Half-way along a leg (s = 1/2) nlerp and slerp give one orientation, the middle of the
// arc, whatever the keys; they part elsewhere. Within 2e-6: slerp's float weight and
// sums.
TEST(Metodos, NlerpESlerpNoMeioDoTrecho)
{
    for (const chaves& c : gerais()) {
        SCOPED_TRACE(c.o_que);
        float meio1 = c.u2 / 2, meio2 = (c.u2 + 1) / 2;
        EXPECT_TRUE(mesma(orientacao_nlerp(c.q, c.u2, meio1), orientacao_por_pares(c.q, c.u2, meio1)));
        EXPECT_TRUE(mesma(orientacao_nlerp(c.q, c.u2, meio2), orientacao_por_pares(c.q, c.u2, meio2)));
    }
}

// squad's inner point by hand, tolerance 1e-6. For turns about one axis the logarithms
// add as half-angles: at 0, a and 2a about an axis the two logs cancel and the inner point
// is the middle key itself; at 0, 60° and 180° about z they are π/3 and -π/6, add to π/6,
// and a2 = q2·exp(-π/24 about z), a turn of 60° - 15° = 45°: (cos π/8, 0, 0, sin π/8).
// For a quarter
// turn about x, the identity, a quarter turn about y: the logs are (0, π/4, 0, 0) and
// (0, 0, π/4, 0), so a2 = exp((0, -π/16, -π/16, 0)) = (cos b, -sin b/√2, -sin b/√2, 0),
// b = π√2/16.
TEST(Metodos, PontoInternoDoSquadAMao)
{
    const double b = PI * std::sqrt(2.0) / 16;
    struct caso {
        const char* o_que;
        quat q[3];
        quat esperado;
    } casos[] = {
        {"um eixo, passos iguais", {giro(0, 0, 0, 1), giro(0.7, 0, 0, 1), giro(1.4, 0, 0, 1)}, giro(0.7, 0, 0, 1)},
        {"eixo inclinado, passos iguais",
         {giro(-1, 0.6, 0, 0.8), giro(0.5, 0.6, 0, 0.8), giro(2, 0.6, 0, 0.8)},
         giro(0.5, 0.6, 0, 0.8)},
        {"um eixo, passos iguais, do outro lado",
         {giro(0, 1, 0, 0), menos(giro(PI / 3, 1, 0, 0)), giro(2 * PI / 3, 1, 0, 0)},
         giro(PI / 3, 1, 0, 0)},
        {"um eixo, 60 e 120 graus",
         {giro(0, 0, 0, 1), giro(PI / 3, 0, 0, 1), giro(PI, 0, 0, 1)},
         {(float)std::cos(PI / 8), 0, 0, (float)std::sin(PI / 8)}},
        {"x, identidade, y",
         {giro(PI / 2, 1, 0, 0), giro(0, 1, 0, 0), giro(PI / 2, 0, 1, 0)},
         {(float)std::cos(b), (float)(-std::sin(b) / std::sqrt(2.0)), (float)(-std::sin(b) / std::sqrt(2.0)), 0}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        EXPECT_TRUE(mesma(ponto_interno_squad(c.q), c.esperado, 1e-6));
    }
}

// Keys about one axis keep squad on the great circle of that axis: at equal steps (the
// second key half-way) it is per-pair slerp, a turn of 2a·u about the axis at u; at
// unequal steps (0, 60°, 180° about z, the second key at u2 = 1/3) its speed changes but
// it stays a turn about z, between 0 and 60° on the first leg and 60° and 180° on the
// second. Tolerances 2e-6 for the components, 1e-6 rad for the angle's bounds.
TEST(Metodos, SquadNumEixoSegueOCirculo)
{
    const double a = 0.9;
    quat iguais[3] = {giro(-a, 0, 0.6, 0.8), giro(0, 0, 0.6, 0.8), giro(a, 0, 0.6, 0.8)};
    quat desiguais[3] = {giro(0, 0, 0, 1), giro(PI / 3, 0, 0, 1), giro(PI, 0, 0, 1)};
    for (int k = 0; k <= 20; k++) {
        float u = k / 20.0f;
        SCOPED_TRACE(u);
        EXPECT_TRUE(mesma(orientacao_squad(iguais, 0.5f, u), giro(-a + 2 * a * u, 0, 0.6, 0.8)));

        quat q = orientacao_squad(desiguais, 1 / 3.0f, u);
        EXPECT_NEAR(q.x, 0, 2e-6);
        EXPECT_NEAR(q.y, 0, 2e-6);
        double angulo = 2 * std::atan2((double)q.z, (double)q.w);
        double de = u <= 1 / 3.0f ? 0 : PI / 3, ate = u < 1 / 3.0f ? PI / 3 : PI;
        EXPECT_GE(angulo, de - 1e-6);
        EXPECT_LE(angulo, ate + 1e-6);
    }
}

// The quaternion of Euler angles, worked out by hand: yaw π/2 is a quarter turn about z,
// pitch π/3 a sixth of a turn about y, roll π/2 a quarter turn about x; and the order,
// yaw, then pitch, then roll: qz(π/2)·qy(π/2) = (1/2, -1/2, 1/2, 1/2) and
// qz(-π/2)·qx(π/2) = (1/2, 1/2, -1/2, -1/2). Tolerance 1e-7.
TEST(Metodos, EulerAMao)
{
    const double h = std::sqrt(0.5);
    struct caso {
        double psi, theta, phi;
        quat q;
    } casos[] = {
        // clang-format off
        {PI / 2, 0, 0, {(float)h, 0, 0, (float)h}},
        {0, PI / 3, 0, {(float)std::cos(PI / 6), 0, 0.5f, 0}},
        {0, 0, PI / 2, {(float)h, (float)h, 0, 0}},
        {PI / 2, PI / 2, 0, {0.5f, -0.5f, 0.5f, 0.5f}},
        {-PI / 2, 0, PI / 2, {0.5f, 0.5f, -0.5f, -0.5f}},
    };
    // clang-format on
    for (const caso& c : casos) {
        quat q = quat_de_euler(c.psi, c.theta, c.phi);
        EXPECT_NEAR(q.w, c.q.w, 1e-7);
        EXPECT_NEAR(q.x, c.q.x, 1e-7);
        EXPECT_NEAR(q.y, c.q.y, 1e-7);
        EXPECT_NEAR(q.z, c.q.z, 1e-7);
    }
}

// Angles to quaternion to angles, away from the lock: negative angles, yaw and roll
// within 0.05 rad of ±π, pitch up to 1.5 rad (86°). q and -q give the same angles. Within
// 1e-5 rad: the float quaternion's rounding, magnified by up to 1/cos θ = 14 near the
// largest pitch.
TEST(Metodos, AngulosDeEulerIdaEVolta)
{
    const double angulos[][3] = {
        {0, 0, 0},         {0.3, -0.2, 0.1},      {-1.2, 0.7, -2.5},        {3.1, 0.4, -3.1},
        {-3.1, -0.4, 3.1}, {PI - 1e-3, 1.5, 0.2}, {-PI + 1e-3, -1.5, -0.2}, {2.0, -1.0, PI - 0.05},
    };
    for (const auto& a : angulos) {
        SCOPED_TRACE(testing::Message() << a[0] << ", " << a[1] << ", " << a[2]);
        quat q = quat_de_euler(a[0], a[1], a[2]);
        for (quat k : {q, menos(q)}) {
            angulos_euler r = angulos_de(k);
            EXPECT_FALSE(r.gimbal);
            EXPECT_NEAR(r.psi, a[0], 1e-5);
            EXPECT_NEAR(r.theta, a[1], 1e-5);
            EXPECT_NEAR(r.phi, a[2], 1e-5);
        }
    }
}

// The Euler method moves each angle linearly, yaw and roll the short way round. From
// the identity to (π/2, π/4, 0), half-way: qz(π/4)·qy(π/8) = (cos π/8 cos π/16,
// -sin π/8 sin π/16, cos π/8 sin π/16, sin π/8 cos π/16). From yaw 170° to -170°,
// half-way: yaw 180° through the back, (0, 0, 0, 1), not 0° through the front; the same
// for roll. Tolerance 2e-6.
TEST(Metodos, EulerInterpolaCadaAngulo)
{
    const double c8 = std::cos(PI / 8), s8 = std::sin(PI / 8);
    const double c16 = std::cos(PI / 16), s16 = std::sin(PI / 16);
    const double d = 170 * PI / 180;
    struct caso {
        const char* o_que;
        quat q[3];
        quat meio;
    } casos[] = {
        {"guinada e arfagem",
         {{1, 0, 0, 0}, quat_de_euler(PI / 2, PI / 4, 0), {1, 0, 0, 0}},
         {(float)(c8 * c16), (float)(-s8 * s16), (float)(c8 * s16), (float)(s8 * c16)}},
        {"guinada por tras", {quat_de_euler(d, 0, 0), quat_de_euler(-d, 0, 0), {1, 0, 0, 0}}, {0, 0, 0, 1}},
        {"rolagem por tras", {quat_de_euler(0, 0, -d), quat_de_euler(0, 0, d), {1, 0, 0, 0}}, {0, 1, 0, 0}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        orientacao_euler_r r = orientacao_euler(c.q, 0.5f, 0.25f);
        EXPECT_TRUE(mesma(r.q, c.meio));
        EXPECT_FALSE(r.gimbal);
    }
}

// Pitch ±90°, gimbal lock: yaw and roll turn about one axis, and only ψ - φ at +90° and
// ψ + φ at -90° are fixed. The key's angles are then reported, with φ = 0 and the yaw
// that is left: (30°, 90°, 20°) reads (10°, 90°, 0), (30°, -90°, 20°) reads (50°, -90°, 0);
// the angles rebuild the key (up to sign, within 2e-6), and the method through it is
// finite, says so on both legs that touch it, and passes the key at its fraction.
// Tolerance 1e-6 rad on the angles: at the lock the sine of the pitch is at its largest,
// so the float key's rounding moves it only to second order. A pitch 1e-4 rad short of
// 90° (sine 1 - 5e-9) is within the lock as well.
TEST(Metodos, GimbalLock)
{
    const double g = PI / 180;
    struct caso {
        double psi, theta, phi;
        double psi_lido;
    } casos[] = {
        // clang-format off
        {30 * g, PI / 2, 20 * g, 10 * g},
        {30 * g, -PI / 2, 20 * g, 50 * g},
        {-170 * g, PI / 2, 20 * g, 170 * g},
        {0, PI / 2 - 1e-4, 0, 0},
        {100 * g, -PI / 2, 0, 100 * g},
    };
    // clang-format on
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.psi / g << ", " << c.theta / g << ", " << c.phi / g);
        quat chave = quat_de_euler(c.psi, c.theta, c.phi);
        EXPECT_TRUE(em_gimbal(chave));
        angulos_euler a = angulos_de(chave);
        EXPECT_TRUE(a.gimbal);
        EXPECT_NEAR(a.psi, c.psi_lido, 1e-6);
        EXPECT_NEAR(a.theta, c.theta, 1e-6);
        EXPECT_EQ(a.phi, 0);
        EXPECT_TRUE(mesma(quat_de_euler(a.psi, a.theta, a.phi), chave));

        quat q[3] = {giro(0.4, 1, 0, 0), chave, giro(-0.8, 0, 0, 1)};
        for (float u : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
            orientacao_euler_r r = orientacao_euler(q, 0.5f, u);
            EXPECT_TRUE(finito(r.q)) << u;
            EXPECT_NEAR(norma(r.q), 1, 1e-6) << u;
            EXPECT_TRUE(r.gimbal) << u;
        }
        EXPECT_TRUE(mesma(orientacao_euler(q, 0.5f, 0.5f).q, chave));
    }
    // A pitch of 89.9° (sine 1 - 1.5e-6) is not at the lock, and keys away from it say so.
    EXPECT_FALSE(em_gimbal(quat_de_euler(0.3, 89.9 * g, 0.2)));
    quat q[3] = {giro(0.4, 1, 0, 0), giro(1, 0, 1, 0), giro(-0.8, 0, 0, 1)};
    EXPECT_FALSE(orientacao_euler(q, 0.5f, 0.3f).gimbal);
}

// Every method gives a finite unit quaternion at every u of a grid of 201, for awkward
// keys: equal ones, a key and its negative side by side, keys a hair apart, a half-turn
// apart, at the gimbal lock, and second keys at 0, in the middle and at 1. Within 1e-6
// of unit length for nlerp, squad and Euler (double steps, stored in float); within 1e-3
// for slerp, whose linear blend for keys under 4.4° apart on the sphere is not scaled
// back and falls short by up to 7.5e-4 (interp/orientacao.cpp).
TEST(Metodos, FinitosEUnitarios)
{
    quat a = giro(1.1, 0.6, 0.8, 0), b = giro(-2.2, 0, 0.6, 0.8);
    std::vector<chaves> conjuntos = gerais();
    std::vector<chaves> extra = {
        {"iguais", {a, a, a}, 0.5f},
        {"q e -q", {a, menos(a), a}, 0.4f},
        {"-q no fim", {a, b, menos(b)}, 0.6f},
        {"um fio", {a, giro(1.1 + 1e-6, 0.6, 0.8, 0), giro(1.1 + 3e-6, 0.6, 0.8, 0)}, 0.5f},
        {"meia volta", {giro(0, 0, 0, 1), giro(PI, 0, 0, 1), giro(0, 0, 0, 1)}, 0.5f},
        {"quase oposto", {giro(0, 0, 0, 1), giro(PI - 1e-6, 1, 0, 0), giro(2 * PI - 2e-6, 1, 0, 0)}, 0.5f},
        {"gimbal", {quat_de_euler(0, PI / 2, 0), quat_de_euler(1, -PI / 2, 2), a}, 0.5f},
        {"segunda no inicio", {a, b, a}, 0},
        {"segunda no fim", {a, b, a}, 1},
    };
    conjuntos.insert(conjuntos.end(), extra.begin(), extra.end());
    for (const chaves& c : conjuntos)
        for (const metodo& m : METODOS) {
            SCOPED_TRACE(std::string(c.o_que) + ", " + m.nome);
            double tol = m.f == orientacao_por_pares ? 1e-3 : 1e-6;
            for (int k = 0; k <= 200; k++) {
                float u = k / 200.0f;
                quat q = m.f(c.q, c.u2, u);
                ASSERT_TRUE(finito(q)) << u;
                ASSERT_NEAR(norma(q), 1, tol) << u;
            }
        }
}

// The choice of method: its names, read back in both languages and any case; the order in which study mode steps
// through them, back to none; and the one entry point, which gives each method's own
// orientation bit for bit, and the identity for none.
TEST(Metodos, EscolhaDoMetodo)
{
    struct caso {
        metodo_comparacao m;
        const char* nome;
        metodo_comparacao seguinte;
    } casos[] = {
        {METODO_NENHUM, "nenhum", METODO_SLERP}, {METODO_SLERP, "slerp", METODO_NLERP},
        {METODO_NLERP, "nlerp", METODO_SQUAD},   {METODO_SQUAD, "squad", METODO_EULER},
        {METODO_EULER, "euler", METODO_NENHUM},
    };
    for (const caso& c : casos) {
        EXPECT_STREQ(nome_do_metodo(c.m), c.nome);
        EXPECT_EQ(metodo_seguinte(c.m), c.seguinte);
        metodo_comparacao lido = METODO_NENHUM;
        EXPECT_TRUE(metodo_do_nome(c.nome, &lido));
        EXPECT_EQ(lido, c.m);
    }
    // Every name in both languages and in any case; only the words themselves.
    const struct {
        const char* nome;
        metodo_comparacao m;
    } nomes[] = {
        {"none", METODO_NENHUM}, {"NONE", METODO_NENHUM}, {"Nenhum", METODO_NENHUM},
        {"Slerp", METODO_SLERP}, {"SLERP", METODO_SLERP}, {"nLeRp", METODO_NLERP},
        {"Squad", METODO_SQUAD}, {"EULER", METODO_EULER}, {"Euler", METODO_EULER},
    };
    for (const auto& c : nomes) {
        metodo_comparacao lido = METODO_SQUAD;
        EXPECT_TRUE(metodo_do_nome(c.nome, &lido)) << c.nome;
        EXPECT_EQ(lido, c.m) << c.nome;
    }
    metodo_comparacao m = METODO_SQUAD;
    for (const char* nome : {"", "slerp ", " none", "lerp", "non", "nonee", "nenhuma", "slerp\n", "eul"})
        EXPECT_FALSE(metodo_do_nome(nome, &m)) << nome;
    EXPECT_EQ(m, METODO_SQUAD);
    EXPECT_STREQ(nome_do_metodo((metodo_comparacao)NUMERO_DE_METODOS), "?");

    chaves c = gerais()[1];
    auto igual = [](quat a, quat b) { return a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z; };
    for (float u : {0.0f, 0.1f, 0.3f, 0.65f, 1.0f}) {
        SCOPED_TRACE(u);
        auto de = [&](metodo_comparacao m) { return orientacao_do_metodo(m, c.q, c.u2, u); };
        EXPECT_TRUE(igual(de(METODO_SLERP), orientacao_por_pares(c.q, c.u2, u)));
        EXPECT_TRUE(igual(de(METODO_NLERP), orientacao_nlerp(c.q, c.u2, u)));
        EXPECT_TRUE(igual(de(METODO_SQUAD), orientacao_squad(c.q, c.u2, u)));
        EXPECT_TRUE(igual(de(METODO_EULER), orientacao_euler(c.q, c.u2, u).q));
        EXPECT_TRUE(igual(de(METODO_NENHUM), {1, 0, 0, 0}));
    }
}
