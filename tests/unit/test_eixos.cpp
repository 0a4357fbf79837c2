// Tests of the aids to reading orientations: the triad stays in its corner with its
// three labels, and a turn's axis is drawn along the axis as the projection shows it,
// whatever the quaternion's length, and not at all for no turn.
#include <gtest/gtest.h>

#include <cmath>

#include "allegro_sem_tela.h"
#include "render/eixos.h"
#include "render/projecao.h"
#include "render/medidas.h"

namespace {

constexpr int COR = 7;

class Eixos : public ::testing::Test {
protected:
    BITMAP* b = nullptr;
    void SetUp() override
    {
        inicia_allegro_sem_tela();
        b = create_bitmap(TELA_L, TELA_A);
        ASSERT_NE(b, nullptr);
        clear_to_color(b, 0);
    }
    void TearDown() override { destroy_bitmap(b); }

    int conta(int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += getpixel(b, x, y) == COR;
        return n;
    }
};

// The triad and its labels lie within 100 pixels of the work area's top-left corner,
// and all of it is there: nothing of it elsewhere on the screen.
TEST_F(Eixos, TriadeNoCanto)
{
    desenha_triade(b, COR);
    const int no_canto = conta(AREA_X1, AREA_Y1, AREA_X1 + 100, AREA_Y1 + 100);
    EXPECT_GT(no_canto, 3 * 20);  // three arms of 14 pixels or more, and their labels
    EXPECT_EQ(conta(0, 0, TELA_L - 1, TELA_A - 1), no_canto);
    // Its origin is where the projection puts ORIGEM_TRIADE, and the z arm goes up from
    // it, the y arm right: the screen's own directions for the readout's axes.
    int x0, y0;
    projeta_ponto(ORIGEM_TRIADE, &x0, &y0);
    EXPECT_EQ(getpixel(b, x0, y0 - 20), COR);
    EXPECT_EQ(getpixel(b, x0 + 20, y0), COR);
    EXPECT_NE(getpixel(b, x0, y0 + 20), COR);
    EXPECT_NE(getpixel(b, x0 - 20, y0), COR);
}

// A turn about z (the vertical axis) draws a vertical line through the centre, one about
// y a horizontal one, each reaching past the letter's 3 units to both sides; the
// quaternion's length and sign make no difference; no turn draws nothing.
TEST_F(Eixos, EixoDoGiro)
{
    const double c = std::cos(M_PI / 8), s = std::sin(M_PI / 8);
    const ponto centro = {0, 0, 0};
    int cx, cy;
    projeta_ponto(centro, &cx, &cy);
    const struct {
        const char* nome;
        quat q;
        int dx, dy;  // the screen direction the line must run in, from the centre
    } casos[] = {
        {"45 graus em z", {(float)c, 0, 0, (float)s}, 0, 1},
        {"45 graus em z, o dobro", {(float)(2 * c), 0, 0, (float)(2 * s)}, 0, 1},
        {"o mesmo giro, -q", {(float)-c, 0, 0, (float)-s}, 0, 1},
        {"45 graus em y", {(float)c, 0, (float)s, 0}, 1, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        clear_to_color(b, 0);
        EXPECT_TRUE(desenha_eixo_do_giro(b, centro, k.q, COR));
        // 3 units from the centre, 52 pixels on the screen, on both sides.
        for (int sinal : {-1, 1})
            EXPECT_EQ(getpixel(b, cx + sinal * 52 * k.dx, cy + sinal * 52 * k.dy), COR);
        EXPECT_EQ(conta(0, 0, TELA_L - 1, TELA_A - 1), 2 * 70 + 1);  // 4 units to each side: 70 pixels
    }
    clear_to_color(b, 0);
    for (quat q : {quat{1, 0, 0, 0}, quat{-1, 0, 0, 0}, quat{1, 1e-6f, 0, 0}}) {
        EXPECT_FALSE(desenha_eixo_do_giro(b, centro, q, COR));
        EXPECT_EQ(conta(0, 0, TELA_L - 1, TELA_A - 1), 0);
    }
}

}  // namespace
