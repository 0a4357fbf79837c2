// Tests of study mode's frames composed for an index: a frame a function of its index
// with the trail and the common method on and off, the bar's tick at the second key
// pose (and none in the default mode), and the readout's panel under the letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "estudo_gravado.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/quadro_estudo.h"
#include "app/sessao.h"
#include "render/cores.h"
#include "render/medidas.h"
#include "render/pose.h"
#include "render/projecao.h"

namespace {

// A frame is a function of its index: composed after playing on to i + 1 and stepping
// back, or after a whole play and a jump back, frame i is bit for bit the frame i
// composed first; with the trail and the common method on and off.
TEST_F(Estudo, PassoAtrasDaOMesmoQuadro)
{
    grava_caso_3();
    BITMAP* fundo = create_bitmap(TELA_L, TELA_A);
    BITMAP* outro = create_bitmap(TELA_L, TELA_A);
    camada_rastro camada = {create_bitmap(TELA_L, TELA_A), -2};
    camada_rastro nova = {create_bitmap(TELA_L, TELA_A), -2};
    ASSERT_TRUE(fundo && outro && camada.b && nova.b);
    clear_to_color(fundo, COR_LIMPO);
    const size_t bytes = (size_t)TELA_L * TELA_A;
    for (vista_estudo v : {vista_estudo{true, interp::METODO_SLERP}, vista_estudo{true, interp::METODO_NENHUM},
                           vista_estudo{false, interp::METODO_SLERP}}) {
        for (int i : {0, 9, 10, 49, 99}) {
            esquece_rastro(&nova);
            compoe_play_estudo(bmp, fundo, &nova, &play, i, v, 0, FASE_PAUSADA);
            for (int k = 0; k <= i + 1; k++)
                compoe_play_estudo(outro, fundo, &camada, &play, k, v, 0, FASE_PAUSADA);
            compoe_play_estudo(outro, fundo, &camada, &play, i, v, 0, FASE_PAUSADA);
            EXPECT_EQ(std::memcmp(bmp->line[0], outro->line[0], bytes), 0) << "quadro " << i;
            compoe_play_estudo(outro, fundo, &camada, &play, g.n - 1, v, 0, FASE_PAUSADA);
            compoe_play_estudo(outro, fundo, &camada, &play, i, v, 0, FASE_PAUSADA);
            EXPECT_EQ(std::memcmp(bmp->line[0], outro->line[0], bytes), 0) << "quadro " << i;
        }
    }
    // The next frame is another picture, and the trail and the common method draw.
    compoe_play_estudo(outro, fundo, &camada, &play, 50, {true, interp::METODO_SLERP}, 0, FASE_PAUSADA);
    compoe_play_estudo(bmp, fundo, &camada, &play, 51, {true, interp::METODO_SLERP}, 0, FASE_PAUSADA);
    EXPECT_NE(std::memcmp(bmp->line[0], outro->line[0], bytes), 0);
    compoe_play_estudo(bmp, fundo, &camada, &play, 50, {false, interp::METODO_SLERP}, 0, FASE_PAUSADA);
    EXPECT_NE(std::memcmp(bmp->line[0], outro->line[0], bytes), 0);
    compoe_play_estudo(bmp, fundo, &camada, &play, 50, {true, interp::METODO_NENHUM}, 0, FASE_PAUSADA);
    EXPECT_NE(std::memcmp(bmp->line[0], outro->line[0], bytes), 0);
    for (BITMAP* b : {fundo, outro, camada.b, nova.b})
        destroy_bitmap(b);
}

// Study mode's bar carries a tick, over it, at the column where the bar ends in the
// frame that shows the second key pose, in every frame of the play; the default mode's
// frame of the same play is its background and its bar, with no tick and nothing else
// under the work area.
TEST_F(Estudo, MarcaDaSegundaChaveNaBarra)
{
    BITMAP* fundo = fundo_de_tela();
    camada_rastro camada = {create_bitmap(TELA_L, TELA_A), -2};
    ASSERT_TRUE(fundo && camada.b);
    struct {
        const char* o_que;
        std::initializer_list<int> teclas;
    } casos[] = {
        {"caso 3", {KEY_A, KEY_A,  KEY_A, KEY_A, KEY_RIGHT, 0,     KEY_D, KEY_D, KEY_D,    KEY_D,    KEY_W,
                    KEY_W, KEY_UP, 0,     KEY_D, KEY_D,     KEY_D, KEY_D, KEY_X, KEY_LEFT, KEY_LEFT, 0}},
        {"caso 1", {0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.o_que);
        reinicia_editor(&e);
        grava(c.teclas);
        esquece_rastro(&camada);
        const int k = quadro_da_segunda_chave(&play);
        ASSERT_GT(k, 10);
        ASSERT_LT(k, 90);
        // Where the bar ends in frame k: its last column in the moving letter's colour.
        compoe_play_estudo(bmp, fundo, &camada, &play, k, {true, interp::METODO_NENHUM}, 0, FASE_PAUSADA);
        int fim = BARRA_X;
        while (getpixel(bmp, fim + 1, (BARRA_Y1 + BARRA_Y2) / 2) == COR_ANIMACAO)
            fim++;
        for (int i : {0, k, g.n_laco - 1, g.n - 1}) {
            SCOPED_TRACE(i);
            compoe_play_estudo(bmp, fundo, &camada, &play, i, {i % 2 == 0, interp::METODO_SQUAD}, 0, FASE_TOCANDO);
            int x1 = TELA_L, x2 = -1, ponta = -1, fora = 0;
            for (int y = 0; y < TELA_A; y++)
                for (int x = 0; x < TELA_L; x++) {
                    if (getpixel(bmp, x, y) != COR_MARCA_CHAVE)
                        continue;
                    if (y <= AREA_Y2 || y >= BARRA_Y1) {
                        fora++;
                        continue;
                    }
                    x1 = std::min(x1, x), x2 = std::max(x2, x);
                    if (y == BARRA_Y1 - 1)
                        ponta = x;
                }
            EXPECT_EQ(fora, 0) << "tick pixels outside the rows between the work area and the bar";
            EXPECT_EQ(ponta, fim) << "the tip, on the row over the bar";
            EXPECT_EQ((x1 + x2) / 2, fim);
            EXPECT_LE(x2 - x1, 8) << "a small mark";
        }
    }

    // The default mode: the background but for the bar of each loop frame.
    sessao s;
    s.m = &MODO_PADRAO;
    s.fundo = fundo;
    s.play = g;
    for (int i : {0, quadro_da_segunda_chave(&play), g.n_laco - 1, g.n - 1}) {
        SCOPED_TRACE(i);
        MODO_PADRAO.compoe_play(&s, bmp, i, FASE_TOCANDO);
        const quadro_gravado& q = g.q[i];
        int diferentes = 0;
        for (int y = AREA_Y2 + 1; y < TELA_A; y++)
            for (int x = 0; x < TELA_L; x++) {
                const bool barra = q.tipo == QUADRO_LACO && y >= BARRA_Y1 && y <= BARRA_Y2 && x >= BARRA_X &&
                                   x <= BARRA_X + 2 * q.barra;
                diferentes += getpixel(bmp, x, y) != (barra ? COR_ANIMACAO : getpixel(fundo, x, y));
            }
        EXPECT_EQ(diferentes, 0);
    }
    for (BITMAP* b : {fundo, camada.b})
        destroy_bitmap(b);
}

// The readout's panel never hides the letter: nine steps down the letter reaches into
// it, in the editor and in a playback, and every pixel of the letter drawn alone is the
// letter's colour in study mode's frame as well.
TEST_F(Estudo, OPainelNaoEscondeALetra)
{
    BITMAP* fundo = create_bitmap(TELA_L, TELA_A);
    BITMAP* so = create_bitmap(TELA_L, TELA_A);
    camada_rastro camada = {create_bitmap(TELA_L, TELA_A), -2};
    ASSERT_TRUE(fundo && so && camada.b);
    clear_to_color(fundo, COR_LIMPO);
    auto confere = [&](int cor, const char* o_que) {
        int escondidos = 0, no_painel = 0;
        for (int y = PAINEL_Y1; y <= AREA_Y2; y++)
            for (int x = AREA_X1; x <= AREA_X2; x++)
                if (getpixel(so, x, y) == cor) {
                    no_painel++;
                    escondidos += getpixel(bmp, x, y) != cor;
                }
        EXPECT_GT(no_painel, 50) << o_que;
        EXPECT_EQ(escondidos, 0) << o_que;
    };
    for (int k = 0; k < 9; k++)
        passo_editor(&e, KEY_X, fundo);
    passo_editor(&e, 0, fundo);
    compoe_editor_estudo(bmp, fundo, &e);
    blit(fundo, so, 0, 0, 0, 0, TELA_L, TELA_A);
    set_clip_rect(so, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    desenha_letra(so, COR_EDITOR);
    confere(COR_EDITOR, "editor");

    std::vector<int> teclas(9, KEY_X);
    for (int k : {0, (int)KEY_D, (int)KEY_D, (int)KEY_RIGHT, 0, (int)KEY_D, (int)KEY_D, (int)KEY_UP, 0})
        teclas.push_back(k);
    reinicia_editor(&e);
    for (int k : teclas)
        passo_editor(&e, k == 0 ? KEY_ENTER : k, fundo);
    ASSERT_EQ(e.n_chaves, 3);
    prepara_reproducao(&r, &e);
    ::grava(&r, &g);
    prepara_play_estudo(&g, r.ori_chave, &play);
    for (int i : {0, 50, g.n - 1}) {
        compoe_play_estudo(bmp, fundo, &camada, &play, i, {true, interp::METODO_SLERP}, 0, FASE_TOCANDO);
        blit(fundo, so, 0, 0, 0, 0, TELA_L, TELA_A);
        desenha_frame(so, g.q[i].pos, g.q[i].ori, COR_ANIMACAO);
        confere(COR_ANIMACAO, "reprodução");
    }
    for (BITMAP* b : {fundo, so, camada.b})
        destroy_bitmap(b);
}

}  // namespace
