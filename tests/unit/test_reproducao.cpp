// Tests of the player's frame sequence, driven without a screen: the case, the values of
// t, each frame's pose and bar, replays, and playbacks that must end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fixtures.h"
#include "app/reproducao.h"
#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "render/modelo.h"

using namespace interp;

namespace {

struct quadro {
    tipo_quadro tipo;
    float t;  // the parameter the frame was evaluated at (loop frames)
    ponto pos;
    quat ori;
    int barra;
};

// Plays once and records every frame.
std::vector<quadro> toca(estado_reproducao* r)
{
    std::vector<quadro> v;
    inicia_play(r);
    for (int guarda = 0; guarda < 1000; guarda++) {
        float t = r->t;
        tipo_quadro tipo = proximo_quadro(r);
        if (tipo == QUADRO_FIM)
            return v;
        v.push_back({tipo, t, r->pos_frame, r->ori_frame, r->barra});
    }
    ADD_FAILURE() << "a playback that does not end";
    return v;
}

// The turn from the rotation of a to that of b, in degrees, q and -q being one rotation:
// for unit quaternions |a - b| = 2 sin(φ/2) and |a + b| = 2 cos(φ/2), φ their angle on
// the sphere, and the turn is 2φ. Taken from the chords, in double, it stays accurate
// near 0, where an arc cosine of the inner product would lose half its digits.
double graus_entre(quat a, quat b)
{
    double na = std::sqrt((double)a.w * a.w + (double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z);
    double nb = std::sqrt((double)b.w * b.w + (double)b.x * b.x + (double)b.y * b.y + (double)b.z * b.z);
    double menos = 0, mais = 0;
    const float ca[4] = {a.w, a.x, a.y, a.z}, cb[4] = {b.w, b.x, b.y, b.z};
    for (int i = 0; i < 4; i++) {
        double u = ca[i] / na, v = cb[i] / nb;
        menos += (u - v) * (u - v);
        mais += (u + v) * (u + v);
    }
    menos = std::sqrt(menos);
    mais = std::sqrt(mais);
    return 4 * std::atan2(std::min(menos, mais), std::max(menos, mais)) * 180 / M_PI;
}

double distancia(ponto a, ponto b)
{
    double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

class Reproducao : public ComEditor {
protected:
    estado_reproducao r;

    void edita(std::initializer_list<int> ks) { tres_chaves(ks, &r); }
};

// The case comes from x, y and z compared exactly (w may differ, +0 equals -0, a
// component that is not a number equals nothing), and from rotations equal up to
// rounding, as a turn and its undo leave them.
TEST(CasoDaReproducao, TabelaDeOrientacoes)
{
    const float nan = std::nanf("");
    struct caso {
        const char* o_que;
        quat q[3];
        int esperado;
    } casos[] = {
        {"tres iguais", {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}, CASO_1},
        {"primeiras iguais", {{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}, CASO_1},
        {"w diferente conta como igual", {{1, 0, 0.5f, 0}, {-1, 0, 0.5f, 0}, {0, 1, 0, 0}}, CASO_1},
        {"+0 igual a -0", {{1, 0, 0, 0}, {1, -0.0f, -0.0f, -0.0f}, {0, 1, 0, 0}}, CASO_1},
        {"ultimas iguais", {{1, 0, 0, 0}, {0, 0, 0, 1}, {0.5f, 0, 0, 1}}, CASO_2},
        {"so a do meio difere", {{1, 0, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}}, CASO_3},
        {"todas diferentes", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}, CASO_3},
        {"nao-numero nao iguala", {{1, nan, 0, 0}, {1, nan, 0, 0}, {0, 0, 1, 0}}, CASO_3},
        {"giro e desfeito antes da segunda", {{1, 0, 0, 0}, {1, 0, -1.5e-8f, 1.5e-8f}, {0, 0, 1, 0}}, CASO_1},
        {"giro e desfeito antes da terceira", {{0, 0, 1, 0}, {1, 0, 0, 0}, {1, 0, -1.5e-8f, 1.5e-8f}}, CASO_2},
        {"24 toques: a mesma rotacao com o sinal trocado", {{1, 0, 0, 0}, {-1, 0, 0, 2e-7f}, {0, 1, 0, 0}}, CASO_1},
        {"um passo de 15 graus nao e a mesma rotacao",
         {{1, 0, 0, 0}, {0.9914449f, 0, 0, 0.1305262f}, {0, 1, 0, 0}},
         CASO_3},
    };
    for (const caso& c : casos)
        EXPECT_EQ(escolhe_caso(c.q), c.esperado) << c.o_que;
}

// Case 3 draws 101 loop frames at t = 0, 0.01, ..., the last at 0.99999934, none at 1;
// the bar of frame i reaches column 392 + 2i, so the first is one pixel wide.
TEST_F(Reproducao, Caso3CentoEUmQuadros)
{
    edita({KEY_D, KEY_D, 0, KEY_RIGHT, KEY_W, KEY_W, 0, KEY_UP, KEY_A, KEY_X, 0});
    std::vector<quadro> v = toca(&r);
    ASSERT_EQ(r.caso, CASO_3);
    ASSERT_EQ(v.size(), 101u);
    EXPECT_EQ(v[0].t, 0.0f);
    EXPECT_EQ(v[0].barra, 0);
    EXPECT_EQ(v[100].t, 0.99999934f);
    EXPECT_EQ(v[100].barra, 100);
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_EQ(v[i].tipo, QUADRO_LACO);
        EXPECT_EQ(v[i].barra, (int)i);
        EXPECT_NE(v[i].t, 1.0f);
    }
    // The motion starts at the first key pose.
    EXPECT_NEAR(v[0].pos.y, e.pos_chave[0].y, 1e-4);
    EXPECT_NEAR(v[0].ori.w, e.ori_chave[0].w, 1e-4);
}

// Three positions on a line, reached with D alone, give ang1 = 0 and ang2 = 1, and cases
// 1 and 2 then draw 101 loop frames, then the final frame exactly at the third key position.
TEST_F(Reproducao, Casos1E2EmLinhaReta)
{
    struct caso {
        const char* o_que;
        std::initializer_list<int> teclas;
        int esperado;
    } casos[] = {
        {"caso 1: giro so depois da segunda", {0, KEY_D, 0, KEY_D, KEY_RIGHT, 0}, CASO_1},
        {"caso 2: giro so antes da segunda", {0, KEY_D, KEY_UP, 0, KEY_D, 0}, CASO_2},
    };
    for (const caso& c : casos) {
        reinicia_editor(&e);
        edita(c.teclas);
        EXPECT_EQ(ang1, 0.0f) << c.o_que;
        EXPECT_EQ(ang2, 1.0f) << c.o_que;
        std::vector<quadro> v = toca(&r);
        EXPECT_EQ(r.caso, c.esperado) << c.o_que;
        ASSERT_EQ(v.size(), 102u) << c.o_que;
        EXPECT_EQ(v[100].t, 0.99999934f) << c.o_que;
        EXPECT_EQ(v[100].tipo, QUADRO_LACO) << c.o_que;
        const quadro& fim = v[101];
        EXPECT_EQ(fim.tipo, QUADRO_FINAL) << c.o_que;
        EXPECT_EQ(fim.pos.x, e.pos_chave[2].x) << c.o_que;
        EXPECT_EQ(fim.pos.y, e.pos_chave[2].y) << c.o_que;
        EXPECT_EQ(fim.pos.z, e.pos_chave[2].z) << c.o_que;
    }
}

// Tolerances of the orientation checks below, in degrees of turn; one key press turns
// the letter by 15, the least difference between two key orientations of the table.
//
// slerp at weight 0 or 1 gives its end but for the rounding of its double weights and
// products to float components: measured at most 5e-6.
const double TOL_FIXA = 1e-3;
// Case 3 frames fall every 0.01 of t and the path parameter is linear in t, so the frame
// nearest the second key position lies at most 0.005 of t, half a frame, from the pass,
// where the orientation is the second key's. Around the pass the letter of these key
// poses turns at most 2.8 a frame, so that frame is at most 1.4 off (measured: 0.14 where
// the pass falls between two frames, 5e-5 where it falls on one).
const double TOL_SEGUNDA = 1.5;
// The last frame of case 3 is at t = 0.99999934, 6.6e-7 before the end of the circle,
// which meets the third key orientation up to rounding (measured at most 7e-4); the great
// circle through two of three orientations that span a little more than a plane misses
// the third by up to 0.14 (interp/orientacao.cpp).
const double TOL_TERCEIRA = 0.2;

// The orientation of the frames in each case, for key poses typed into the editor: case
// 1 holds the second key orientation (the first's) until the path passes the second key
// position, then turns towards the third; case 2 turns from the first towards the
// second and holds it from there on; case 3 passes the second key orientation at the
// frame nearest the second key position and ends at the third.
TEST_F(Reproducao, OrientacaoDosQuadros)
{
    const int E = 0;  // Enter
    struct caso {
        const char* o_que;
        std::initializer_list<int> teclas;
        int caso;
    } casos[] = {
        {"caso 1, reta, a segunda a 4/5 do caminho",
         {E, KEY_D, KEY_D, KEY_D, KEY_D, E, KEY_D, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, E},
         CASO_1},
        {"caso 1, circulo",
         {KEY_A, KEY_A, KEY_A, KEY_A, E,     KEY_D,     KEY_D,     KEY_W,     KEY_W,  KEY_W,  E, KEY_D,
          KEY_D, KEY_D, KEY_D, KEY_D, KEY_X, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_UP, KEY_UP, E},
         CASO_1},
        {"caso 2, reta", {E, KEY_D, KEY_UP, KEY_UP, KEY_UP, E, KEY_D, E}, CASO_2},
        {"caso 2, circulo",
         {KEY_A,    KEY_A,    KEY_A, KEY_RIGHT, KEY_RIGHT, E,     KEY_D, KEY_W, KEY_W, KEY_W, KEY_DOWN,
          KEY_DOWN, KEY_DOWN, E,     KEY_D,     KEY_D,     KEY_D, KEY_D, KEY_D, KEY_X, KEY_X, E},
         CASO_2},
        {"caso 3, circulo, giros de 15 graus, a passagem entre dois quadros",
         {KEY_D, KEY_D, E, KEY_RIGHT, KEY_W, KEY_W, E, KEY_UP, KEY_A, KEY_X, E},
         CASO_3},
        {"caso 3, circulo, giros de 45 graus, a passagem entre dois quadros",
         {KEY_A, KEY_A, KEY_A, KEY_A,    KEY_A,    KEY_A,    KEY_RIGHT, KEY_RIGHT, E,      KEY_D,
          KEY_D, KEY_D, KEY_D, KEY_W,    KEY_W,    KEY_W,    KEY_W,     KEY_UP,    KEY_UP, KEY_UP,
          E,     KEY_D, KEY_D, KEY_D,    KEY_D,    KEY_D,    KEY_D,     KEY_D,     KEY_D,  KEY_X,
          KEY_X, KEY_X, KEY_X, KEY_LEFT, KEY_LEFT, KEY_LEFT, E},
         CASO_3},
        {"caso 3, a terceira igual a primeira",
         {E, KEY_D, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, E, KEY_D, KEY_LEFT, KEY_LEFT, KEY_LEFT, E},
         CASO_3},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.o_que);
        reinicia_editor(&e);
        edita(c.teclas);
        const quat* k = e.ori_chave;
        std::vector<quadro> v = toca(&r);
        ASSERT_EQ(r.caso, c.caso);
        ASSERT_GE(v.size(), 100u);
        EXPECT_LE(graus_entre(v[0].ori, k[0]), TOL_FIXA);

        if (c.caso == CASO_3) {
            const quadro* perto = &v[0];
            for (const quadro& q : v)
                if (distancia(q.pos, e.pos_chave[1]) < distancia(perto->pos, e.pos_chave[1]))
                    perto = &q;
            EXPECT_LE(graus_entre(perto->ori, k[1]), TOL_SEGUNDA) << "t = " << perto->t;
            EXPECT_LE(graus_entre(v.back().ori, k[2]), TOL_TERCEIRA);
            continue;
        }

        // Cases 1 and 2: the loop frames before and after the path passes the second
        // key position.
        std::vector<quadro> antes, depois;
        for (const quadro& q : v)
            if (q.tipo == QUADRO_LACO)
                (q.t < ang3 ? antes : depois).push_back(q);
        ASSERT_FALSE(antes.empty());
        ASSERT_FALSE(depois.empty());
        if (c.caso == CASO_1) {
            for (const quadro& q : antes)
                EXPECT_LE(graus_entre(q.ori, k[1]), TOL_FIXA) << "t = " << q.t;
            // Towards the third: never farther from it, frame by frame, and past half
            // of the turn by the last loop frame.
            for (size_t i = 1; i < depois.size(); i++)
                EXPECT_LE(graus_entre(depois[i].ori, k[2]), graus_entre(depois[i - 1].ori, k[2]) + TOL_FIXA)
                    << "t = " << depois[i].t;
            const quadro& ultimo = depois.back();
            EXPECT_LT(graus_entre(ultimo.ori, k[2]), graus_entre(ultimo.ori, k[1])) << "t = " << ultimo.t;
        } else {
            for (size_t i = 1; i < antes.size(); i++)
                EXPECT_LE(graus_entre(antes[i].ori, k[1]), graus_entre(antes[i - 1].ori, k[1]) + TOL_FIXA)
                    << "t = " << antes[i].t;
            for (const quadro& q : depois)
                EXPECT_LE(graus_entre(q.ori, k[1]), TOL_FIXA) << "t = " << q.t;
        }
    }
}

// A replay yields the very same frames: the same case, t, poses and bars.
TEST_F(Reproducao, ReplayIdentico)
{
    edita({KEY_RIGHT, 0, KEY_D, KEY_W, KEY_UP, 0, KEY_S, KEY_A, KEY_A, KEY_LEFT, 0});
    std::vector<quadro> a = toca(&r);
    std::vector<quadro> b = toca(&r);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_EQ(a[i].tipo, b[i].tipo);
        EXPECT_EQ(a[i].t, b[i].t);
        EXPECT_EQ(a[i].barra, b[i].barra);
        EXPECT_EQ(a[i].pos.x, b[i].pos.x);
        EXPECT_EQ(a[i].pos.y, b[i].pos.y);
        EXPECT_EQ(a[i].ori.w, b[i].ori.w);
        EXPECT_EQ(a[i].ori.z, b[i].ori.z);
    }
}

// A step that no longer moves t ends the loop after one frame, and a step too short for
// the run ends it after 101 frames; the final frame follows in both.
TEST_F(Reproducao, ReproducaoSempreTermina)
{
    edita({0, KEY_D, 0, KEY_D, KEY_RIGHT, 0});
    ang1 = 1.0e8f;
    ang2 = 1.0e8f + 8.0f;  // one float unit above ang1
    r.passo_t = 0.08f;     // a hundredth of the run, far below a unit at 1e8
    std::vector<quadro> v = toca(&r);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].tipo, QUADRO_FINAL);

    ang1 = 0.0f;
    ang2 = 1.0f;
    r.passo_t = 1.0e-4f;
    v = toca(&r);
    ASSERT_EQ(v.size(), (size_t)MAX_QUADROS + 1);
    EXPECT_EQ(v.back().tipo, QUADRO_FINAL);
}

// Degenerate key poses (all equal; first and third equal; turns about one axis) end
// their run after a bounded number of frames. (That the interpolation itself stays
// finite for such key poses is checked at its own level, over thousands of editor
// triples, in test_propriedades.cpp.)
TEST_F(Reproducao, PosesDegeneradasTerminam)
{
    const std::initializer_list<int> sequencias[] = {
        {0, 0, 0},
        {0, KEY_D, KEY_RIGHT, 0, KEY_A, KEY_LEFT, 0},
        {KEY_RIGHT, 0, KEY_RIGHT, KEY_D, 0, KEY_RIGHT, KEY_D, 0},
        {0, KEY_RIGHT, KEY_LEFT, 0, KEY_UP, KEY_DOWN, 0},
        {KEY_C, 0, KEY_C, KEY_UP, 0, KEY_C, 0},
    };
    for (const auto& s : sequencias) {
        reinicia_editor(&e);
        edita(s);
        std::vector<quadro> v = toca(&r);
        EXPECT_GE(v.size(), 1u);
        EXPECT_LE(v.size(), (size_t)MAX_QUADROS + 1);
    }
}

// An interpolation that gives no finite value (its state spoilt after the set-up: the
// path's radius and the orientation circle's last angle not numbers) never reaches a
// frame: every loop frame holds the last finite pose of the play, here the first key
// pose, as none came before.
TEST_F(Reproducao, ValorNaoFinitoNaoChegaAoQuadro)
{
    edita({KEY_D, KEY_D, 0, KEY_RIGHT, KEY_W, KEY_W, 0, KEY_UP, KEY_A, KEY_X, 0});
    ASSERT_NE(norma, 0.0f);  // a circle: calc_ponto reads its radius
    interp::r = std::nanf("");
    Ang2 = std::nanf("");
    std::vector<quadro> v = toca(&r);
    ASSERT_EQ(r.caso, CASO_3);
    ASSERT_EQ(v.size(), 101u);
    for (const quadro& q : v) {
        EXPECT_EQ(q.pos.x, e.pos_chave[0].x) << "t = " << q.t;
        EXPECT_EQ(q.pos.y, e.pos_chave[0].y) << "t = " << q.t;
        EXPECT_EQ(q.pos.z, e.pos_chave[0].z) << "t = " << q.t;
        EXPECT_EQ(q.ori.w, e.ori_chave[0].w) << "t = " << q.t;
        EXPECT_EQ(q.ori.x, e.ori_chave[0].x) << "t = " << q.t;
        EXPECT_EQ(q.ori.y, e.ori_chave[0].y) << "t = " << q.t;
        EXPECT_EQ(q.ori.z, e.ori_chave[0].z) << "t = " << q.t;
    }
}

}  // namespace
