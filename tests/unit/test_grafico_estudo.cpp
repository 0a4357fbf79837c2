// Tests of study mode's speed plot: the scale of its axis, its curves, the marker of the
// second key pose and the cursor at a paused frame.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "estudo_gravado.h"
#include "app/estudo/grafico.h"
#include "render/cores.h"
#include "render/medidas.h"

namespace {

// The speed axis: round steps, at most five of them, the top at or above the largest speed.
TEST(Grafico, EscalaDaVelocidade)
{
    struct {
        double maior, passo;
        int divisoes;
    } casos[] = {
        {2.7, 1, 3}, {0.2, 0.05, 4}, {5, 1, 5}, {5.01, 2, 3}, {1.8, 0.5, 4}, {180, 50, 4}, {0, 1, 1},
    };
    for (const auto& c : casos) {
        escala_grafico e = escala_de(c.maior);
        EXPECT_DOUBLE_EQ(e.passo, c.passo) << c.maior;
        EXPECT_EQ(e.divisoes, c.divisoes) << c.maior;
    }
}

// A letter that does not turn plots at 0: the rounding noise of its speed, 4e-16
// degrees a frame, does not set the scale, which reaches 1 degree at least, and the
// program's green curve lies on the axis, with nothing of it above.
TEST_F(Estudo, GraficoDeUmaLetraQueNaoGira)
{
    grava({KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_UP, KEY_A, KEY_A, KEY_A, KEY_A, 0, KEY_D, KEY_D, KEY_D, KEY_D, 0,
           KEY_D, KEY_D, KEY_D, KEY_D, 0});
    escala_grafico esc = escala_do_play(&play);
    EXPECT_GE(esc.passo * esc.divisoes, VELOCIDADE_MINIMA_GRAFICO);
    clear_to_color(bmp, COR_LIMPO);
    desenha_grafico(bmp, &play, {interp::METODO_NENHUM, -1});
    // The plot's box spans rows 96 to 340, the legend's swatches lie above it at row 70.
    int acima = 0;
    for (int y = 90; y < 330; y++)
        for (int x = AREA_X1; x <= AREA_X2; x++)
            acima += getpixel(bmp, x, y) == COR_ANIMACAO;
    EXPECT_EQ(acima, 0);
}

// The marker of the second key pose stands at the frame that shows it: the loop frame
// nearest the second key position. Here frame 50 falls 7e-7 rad before it, and the
// first frame past it is 51.
TEST_F(Estudo, MarcaDaSegundaChave)
{
    std::vector<int> teclas(8, KEY_A);
    teclas.push_back(0);
    for (int k : {KEY_RIGHT, KEY_D, KEY_W})
        teclas.insert(teclas.end(), k == KEY_D ? 8 : 6, k);
    teclas.push_back(0);
    teclas.insert(teclas.end(), 8, KEY_D);
    teclas.insert(teclas.end(), 6, KEY_X);
    teclas.push_back(0);
    grava(teclas);
    ASSERT_FALSE(HasFatalFailure());
    int perto = 0;
    auto distancia = [&](int i) {
        ponto a = g.q[i].pos, b = e.pos_chave[1];
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    };
    for (int i = 1; i < g.n_laco; i++)
        if (distancia(i) < distancia(perto))
            perto = i;
    EXPECT_EQ(perto, 50);
    EXPECT_EQ(quadro_da_segunda_chave(&play), perto);
}

// The plot's box, rows 96 to 340 from its first column: what lies in it of a colour,
// per column.
constexpr int Y_CAIXA1 = 96, Y_CAIXA2 = 340;

int conta_na_caixa(BITMAP* b, int cor)
{
    int n = 0;
    for (int y = Y_CAIXA1; y <= Y_CAIXA2; y++)
        for (int x = AREA_X1; x <= AREA_X2; x++)
            n += getpixel(b, x, y) == cor;
    return n;
}

int conta_na_coluna(BITMAP* b, int x, int cor)
{
    int n = 0;
    for (int y = Y_CAIXA1; y <= Y_CAIXA2; y++)
        n += getpixel(b, x, y) == cor;
    return n;
}

// The general case draws five curves: the program's green and each common method's own
// colour, each in the legend's row too. The method chosen with C is the thicker, in the
// box and in its legend stroke, than with none chosen, and another method chosen
// leaves it thin; the program's curve stays over all. The colours are all different
// entries.
TEST_F(Estudo, GraficoDeTodosOsMetodos)
{
    using namespace interp;
    // Turns of 45 and 60 degrees between the keys: the methods' speeds lie pixels apart
    // (over turns of 15 degrees nlerp's falls within a pixel of slerp's).
    std::vector<int> teclas;
    for (auto [tecla, vezes] : std::initializer_list<std::pair<int, int>>{{KEY_A, 8},
                                                                          {KEY_RIGHT, 3},
                                                                          {0, 1},
                                                                          {KEY_D, 8},
                                                                          {KEY_W, 6},
                                                                          {KEY_UP, 2},
                                                                          {0, 1},
                                                                          {KEY_D, 8},
                                                                          {KEY_X, 8},
                                                                          {KEY_LEFT, 2},
                                                                          {0, 1}})
        teclas.insert(teclas.end(), vezes, tecla);
    grava(teclas);
    ASSERT_FALSE(HasFatalFailure());
    const metodo_comparacao metodos[] = {METODO_SLERP, METODO_NLERP, METODO_SQUAD, METODO_EULER};
    std::vector<int> cores = {COR_ANIMACAO};
    for (metodo_comparacao m : metodos)
        cores.push_back(cor_do_metodo(m));
    EXPECT_EQ(cor_do_metodo(METODO_NENHUM), COR_ANIMACAO);
    for (size_t a = 0; a < cores.size(); a++)
        for (size_t b = a + 1; b < cores.size(); b++)
            EXPECT_NE(cores[a], cores[b]) << a << ", " << b;

    // The pixels of each curve in the box and in the legend's rows, for each choice.
    auto mede = [&](metodo_comparacao escolhido, int cor, int* legenda) {
        clear_to_color(bmp, COR_LIMPO);
        desenha_grafico(bmp, &play, {escolhido, -1});
        *legenda = 0;
        for (int y = AREA_Y1 + 20; y < 90; y++)
            for (int x = AREA_X1; x <= AREA_X2; x++)
                *legenda += getpixel(bmp, x, y) == cor;
        return conta_na_caixa(bmp, cor);
    };
    int leg_programa = 0;
    const int programa = mede(METODO_NENHUM, COR_ANIMACAO, &leg_programa);
    EXPECT_GT(programa, 700) << "the program's curve, two pixels thick";
    EXPECT_GT(leg_programa, 0);
    for (metodo_comparacao m : metodos) {
        SCOPED_TRACE(nome_do_metodo(m));
        int leg_fino = 0, leg_grosso = 0, leg_outro = 0;
        const int fino = mede(METODO_NENHUM, cor_do_metodo(m), &leg_fino);
        const int grosso = mede(m, cor_do_metodo(m), &leg_grosso);
        const metodo_comparacao outro = m == METODO_EULER ? METODO_SLERP : metodo_seguinte(m);
        const int com_outro = mede(outro, cor_do_metodo(m), &leg_outro);
        // Thin curves lie over one another where the methods agree, nlerp's within a
        // pixel of slerp's over much of the run; slerp's, drawn first, shows 88 pixels.
        EXPECT_GT(fino, 50) << "a thin curve all but hidden";
        EXPECT_GT(leg_fino, 0);
        EXPECT_GE(grosso, 2 * fino);
        EXPECT_GE(leg_grosso, 2 * leg_fino);
        EXPECT_LE(com_outro, fino) << "another method chosen leaves this one thin";
        EXPECT_EQ(leg_outro, leg_fino);
        int leg = 0;
        EXPECT_GT(mede(m, COR_ANIMACAO, &leg), programa * 9 / 10) << "the program's curve stays on top";
    }
}

// Paused, the plot's cursor stands at the paused frame's column: 5 pixels a frame from
// the speed axis, at the dashed marker for the frame of the second key pose, and the
// final frame of cases 1 and 2, after the loop, at the last loop frame's. Without a
// cursor no column but the axis is a solid line of the labels' colour.
TEST_F(Estudo, CursorDoGraficoNoQuadroParado)
{
    grava_caso_3();
    clear_to_color(bmp, COR_LIMPO);
    desenha_grafico(bmp, &play, {interp::METODO_NENHUM, -1});
    std::vector<int> linhas;
    for (int x = AREA_X1; x <= AREA_X2; x++)
        if (conta_na_coluna(bmp, x, COR_TELA) > 100)
            linhas.push_back(x);
    ASSERT_EQ(linhas.size(), 1u) << "only the speed axis";
    const int eixo = linhas[0];

    const int k = quadro_da_segunda_chave(&play);
    for (int i : {0, 1, 37, k, 99, 100}) {
        SCOPED_TRACE(i);
        clear_to_color(bmp, COR_LIMPO);
        desenha_grafico(bmp, &play, {interp::METODO_SLERP, i});
        std::vector<int> com;
        for (int x = eixo + 1; x <= AREA_X2; x++)
            if (conta_na_coluna(bmp, x, COR_TELA) > 100)
                com.push_back(x);
        if (i == 0) {
            EXPECT_TRUE(com.empty()) << "frame 0's cursor lies on the axis";
            continue;
        }
        ASSERT_EQ(com.size(), 1u);
        EXPECT_EQ(com[0], eixo + 5 * i);
        if (i == k) {
            EXPECT_GT(conta_na_coluna(bmp, com[0], COR_EDITOR), 0) << "the key marker's dashes show with it";
        }
    }

    reinicia_editor(&e);
    grava({0, KEY_D, 0, KEY_D, KEY_RIGHT, 0});
    ASSERT_EQ(g.q[g.n - 1].tipo, QUADRO_FINAL);
    EXPECT_EQ(coluna_do_quadro(&play, g.n - 1), coluna_do_quadro(&play, g.n_laco - 1));
    EXPECT_EQ(coluna_do_quadro(&play, g.n_laco - 1), eixo + 5 * (g.n_laco - 1));
}

}  // namespace
