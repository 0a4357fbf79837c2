// Tests of the player's frame sequence, driven without a screen: the case, the values of
// t, each frame's pose and bar, replays, and playbacks that must end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixtures.h"
#include "app/reproducao.h"
#include "interp/caminho.h"
#include "render/modelo.h"

using namespace interp;

namespace {

struct quadro {
    tipo_quadro tipo;
    float t;       // the parameter the frame was evaluated at (loop frames)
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

bool finita(const quadro& q)
{
    return finito(q.pos) && finito(q.ori);
}

class Reproducao : public ComEditor {
protected:
    estado_reproducao r;

    // Types keys into the editor, as a user would; 0 in the list stands for Enter.
    void edita(std::initializer_list<int> ks)
    {
        for (int k : ks)
            passo_editor(&e, k == 0 ? KEY_ENTER : k, bmp);
        ASSERT_EQ(e.n_chaves, 3);
        prepara_reproducao(&r, &e);
    }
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
        {"um passo de 15 graus nao e a mesma rotacao", {{1, 0, 0, 0}, {0.9914449f, 0, 0, 0.1305262f}, {0, 1, 0, 0}}, CASO_3},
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
        EXPECT_TRUE(finita(v[i]));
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
        for (const quadro& q : v)
            EXPECT_TRUE(finita(q)) << c.o_que;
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
    ang2 = 1.0e8f + 8.0f;   // one float unit above ang1
    r.passo_t = 0.08f;      // a hundredth of the run, far below a unit at 1e8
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

// Degenerate key poses (all equal; first and third equal; turns about one axis) give
// finite poses in every frame, and the run ends.
TEST_F(Reproducao, PosesDegeneradasDaoQuadrosFinitos)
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
        for (const quadro& q : v)
            EXPECT_TRUE(finita(q));
    }
}

}  // namespace
