// Tests of the bar in the final frame of cases 1 and 2, the frame at the third key pose
// that follows the 101 loop frames: study mode shows it with the loop's full bar, the
// default mode without a bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "estudo_gravado.h"
#include "app/estudo/quadro_estudo.h"
#include "app/sessao.h"
#include "render/cores.h"
#include "render/medidas.h"

namespace {

// The box of the bar's colour under the work area, both corners inclusive, and its
// pixels; x2 < 0 when there are none.
struct caixa {
    int x1 = TELA_L, y1 = TELA_A, x2 = -1, y2 = -1, pixels = 0;
};

caixa caixa_da_barra(BITMAP* b)
{
    caixa c;
    for (int y = AREA_Y2 + 1; y < TELA_A; y++)
        for (int x = 0; x < TELA_L; x++)
            if (getpixel(b, x, y) == COR_ANIMACAO) {
                c.x1 = std::min(c.x1, x), c.x2 = std::max(c.x2, x);
                c.y1 = std::min(c.y1, y), c.y2 = std::max(c.y2, y);
                c.pixels++;
            }
    return c;
}

// The bar of frame i reaches column BARRA_X + 2i, and the final frame has the loop's
// full bar, that of frame 100, to column 592: a solid 201 x 12 rectangle in study mode,
// one frame short being 590, after a loop of 101 frames as after one of 100 (a circle's
// run, whose 101st t lands past its end by rounding). The default mode's has none.
TEST_F(Estudo, BarraDoQuadroFinal)
{
    BITMAP* fundo = fundo_de_tela();
    camada_rastro camada = {create_bitmap(TELA_L, TELA_A), -2};
    ASSERT_TRUE(fundo && camada.b);
    struct {
        const char* o_que;
        std::initializer_list<int> teclas;
        int caso, n_laco;
    } casos[] = {
        {"caso 1, reta", {0, KEY_D, 0, KEY_D, KEY_RIGHT, 0}, CASO_1, 101},
        {"caso 2, reta", {0, KEY_D, KEY_UP, 0, KEY_D, 0}, CASO_2, 101},
        {"caso 1, circulo", {0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0}, CASO_1, 100},
    };
    const int fim = BARRA_X + 2 * (MAX_QUADROS - 1);
    ASSERT_EQ(fim, 592);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.o_que);
        reinicia_editor(&e);
        grava(c.teclas);
        ASSERT_EQ(g.caso, c.caso);
        ASSERT_EQ(g.n, g.n_laco + 1);
        ASSERT_EQ(g.n_laco, c.n_laco);
        ASSERT_EQ(g.q[g.n - 1].tipo, QUADRO_FINAL);
        for (fase_play fase : {FASE_TOCANDO, FASE_PAUSADA, FASE_MENU}) {
            SCOPED_TRACE(fase);
            esquece_rastro(&camada);
            compoe_play_estudo(bmp, fundo, &camada, &play, g.n - 1, {true, interp::METODO_NENHUM}, 0, fase);
            const caixa k = caixa_da_barra(bmp);
            EXPECT_EQ(k.x1, BARRA_X);
            EXPECT_EQ(k.x2, fim);
            EXPECT_EQ(k.y1, BARRA_Y1);
            EXPECT_EQ(k.y2, BARRA_Y2);
            EXPECT_EQ(k.pixels, (fim - BARRA_X + 1) * (BARRA_Y2 - BARRA_Y1 + 1));
        }

        sessao s;
        s.m = &MODO_PADRAO;
        s.fundo = fundo;
        s.play = g;
        MODO_PADRAO.compoe_play(&s, bmp, g.n - 2, FASE_TOCANDO);
        EXPECT_EQ(caixa_da_barra(bmp).x2, BARRA_X + 2 * (g.n_laco - 1)) << "the last loop frame";
        for (fase_play fase : {FASE_TOCANDO, FASE_MENU}) {
            MODO_PADRAO.compoe_play(&s, bmp, g.n - 1, fase);
            EXPECT_EQ(caixa_da_barra(bmp).pixels, 0) << "the default mode's final frame";
        }
    }
    for (BITMAP* b : {fundo, camada.b})
        destroy_bitmap(b);
}

}  // namespace
