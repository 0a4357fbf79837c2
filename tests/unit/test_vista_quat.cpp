// Tests of study mode's quaternion view drawn into a memory bitmap: the three keys and
// their labels where the projection puts them, the program's path in its colour along
// its points, the method's path beside it, the frame's dot, nothing drawn outside the
// work area above the readout; a path past distance 3 counted and said; the arrows'
// turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fixtures.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/vista_quat.h"
#include "app/gravacao.h"
#include "render/cores.h"
#include "render/projecao_quat.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// What the bitmap holds before the view is drawn: no colour the view draws with.
constexpr int ANTES = 7;

class VistaQuat : public ComEditor {
protected:
    estado_reproducao r;
    gravacao g;
    play_estudo play;
    angulos_vista v = angulos_do_giro(GIRO_INICIAL);

    // The general case of three different key orientations through the editor's keys,
    // each turned on from the one before: 90° about the vertical, left; 90° more about
    // the horizontal, high; 120° back about the vertical, right and low.
    void grava_caso_3()
    {
        std::vector<int> ks(4, KEY_A);
        ks.insert(ks.end(), 6, KEY_RIGHT);
        ks.push_back(0);
        ks.insert(ks.end(), 4, KEY_D);
        ks.insert(ks.end(), 2, KEY_W);
        ks.insert(ks.end(), 6, KEY_UP);
        ks.push_back(0);
        ks.insert(ks.end(), 4, KEY_D);
        ks.push_back(KEY_X);
        ks.insert(ks.end(), 8, KEY_LEFT);
        ks.push_back(0);
        tres_chaves(ks, &r);
        ASSERT_FALSE(HasFatalFailure());
        ::grava(&r, &g);
        prepara_play_estudo(&g, r.ori_chave, &play);
    }

    int cor(int x, int y) { return getpixel(bmp, x, y); }

    // The whole bitmap in ANTES, whatever clip the editor left on it.
    void limpa()
    {
        set_clip_rect(bmp, 0, 0, TELA_L - 1, TELA_A - 1);
        clear_to_color(bmp, ANTES);
    }

    // How many pixels of colour c lie in the rectangle.
    int conta(int c, int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += getpixel(bmp, x, y) == c;
        return n;
    }
};

int distancia(int xa, int ya, int xb, int yb)
{
    return (int)std::lround(std::hypot(xa - xb, ya - yb));
}

// The three keys: a red dot at each point the projection gives, ringed in dark blue, and
// its number in red up to its right; the first with w >= 0, so inside the sphere (the
// three keys here turn by less than 180°). The program's path: every point it passes,
// away from the keys and the dot, is the moving letter's green; the frame's dot in
// green at its own point. The slerp path in blue. Outside the work area above the
// readout, nothing changes: the panel is left as it was.
TEST_F(VistaQuat, ChavesCaminhoEPonto)
{
    grava_caso_3();
    ASSERT_FALSE(HasFatalFailure());
    // Halfway from the second key to the third.
    const int i = (quadro_da_segunda_chave(&play) + g.n - 1) / 2;
    limpa();
    int fora = desenha_vista_quat(bmp, &play, i, interp::METODO_SLERP, v);
    EXPECT_EQ(fora, 0);

    quat chave[N_CHAVES];
    chaves_da_vista(&play, chave);
    EXPECT_GE(chave[0].w, 0.0f);
    int xc[N_CHAVES], yc[N_CHAVES];
    for (int k = 0; k < N_CHAVES; k++) {
        ponto p = projeta_estereo(chave[k]);
        EXPECT_LT(std::hypot(p.x, p.y, p.z), 1.0) << "key " << k + 1;
        na_tela_da_vista(p, v, &xc[k], &yc[k]);
    }
    // The keys lie on the path: frame 0, the second key's frame and the last are the
    // keys' own points, to a pixel.
    const int nos_quadros[N_CHAVES] = {0, quadro_da_segunda_chave(&play), g.n - 1};
    quat ori[MAX_GRAVADOS], lado[MAX_GRAVADOS];
    ponto p[MAX_GRAVADOS];
    bool dentro[MAX_GRAVADOS];
    for (int k = 0; k < g.n; k++)
        ori[k] = g.q[k].ori;
    ASSERT_EQ(projeta_caminho(ori, g.n, chave[0], lado, p, dentro), 0);
    int xs[MAX_GRAVADOS], ys[MAX_GRAVADOS];
    for (int k = 0; k < g.n; k++)
        na_tela_da_vista(p[k], v, &xs[k], &ys[k]);
    for (int k = 0; k < N_CHAVES; k++)
        EXPECT_LE(distancia(xs[nos_quadros[k]], ys[nos_quadros[k]], xc[k], yc[k]), 1) << "key " << k + 1;

    // The frame's dot stands apart from the keys, so that each is seen whole.
    for (int k = 0; k < N_CHAVES; k++)
        ASSERT_GT(distancia(xs[i], ys[i], xc[k], yc[k]), 12) << "key " << k + 1;
    for (int k = 0; k < N_CHAVES; k++) {
        EXPECT_EQ(cor(xc[k], yc[k]), COR_EDITOR) << "key " << k + 1;
        EXPECT_EQ(cor(xc[k] + 4, yc[k]), COR_TELA) << "key " << k + 1 << "'s ring";
        // The label, 8x8 beside the dot where it covers the least: a digit takes 10 or
        // more pixels of red around the dot's own 7x7.
        EXPECT_GE(conta(COR_EDITOR, xc[k] - 16, yc[k] - 16, xc[k] + 16, yc[k] + 16) -
                      conta(COR_EDITOR, xc[k] - 3, yc[k] - 3, xc[k] + 3, yc[k] + 3),
                  10)
            << "key " << k + 1;
    }
    EXPECT_EQ(cor(xs[i], ys[i]), COR_ANIMACAO);
    EXPECT_EQ(cor(xs[i] + 5, ys[i]), COR_TELA);

    // The method's dot at frame i, blue, lies over the program's path where they meet,
    // and under the program's dot.
    ponto pm[MAX_GRAVADOS];
    bool dm[MAX_GRAVADOS];
    projeta_caminho(play.metodo[interp::METODO_SLERP], g.n, chave[0], nullptr, pm, dm);
    int xm, ym;
    na_tela_da_vista(pm[i], v, &xm, &ym);
    if (distancia(xm, ym, xs[i], ys[i]) > 9) {
        EXPECT_EQ(cor(xm, ym), COR_COMUM);
    }

    int no_caminho = 0;
    for (int k = 0; k < g.n; k++) {
        bool perto = distancia(xs[k], ys[k], xs[i], ys[i]) <= 6 || distancia(xs[k], ys[k], xm, ym) <= 5;
        for (int c = 0; c < N_CHAVES; c++)
            perto |= distancia(xs[k], ys[k], xc[c], yc[c]) <= 5 ||
                     (xs[k] >= xc[c] + 5 && xs[k] <= xc[c] + 14 && ys[k] >= yc[c] - 12 && ys[k] <= yc[c] - 3);
        if (perto)
            continue;
        no_caminho++;
        EXPECT_EQ(cor(xs[k], ys[k]), COR_ANIMACAO) << "frame " << k;
    }
    EXPECT_GT(no_caminho, 30);
    EXPECT_GT(conta(COR_COMUM, AREA_X1, VISTA_Y1, AREA_X2, VISTA_Y2), 50);

    int mudados = 0;
    for (int y = 0; y < TELA_A; y++)
        for (int x = 0; x < TELA_L; x++)
            if (x < AREA_X1 || x > AREA_X2 || y < AREA_Y1 || y >= PAINEL_Y1)
                mudados += cor(x, y) != ANTES;
    EXPECT_EQ(mudados, 0);
}

// Without a method the program's path is drawn alone: no blue anywhere, its swatch and
// name gone from the legend.
TEST_F(VistaQuat, SemMetodoSoOCaminhoDoPrograma)
{
    grava_caso_3();
    ASSERT_FALSE(HasFatalFailure());
    limpa();
    desenha_vista_quat(bmp, &play, g.n - 1, interp::METODO_NENHUM, v);
    EXPECT_EQ(conta(COR_COMUM, 0, 0, TELA_L - 1, TELA_A - 1), 0);
    EXPECT_GT(conta(COR_ANIMACAO, AREA_X1, VISTA_Y1, AREA_X2, VISTA_Y2), 50);
}

// A path that turns on to 350° about z, one of 36 frames 10° apart: the seven frames
// past 286.3° and the third key, at 350°, lie beyond distance 3 and are left out, eight
// points, and the note says so in the key poses' red at the bottom right. The path is
// the z axis, straight up the screen from the centre, seen unturned.
TEST_F(VistaQuat, PontosAlemDe3)
{
    constexpr int N = 36;
    g.n = g.n_laco = N;
    for (int k = 0; k < N; k++) {
        double a = 10.0 * k * PI / 360;
        g.q[k] = {};
        g.q[k].tipo = QUADRO_LACO;
        g.q[k].barra = k;
        g.q[k].ori = {(float)std::cos(a), 0, 0, (float)std::sin(a)};
        play.u[k] = (float)k / (N - 1);
    }
    play.g = &g;
    play.u2 = play.u[9];
    play.chave[0] = g.q[0].ori;
    play.chave[1] = g.q[9].ori;
    play.chave[2] = g.q[N - 1].ori;
    limpa();
    EXPECT_EQ(desenha_vista_quat(bmp, &play, 0, interp::METODO_NENHUM, {0, 0}), 8);
    EXPECT_GT(conta(COR_EDITOR, (AREA_X1 + AREA_X2) / 2, PAINEL_Y1 - 12, AREA_X2, PAINEL_Y1 - 5), 50);
    // 90° about z, frame 9: tan 22.5° = 0.414 up, 41 rows over the centre, in green
    // on the screen's centre column, or the second key's red dot over it.
    const int yk = VISTA_CY - (int)std::lround(VISTA_ESCALA * std::tan(PI / 8));
    EXPECT_EQ(getpixel(bmp, VISTA_CX, yk), COR_EDITOR);
    EXPECT_EQ(getpixel(bmp, VISTA_CX, yk + 10), COR_ANIMACAO);

    // None past 3: no note.
    g.n = g.n_laco = 20;
    play.chave[2] = g.q[19].ori;
    limpa();
    EXPECT_EQ(desenha_vista_quat(bmp, &play, 0, interp::METODO_NENHUM, {0, 0}), 0);
    EXPECT_EQ(conta(COR_EDITOR, (AREA_X1 + AREA_X2) / 2, PAINEL_Y1 - 12, AREA_X2, PAINEL_Y1 - 5), 0);
}

// Signs as the player or the keys may hold them: a path of 0° to 170° about z in 18
// frames, every other frame negated, and the three keys (0°, 90° and 170°) all negated.
// Shown unturned, the path climbs the screen's centre column by tan(a/4), unbroken; the
// first key is taken with w >= 0, at the centre, not at infinity; the others on the
// path's side, 41 and 92 rows up (tan 22.5° and tan 42.5°), not at their inversions
// below the centre.
TEST_F(VistaQuat, SinaisDoCaminhoEDasChaves)
{
    constexpr int N = 18;
    g.n = g.n_laco = N;
    auto giro_z = [](double graus) {
        double a = graus * PI / 360;
        return quat{(float)std::cos(a), 0, 0, (float)std::sin(a)};
    };
    auto oposto = [](quat q) { return quat{-q.w, -q.x, -q.y, -q.z}; };
    for (int k = 0; k < N; k++) {
        g.q[k] = {};
        g.q[k].tipo = QUADRO_LACO;
        g.q[k].barra = k;
        g.q[k].ori = k % 2 ? oposto(giro_z(10.0 * k)) : giro_z(10.0 * k);
        play.u[k] = (float)k / (N - 1);
    }
    play.g = &g;
    play.u2 = play.u[9];
    play.chave[0] = oposto(giro_z(0));
    play.chave[1] = oposto(giro_z(90));
    play.chave[2] = oposto(giro_z(170));
    limpa();
    EXPECT_EQ(desenha_vista_quat(bmp, &play, 4, interp::METODO_NENHUM, {0, 0}), 0);
    const int linha[N_CHAVES] = {VISTA_CY, VISTA_CY - 41, VISTA_CY - 92};
    for (int k = 0; k < N_CHAVES; k++)
        EXPECT_EQ(cor(VISTA_CX, linha[k]), COR_EDITOR) << "key " << k + 1;
    // Between 120° and 130°, rows 162 and 156.
    EXPECT_EQ(cor(VISTA_CX, VISTA_CY - 61), COR_ANIMACAO);
    // The frame's dot at 40°, tan 10° = 0.176, 18 rows up.
    EXPECT_EQ(cor(VISTA_CX, VISTA_CY - 18), COR_ANIMACAO);
    // Nothing of the path below the centre, where the inversions would fall.
    EXPECT_EQ(conta(COR_ANIMACAO, AREA_X1, VISTA_CY + 8, AREA_X2, VISTA_Y2), 0);
    EXPECT_EQ(conta(COR_EDITOR, AREA_X1, VISTA_CY + 8, AREA_X2, VISTA_Y2), 0);
}

// The arrows turn the view by one step each, Left and Right its yaw, Up and Down its
// pitch, 15° a press; any other key leaves it, and says so.
TEST(GiroVista, Setas)
{
    const struct {
        int tecla;
        bool gira;
        giro_vista depois;
    } casos[] = {
        {KEY_RIGHT, true, {1, 0}},  {KEY_LEFT, true, {-1, 0}}, {KEY_UP, true, {0, 1}},
        {KEY_DOWN, true, {0, -1}},  {KEY_X, false, {0, 0}},    {KEY_ESC, false, {0, 0}},
        {KEY_SPACE, false, {0, 0}},
    };
    for (const auto& c : casos) {
        giro_vista g = {0, 0};
        EXPECT_EQ(gira_com_seta(c.tecla, &g), c.gira) << c.tecla;
        EXPECT_EQ(g.guinada, c.depois.guinada) << c.tecla;
        EXPECT_EQ(g.arfagem, c.depois.arfagem) << c.tecla;
    }
    angulos_vista a = angulos_do_giro({-2, 1});
    EXPECT_NEAR(a.guinada, -PI / 6, 1e-7);
    EXPECT_NEAR(a.arfagem, PI / 12, 1e-7);
    // A whole turn of presses either way is the view it started from, exactly.
    for (int tecla : {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN}) {
        giro_vista g = GIRO_INICIAL;
        for (int k = 0; k < 24; k++)
            gira_com_seta(tecla, &g);
        EXPECT_EQ(g.guinada, GIRO_INICIAL.guinada) << tecla;
        EXPECT_EQ(g.arfagem, GIRO_INICIAL.arfagem) << tecla;
    }
}

// Z: the view zoomed to fit. The keys' dots and the program's path, which at the fixed
// scale span less than half of the clipped rows, then reach across nine tenths of
// their width or height, every key still shown whole with its ring. No number lies
// on a dot: each dot's ring is whole on its four sides, whether zoomed or not.
TEST_F(VistaQuat, AjustadaAsChavesEOCaminho)
{
    grava_caso_3();
    ASSERT_FALSE(HasFatalFailure());
    const int i = (quadro_da_segunda_chave(&play) + g.n - 1) / 2;
    auto caixa = [&](int c, int* l, int* a) {
        int x1 = TELA_L, y1 = TELA_A, x2 = -1, y2 = -1;
        for (int y = VISTA_Y1; y <= VISTA_Y2; y++)
            for (int x = AREA_X1; x <= AREA_X2; x++)
                if (cor(x, y) == c)
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        *l = x2 - x1 + 1;
        *a = y2 - y1 + 1;
    };
    const int largura = AREA_X2 - AREA_X1 + 1, altura = VISTA_Y2 - VISTA_Y1 + 1;
    for (bool ajustada : {false, true}) {
        SCOPED_TRACE(ajustada);
        limpa();
        EXPECT_EQ(desenha_vista_quat(bmp, &play, i, interp::METODO_NENHUM, v, ajustada), 0);
        int l, a;
        caixa(COR_ANIMACAO, &l, &a);
        if (ajustada) {
            EXPECT_TRUE(l > largura * 8 / 10 || a > altura * 8 / 10) << l << " x " << a;
        } else {
            EXPECT_TRUE(l < largura / 2 && a < altura / 2) << l << " x " << a;
        }
        // Each red dot of radius 3, ringed in navy: the ring at 4 pixels on its four sides.
        int aneis = 0;
        for (int y = VISTA_Y1 + 4; y <= VISTA_Y2 - 4; y++)
            for (int x = AREA_X1 + 4; x <= AREA_X2 - 4; x++)
                if (cor(x, y) == COR_EDITOR && cor(x - 1, y) == COR_EDITOR && cor(x + 1, y) == COR_EDITOR &&
                    cor(x, y - 1) == COR_EDITOR && cor(x, y + 1) == COR_EDITOR && cor(x - 3, y) == COR_EDITOR &&
                    cor(x + 3, y) == COR_EDITOR && cor(x, y - 3) == COR_EDITOR && cor(x, y + 3) == COR_EDITOR) {
                    aneis++;
                    EXPECT_EQ(cor(x - 4, y), COR_TELA) << x << ", " << y;
                    EXPECT_EQ(cor(x + 4, y), COR_TELA) << x << ", " << y;
                    EXPECT_EQ(cor(x, y - 4), COR_TELA) << x << ", " << y;
                    EXPECT_EQ(cor(x, y + 4), COR_TELA) << x << ", " << y;
                }
        EXPECT_EQ(aneis, N_CHAVES) << "the three keys' dots, whole";
    }
}

}  // namespace
