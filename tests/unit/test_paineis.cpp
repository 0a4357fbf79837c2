// Tests of the methods side by side (S): the panes' layout and framing, and a frame
// composed in panes: each pane's letter in its method's colour within its own pane, its
// trail, its name and angle, and the frame's surroundings as the one-pane frame has them.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <vector>

#include "estudo_gravado.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/grafico.h"
#include "app/estudo/paineis.h"
#include "app/estudo/quadro_estudo.h"
#include "render/cores.h"
#include "render/medidas.h"
#include "render/pose.h"

namespace {

using namespace interp;

// S steps one, two, four, one; the panes tile the work area above the readout, apart
// by the two navy columns (and rows), the second of two showing the comparison or, for
// none, per-pair slerp; four show the program, per-pair slerp, squad and Euler angles.
TEST(Paineis, ArranjoECiclo)
{
    EXPECT_EQ(paineis_seguintes(1), 2);
    EXPECT_EQ(paineis_seguintes(2), 4);
    EXPECT_EQ(paineis_seguintes(4), 1);

    const caixa_vista toda = {AREA_X1, AREA_Y1, AREA_X2, AREA_Y2};
    const struct {
        int n;
        metodo_comparacao escolhido;
        std::vector<metodo_comparacao> metodos;
    } casos[] = {
        {2, METODO_SQUAD, {METODO_NENHUM, METODO_SQUAD}},
        {2, METODO_NENHUM, {METODO_NENHUM, METODO_SLERP}},
        {4, METODO_NLERP, {METODO_NENHUM, METODO_SLERP, METODO_SQUAD, METODO_EULER}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        painel p[MAXIMO_PAINEIS];
        ASSERT_EQ(arranjo_paineis(c.n, c.escolhido, toda, p), c.n);
        int area = 0;
        for (int k = 0; k < c.n; k++) {
            EXPECT_EQ(p[k].metodo, c.metodos[k]) << "pane " << k;
            EXPECT_GE(p[k].x1, AREA_X1);
            EXPECT_LE(p[k].x2, AREA_X2);
            EXPECT_GE(p[k].y1, AREA_Y1);
            EXPECT_LE(p[k].y2, PAINEL_Y1 - 1) << "a pane over the readout";
            area += (p[k].x2 - p[k].x1 + 1) * (p[k].y2 - p[k].y1 + 1);
            for (int j = 0; j < k; j++)
                EXPECT_TRUE(p[j].x2 < p[k].x1 || p[k].x2 < p[j].x1 || p[j].y2 < p[k].y1 || p[k].y2 < p[j].y1)
                    << "panes " << j << " and " << k << " overlap";
            // The whole work area, shown at most at the full view's size, fits within it.
            double x1, y1, x2, y2;
            no_painel(p[k], AREA_X1, AREA_Y1, &x1, &y1);
            no_painel(p[k], AREA_X2, AREA_Y2, &x2, &y2);
            EXPECT_LE(p[k].escala, 1.0);
            EXPECT_GE(x1, p[k].x1 - 0.5);
            EXPECT_LE(x2, p[k].x2 + 0.5);
            EXPECT_GE(y1, p[k].y1 - 0.5);
            EXPECT_LE(y2, p[k].y2 + 0.5);
        }
        // What is not a pane is the dividers: two columns, and two rows for four panes.
        const int acima = AREA_L * (PAINEL_Y1 - AREA_Y1);
        const int divisas = 2 * (PAINEL_Y1 - AREA_Y1) + (c.n == 4 ? 2 * AREA_L - 4 : 0);
        EXPECT_EQ(area, acima - divisas);
    }

    // A small rectangle is shown at the full view's scale, centred: never enlarged.
    painel p[MAXIMO_PAINEIS];
    arranjo_paineis(4, METODO_NENHUM, {300, 200, 339, 259}, p);
    for (int k = 0; k < 4; k++) {
        EXPECT_DOUBLE_EQ(p[k].escala, 1.0);
        double x, y;
        no_painel(p[k], 300, 200, &x, &y);
        EXPECT_NEAR(x - p[k].x1, (p[k].x2 - p[k].x1 + 1 - 40) / 2.0, 0.01) << "pane " << k;
    }
}

class PaineisNaTela : public Estudo {
protected:
    BITMAP* fundo = nullptr;
    BITMAP* outro = nullptr;
    void SetUp() override
    {
        Estudo::SetUp();
        poe_cores_estudo();
        fundo = fundo_de_tela();
        outro = create_bitmap(TELA_L, TELA_A);
        ASSERT_NE(fundo, nullptr);
        ASSERT_NE(outro, nullptr);
        grava_caso_3();
    }
    void TearDown() override
    {
        if (outro)
            destroy_bitmap(outro);
        if (fundo)
            destroy_bitmap(fundo);
        Estudo::TearDown();
    }
    int conta(BITMAP* b, int cor, const painel& p)
    {
        int n = 0;
        for (int y = p.y1; y <= p.y2; y++)
            for (int x = p.x1; x <= p.x2; x++)
                n += getpixel(b, x, y) == cor;
        return n;
    }
};

// Frame 40 in two panes and in four, with and without the trail: each pane holds its
// method's letter and no other method's colour, the key poses' red, its trail's dots
// only when the trail is on, and its name's navy; outside the work area the frame is
// the one-pane frame's, pixel for pixel (bar, tick, bands); the dividers are navy.
TEST_F(PaineisNaTela, CadaPainelComSuaLetra)
{
    ASSERT_FALSE(HasFatalFailure());
    const int i = 40;
    camada_rastro c = {create_bitmap(TELA_L, TELA_A), -2};
    ASSERT_NE(c.b, nullptr);
    compoe_play_estudo(outro, fundo, &c, &play, i, {true, METODO_NENHUM}, 0, FASE_PAUSADA);
    destroy_bitmap(c.b);

    const caixa_vista caixa = caixa_do_play(&play, e.pos_chave);
    for (int n : {2, 4})
        for (bool rastro : {true, false}) {
            SCOPED_TRACE(n);
            SCOPED_TRACE(rastro);
            compoe_paineis_estudo(bmp, fundo, &play, e.pos_chave, i, {rastro, METODO_NLERP}, n, 0, FASE_PAUSADA);
            painel p[MAXIMO_PAINEIS];
            const int np = arranjo_paineis(n, METODO_NLERP, caixa, p);
            std::set<int> cores = {COR_ANIMACAO};
            for (int k = 0; k < np; k++)
                cores.insert(cor_do_metodo(p[k].metodo));
            for (int k = 0; k < np; k++) {
                SCOPED_TRACE(k);
                const int minha = cor_do_metodo(p[k].metodo);
                EXPECT_GT(conta(bmp, minha, p[k]), 150) << "the pane's letter";
                for (int cor : cores) {
                    if (cor != minha) {
                        EXPECT_EQ(conta(bmp, cor, p[k]), 0) << "colour " << cor;
                    }
                }
                EXPECT_GT(conta(bmp, COR_EDITOR, p[k]), 300) << "the key poses";
                EXPECT_GT(conta(bmp, COR_TELA, p[k]), 100) << "the name";
                if (rastro) {
                    EXPECT_GT(conta(bmp, COR_RASTRO_PAINEL, p[k]), 100);
                } else {
                    EXPECT_EQ(conta(bmp, COR_RASTRO_PAINEL, p[k]), 0);
                }
            }
            int diferentes = 0;
            for (int y = 0; y < TELA_A; y++)
                for (int x = 0; x < TELA_L; x++)
                    if (x < AREA_X1 || x > AREA_X2 || y < AREA_Y1 || y > AREA_Y2)
                        diferentes += getpixel(bmp, x, y) != getpixel(outro, x, y);
            EXPECT_EQ(diferentes, 0) << "outside the work area";
            for (int y = AREA_Y1; y < PAINEL_Y1; y++)
                EXPECT_EQ(getpixel(bmp, DIVISA_X, y), COR_TELA) << y;
        }
}

// The pane's letter is the full view's letter moved and scaled: its bounding box ends
// where the full view's, mapped into the pane, ends, to a pixel or two.
TEST_F(PaineisNaTela, LetraDoPainelEscalada)
{
    ASSERT_FALSE(HasFatalFailure());
    const int i = 60;
    clear_to_color(outro, COR_LIMPO);
    desenha_frame(outro, g.q[i].pos, g.q[i].ori, COR_ANIMACAO);
    int x1 = TELA_L, y1 = TELA_A, x2 = -1, y2 = -1;
    for (int y = 0; y < TELA_A; y++)
        for (int x = 0; x < TELA_L; x++)
            if (getpixel(outro, x, y) == COR_ANIMACAO)
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);

    compoe_paineis_estudo(bmp, fundo, &play, e.pos_chave, i, {false, METODO_NENHUM}, 4, 0, FASE_TOCANDO);
    painel p[MAXIMO_PAINEIS];
    arranjo_paineis(4, METODO_NENHUM, caixa_do_play(&play, e.pos_chave), p);
    int px1 = TELA_L, py1 = TELA_A, px2 = -1, py2 = -1;
    for (int y = p[0].y1; y <= p[0].y2; y++)
        for (int x = p[0].x1; x <= p[0].x2; x++)
            if (getpixel(bmp, x, y) == COR_ANIMACAO)
                px1 = std::min(px1, x), py1 = std::min(py1, y), px2 = std::max(px2, x), py2 = std::max(py2, y);
    // The swatch before the name is green as well: the letter's box below the text.
    double ex1, ey1, ex2, ey2;
    no_painel(p[0], x1, y1, &ex1, &ey1);
    no_painel(p[0], x2, y2, &ex2, &ey2);
    EXPECT_NEAR(px2, ex2, 2);
    EXPECT_NEAR(py2, ey2, 2);
}

// WCAG 2's contrast of two palette entries, as the X server shows 6-bit components.
double contraste(int a, int b)
{
    auto luminancia = [](int indice) {
        RGB c;
        get_color(indice, &c);
        auto linear = [](int v6) {
            double v = (v6 * 255 / 63) / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every colour drawn in the panes, read from the drawing, in two panes and in four
// with the trail: a mark at 3:1 at least on the blank work area, the names' and angles'
// navy at 4.5:1.
TEST_F(PaineisNaTela, ContrasteDoQueSeDesenha)
{
    ASSERT_FALSE(HasFatalFailure());
    RGB branco = {63, 63, 63, 0}, verde = {0, 40, 0, 0}, vermelho = {48, 0, 0, 0}, azul = {5, 8, 16, 0};
    set_color(COR_LIMPO, &branco);
    set_color(COR_ANIMACAO, &verde);
    set_color(COR_EDITOR, &vermelho);
    set_color(COR_TELA, &azul);
    std::set<int> cores;
    for (int n : {2, 4}) {
        compoe_paineis_estudo(bmp, fundo, &play, e.pos_chave, 70, {true, METODO_EULER}, n, 0, FASE_PAUSADA);
        for (int y = AREA_Y1; y < PAINEL_Y1; y++)
            for (int x = AREA_X1; x <= AREA_X2; x++)
                cores.insert(getpixel(bmp, x, y));
    }
    cores.erase(COR_LIMPO);
    EXPECT_TRUE(cores.count(COR_RASTRO_PAINEL));
    EXPECT_TRUE(cores.count(COR_TELA));
    for (int c : cores)
        EXPECT_GE(contraste(c, COR_LIMPO), c == COR_TELA ? 4.5 : 3.0) << "colour " << c;
}

}  // namespace
