// The program's surprises in a play (app/estudo/surpresas.h), for a table of sets of
// key poses, each the smallest that shows one: which surprises, the frame each is
// marked at and what it measures; and the letter outside the view
// (app/estudo/fora_de_vista.h), and the whole-path view's framing (app/estudo/ver_tudo.h).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "allegro_sem_tela.h"
#include "app/estudo/avisos.h"
#include "app/estudo/fora_de_vista.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/surpresas.h"
#include "app/estudo/ver_tudo.h"
#include "app/gravacao.h"
#include "app/reproducao.h"
#include "render/pose.h"
#include "render/projecao.h"

namespace {

// A turn of `graus` about the unit axis (x, y, z).
quat giro(double graus, double x, double y, double z)
{
    const double m = graus * M_PI / 360;
    return {(float)std::cos(m), (float)(x * std::sin(m)), (float)(y * std::sin(m)), (float)(z * std::sin(m))};
}

const quat ID = {1, 0, 0, 0};
// A surprise expected: its kind, the frame it is marked at (-1: any), and bounds on
// what it measures.
struct esperada {
    tipo_surpresa tipo;
    int marca;
    double minimo, maximo;
};

struct conjunto_teste {
    const char* nome;
    ponto p[N_CHAVES];
    quat q[N_CHAVES];
    std::vector<esperada> esperadas;
};

class Surpresas : public ::testing::Test {
protected:
    estado_editor e;
    estado_reproducao r;
    gravacao g;
    play_estudo play;

    void SetUp() override { inicia_allegro_sem_tela(); }

    void toca(const ponto p[N_CHAVES], const quat q[N_CHAVES])
    {
        for (int k = 0; k < N_CHAVES; k++) {
            e.pos_chave[k] = p[k];
            e.ori_chave[k] = q[k];
        }
        e.n_chaves = N_CHAVES;
        prepara_reproducao(&r, &e);
        grava(&r, &g);
        prepara_play_estudo(&g, r.ori_chave, &play);
    }
};

}  // namespace

TEST_F(Surpresas, TabelaDeConjuntos)
{
    const ponto A = {0, -4, 0}, B = {0, 0, 2}, C = {0, 4, 0};
    const quat Z30 = giro(30, 0, 0, 1), Z60 = giro(60, 0, 0, 1), Z90 = giro(90, 0, 0, 1);
    // clang-format off
    const conjunto_teste tabela[] = {
        // The keys half way along the path and a third of the turn: e = 1.58.
        {"case 3, e > 1", {A, B, C}, {ID, Z30, Z90}, {}},
        // Two thirds of the turn half way: e = log(2/3) / log(1/2) = 0.58.
        {"case 3, e < 1", {A, B, C}, {ID, Z60, Z90}, {{SURPRESA_PARTIDA, 1, 0.58, 0.59}}},
        // The u^4 weight ends at 4 times its mean: 4 x 90 / 50 frames = 7.2 degrees.
        {"case 1", {A, B, C}, {ID, ID, Z90}, {{SURPRESA_PARADA, 100, 6.5, 7.2}}},
        {"case 2", {A, B, C}, {Z90, ID, ID}, {{SURPRESA_PARADA, 50, 6.5, 7.2}}},
        {"case 1 without a turn", {A, B, C}, {ID, ID, ID}, {}},
        {"case 2, positions 1 and 2 equal", {A, A, C}, {Z90, ID, ID}, {{SURPRESA_IGUAIS_12, 0, 0, 0}}},
        // The whole turn in the final frame.
        {"case 1, positions 2 and 3 equal", {A, C, C}, {ID, ID, Z90}, {{SURPRESA_IGUAIS_23, 101, 89.9, 90.1}}},
        {"positions 1 and 3 equal", {A, B, A}, {ID, Z30, Z90}, {{SURPRESA_IGUAIS_13, -1, 0, 0}}},
        {"collinear, the second beyond the third", {A, {0, 6, 0}, C}, {ID, Z30, Z90},
         {{SURPRESA_FORA_DO_SEGMENTO, -1, 0, 0}}},
        {"collinear, the second between", {A, {0, 1, 0}, C}, {ID, Z30, Z90}, {}},
        {"one position", {A, A, A}, {ID, Z30, Z90}, {}},
        // The second key position 0.005 off the third: kp = 0.99969, e = 14800, and the
        // last frame's t = 0.999999 gives g 1.5% short of Ang2.
        {"the second key at the path's end", {A, {0, 4, 5e-3f}, C}, {ID, giro(1.7, 0, 0, 1), giro(170, 0, 0, 1)},
         {{SURPRESA_AQUEM, 100, 1.0, 3.0}}},
    };
    // clang-format on
    for (const conjunto_teste& c : tabela) {
        toca(c.p, c.q);
        const surpresas_play s = acha_surpresas(&r, &play);
        ASSERT_EQ(s.n, (int)c.esperadas.size()) << c.nome;
        for (int k = 0; k < s.n; k++) {
            const surpresa& x = s.s[k];
            const esperada& y = c.esperadas[k];
            EXPECT_EQ(x.tipo, y.tipo) << c.nome;
            if (y.marca >= 0)
                EXPECT_EQ(x.marca, y.marca) << c.nome;
            EXPECT_GE(x.valor, y.minimo) << c.nome;
            EXPECT_LE(x.valor, y.maximo) << c.nome;
            // The readout names it over frames that include the one marked.
            EXPECT_LE(x.de, x.marca) << c.nome;
            EXPECT_GE(x.ate, x.marca) << c.nome;
            EXPECT_LT(x.ate, g.n) << c.nome;
        }
    }
}

// The readout's line at a frame: the first surprise whose frames hold it, and nothing
// outside them.
TEST_F(Surpresas, AvisoDoQuadro)
{
    const ponto p[] = {{0, -4, 0}, {0, 0, 2}, {0, 4, 0}};
    const quat q[] = {ID, giro(60, 0, 0, 1), giro(90, 0, 0, 1)};
    toca(p, q);
    avisos_play a;
    prepara_avisos(&a, &r, &play);
    ASSERT_EQ(a.surpresas.n, 1);
    char s[TAM_LINHA];
    EXPECT_TRUE(aviso_do_quadro(&a, 0, false, s, sizeof s));
    EXPECT_NE(std::string(s).find("e = 0.58 < 1"), std::string::npos) << s;
    EXPECT_FALSE(aviso_do_quadro(&a, a.surpresas.s[0].ate + 1, false, s, sizeof s)) << s;
    EXPECT_STREQ(s, "");
}

// The eye's plane and the work area's edges, for the letter at rest (its vertices span
// about 2 units about its centre) moved along each axis.
TEST_F(Surpresas, ForaDeVista)
{
    const struct {
        ponto pos;
        bool alem, fora;
    } casos[] = {
        {{0, 0, 0}, false, false}, {{26, 0, 0}, false, false}, {{30, 0, 0}, true, false},
        {{40, 0, 0}, true, false}, {{0, 20, 0}, false, true},  {{0, -20, 0}, false, true},
        {{0, 0, 14}, false, true}, {{0, 0, 9}, false, false},  {{-200, 60, 0}, false, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(alem_do_olho(c.pos, ID), c.alem) << c.pos.x << " " << c.pos.y << " " << c.pos.z;
        EXPECT_EQ(fora_da_area(c.pos, ID), c.fora) << c.pos.x << " " << c.pos.y << " " << c.pos.z;
    }
}

// The framing of a path far larger than the work area puts every frame's letter and
// the key poses inside it, above the readout; a path that fits keeps the fixed view.
TEST_F(Surpresas, EnquadramentoDoCaminhoInteiro)
{
    const ponto grande[] = {{0, -30, 0}, {0, 0, 25}, {0, 30, 0}};
    const ponto pequeno[] = {{0, -4, 0}, {0, 0, 2}, {0, 4, 0}};
    const quat q[] = {ID, giro(30, 0, 0, 1), giro(90, 0, 0, 1)};
    toca(pequeno, q);
    enquadramento e = enquadra_play(&play, r.pos_chave, r.ori_chave);
    EXPECT_TRUE(e.ativo);
    EXPECT_EQ(e.escala, 1.0);
    EXPECT_EQ(e.dx, 0.0);
    EXPECT_EQ(e.dy, 0.0);

    toca(grande, q);
    e = enquadra_play(&play, r.pos_chave, r.ori_chave);
    EXPECT_LT(e.escala, 0.6);
    int fora = 0;
    enquadramento_atual = e;
    for (int i = 0; i < g.n; i++) {
        const vertices_pose v = poe_vertices(g.q[i].pos, g.q[i].ori);
        for (const ponto& p : v.v) {
            int x, y;
            projeta_ponto(p, &x, &y);
            fora += x < AREA_X1 || x > AREA_X2 || y < AREA_Y1 || y >= PAINEL_Y1;
        }
    }
    enquadramento_atual.ativo = false;
    EXPECT_EQ(fora, 0);
    // The fixed view again once the framing is off: the centre at the screen's centre.
    int x, y;
    projeta_ponto({0, 0, 0}, &x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
}
