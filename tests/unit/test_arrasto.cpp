// Tests of study mode's pointer in the editor and on the bar, event by event as the
// platform hands them: a turn drag poses the letter as the formula gives and a drag back
// to the press gives the press's pose bit for bit, a move keeps the letter's centre
// under the pointer, the wheel and the middle button are the editor's own S, C and
// Enter, and the bar's columns name frames.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures.h"
#include "app/estudo/arrasto.h"
#include "app/estudo/quadro_estudo.h"
#include "render/projecao.h"

namespace {

class Arrasto : public ComEditor {
protected:
    arrasto_estudo a;
    void SetUp() override
    {
        ComEditor::SetUp();
        esquece_arrasto(&a);
    }
    bool evento(int x, int y, int botoes, int roda = 0, bool shift = false)
    {
        return ponteiro_no_editor(&a, &e, {x, y, botoes, roda}, shift, bmp);
    }
};

// A turn from a pose typed with the keys: each motion's orientation is the formula's
// from the press, the drag shows as a turn while held and ends at the release; back at
// the press point, the orientation and the vertices are the press's, bit for bit.
TEST_F(Arrasto, GiroDaFormulaEVoltaExata)
{
    passo_editor(&e, KEY_RIGHT, bmp);
    passo_editor(&e, KEY_UP, bmp);
    const quat antes = e.ori_atual;
    ponto vertices[N_VERTICES];
    std::memcpy(vertices, P, sizeof vertices);

    EXPECT_TRUE(evento(250, 250, BOTAO_ESQUERDO));
    EXPECT_EQ(a.tipo, ARRASTO_GIRO);
    EXPECT_TRUE(evento(380, 200, BOTAO_ESQUERDO));
    const bola_giro b = {320, 240};
    const quat esperado = em_simples(
        orientacao_do_arrasto(normaliza(em_duplo(antes)), ponto_na_bola(b, 250, 250), ponto_na_bola(b, 380, 200)));
    EXPECT_EQ(std::memcmp(&esperado, &e.ori_atual, sizeof esperado), 0);
    EXPECT_TRUE(evento(250, 250, BOTAO_ESQUERDO));
    EXPECT_EQ(std::memcmp(&antes, &e.ori_atual, sizeof antes), 0) << "the orientation after a drag back";
    EXPECT_EQ(std::memcmp(vertices, P, sizeof vertices), 0) << "the vertices after a drag back";
    EXPECT_TRUE(evento(250, 250, 0));
    EXPECT_EQ(a.tipo, ARRASTO_NENHUM);
    EXPECT_EQ(e.n_chaves, 0);
}

// Right button, or the left with Shift: the letter's centre follows the pointer, at the
// letter's depth, to the pixel; no turn.
TEST_F(Arrasto, MoveComOCentroSobOPonteiro)
{
    passo_editor(&e, KEY_S, bmp);  // a depth other than 0
    const quat ori = e.ori_atual;
    const struct {
        int botao;
        bool shift;
    } modos[] = {{BOTAO_DIREITO, false}, {BOTAO_ESQUERDO, true}};
    for (const auto& m : modos) {
        int cx, cy;
        projeta_ponto(e.pos_atual, &cx, &cy);
        evento(cx, cy, m.botao, 0, m.shift);
        EXPECT_EQ(a.tipo, ARRASTO_MOVE);
        evento(cx + 90, cy - 40, m.botao, 0, m.shift);
        evento(cx + 130, cy + 25, m.botao, 0, m.shift);
        int x, y;
        projeta_ponto(e.pos_atual, &x, &y);
        EXPECT_NEAR(x, cx + 130, 1) << "shift " << m.shift;
        EXPECT_NEAR(y, cy + 25, 1) << "shift " << m.shift;
        EXPECT_EQ(std::memcmp(&ori, &e.ori_atual, sizeof ori), 0);
        evento(cx + 130, cy + 25, 0);
        EXPECT_EQ(a.tipo, ARRASTO_NENHUM);
    }
}

// The wheel and the middle button are the editor's own keys: the same pose and the
// same captures as S, C and Enter typed.
TEST_F(Arrasto, RodaEBotaoDoMeioComoAsTeclas)
{
    estado_editor teclas = e;
    evento(300, 300, 0, 2);
    evento(300, 300, 0, -3);
    evento(300, 300, BOTAO_MEIO);
    evento(300, 300, 0);
    for (int k : {KEY_S, KEY_S, KEY_C, KEY_C, KEY_C, KEY_ENTER})
        passo_editor(&teclas, k, bmp);
    EXPECT_EQ(e.n_chaves, 1);
    EXPECT_EQ(std::memcmp(&teclas.pos_chave[0], &e.pos_chave[0], sizeof(ponto)), 0);
    EXPECT_EQ(std::memcmp(&teclas.ori_chave[0], &e.ori_chave[0], sizeof(quat)), 0);
}

// The bar's columns, two a frame, and what a press asks for in each phase.
TEST(ArrastoBarra, ColunasEFases)
{
    const struct {
        int x, quadro;
    } colunas[] = {{BARRA_X - 30, 0},    {BARRA_X, 0},         {BARRA_X + 1, 0},
                   {BARRA_X + 2, 1},     {BARRA_X + 151, 75},  {BARRA_X + 200, 100},
                   {BARRA_X + 201, 100}, {BARRA_X + 202, 101}, {639, 101}};
    for (const auto& c : colunas)
        EXPECT_EQ(c.quadro, quadro_da_coluna(c.x, 102, 101)) << "column " << c.x;
    EXPECT_EQ(100, quadro_da_coluna(639, 101, 101)) << "no final frame";

    arrasto_estudo a;
    esquece_arrasto(&a);
    const int y = (BARRA_Y1 + BARRA_Y2) / 2;
    EXPECT_EQ(-1, ponteiro_na_barra(&a, {BARRA_X + 50, y, BOTAO_ESQUERDO, 0}, FASE_TOCANDO, 101, 101))
        << "playing";
    ponteiro_na_barra(&a, {BARRA_X + 50, y, 0, 0}, FASE_PAUSADA, 101, 101);
    EXPECT_EQ(-1, ponteiro_na_barra(&a, {BARRA_X + 50, 300, BOTAO_ESQUERDO, 0}, FASE_PAUSADA, 101, 101))
        << "off the bar";
    ponteiro_na_barra(&a, {BARRA_X + 50, 300, 0, 0}, FASE_PAUSADA, 101, 101);
    EXPECT_EQ(25, ponteiro_na_barra(&a, {BARRA_X + 50, y, BOTAO_ESQUERDO, 0}, FASE_MENU, 101, 101));
    EXPECT_EQ(60, ponteiro_na_barra(&a, {BARRA_X + 120, 200, BOTAO_ESQUERDO, 0}, FASE_PAUSADA, 101, 101))
        << "a drag goes on off the bar";
    EXPECT_EQ(-1, ponteiro_na_barra(&a, {BARRA_X + 120, 200, 0, 0}, FASE_PAUSADA, 101, 101)) << "released";
}

}  // namespace
