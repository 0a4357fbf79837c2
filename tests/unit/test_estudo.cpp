// Tests of study mode without a screen: the player's report of each frame, the pacing
// of the playback (pause, steps, speed), the frames composed for an index, the panel
// under the letter, the readout's strings, the speed plot's scale, curves, marker and
// cursor, and the bar's tick at the second key pose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "em_lingua.h"
#include "fixtures.h"
#include "app/controle_play.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/grafico.h"
#include "app/estudo/leitura.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/teclas.h"
#include "app/gravacao.h"
#include "app/sessao.h"
#include "app/bitmaps_programa.h"
#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "render/pose.h"
#include "render/projecao.h"

namespace {

// Three key poses through the editor's keys; 0 stands for Enter.
class Estudo : public ComEditor {
protected:
    estado_reproducao r;
    gravacao g;
    play_estudo play;

    void grava(const std::vector<int>& ks)
    {
        tres_chaves(ks, &r);
        if (!HasFatalFailure()) {
            ::grava(&r, &g);
            prepara_play_estudo(&g, r.ori_chave, &play);
        }
    }
    void grava_caso_3()
    {
        grava({KEY_A, KEY_A, KEY_A, KEY_A, KEY_RIGHT, 0, KEY_D, KEY_D, KEY_D, KEY_D, KEY_W, KEY_W, KEY_UP, 0,
               KEY_D, KEY_D, KEY_D, KEY_D, KEY_X, KEY_LEFT, KEY_LEFT, 0});
    }
};

bool iguais(ponto a, ponto b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool iguais(quat a, quat b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the readout shows of a frame is what made it: the weight the player reports
// turns the key orientations into the frame's very orientation, by the case's own
// interpolation, and the path parameter gives its position, bit for bit; a weight worked
// out again apart from the player (H for G) does not. The final frame of cases 1 and 2
// comes last, at weight 1 and the end of the run.
TEST_F(Estudo, OQueOPlayerRelataFazOQuadro)
{
    struct {
        const char* o_que;
        std::initializer_list<int> teclas;
        int caso, n;
    } casos[] = {
        {"caso 3", {KEY_D, KEY_D, 0, KEY_RIGHT, KEY_W, KEY_W, 0, KEY_UP, KEY_A, KEY_X, 0}, CASO_3, 101},
        {"caso 1", {0, KEY_D, 0, KEY_D, KEY_RIGHT, 0}, CASO_1, 102},
        {"caso 2", {0, KEY_D, KEY_UP, 0, KEY_D, 0}, CASO_2, 102},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.o_que);
        reinicia_editor(&e);
        grava(c.teclas);
        EXPECT_EQ(g.caso, c.caso);
        ASSERT_EQ(g.n, c.n);
        EXPECT_EQ(g.n_laco, 101);
        const quat* q = r.ori_chave;
        for (int i = 0; i < g.n_laco; i++) {
            const quadro_gravado& f = g.q[i];
            quat ori = c.caso == CASO_3 ? interp::calc_orientacao(f.peso)
                                        : c.caso == CASO_1 ? interp::slerp(q[1], q[2], f.peso)
                                                           : interp::slerp(q[0], q[1], f.peso);
            EXPECT_TRUE(iguais(ori, f.ori)) << i;
            EXPECT_TRUE(iguais(interp::calc_ponto(f.s), f.pos)) << i;
            EXPECT_EQ(f.barra, i);
        }
        const quadro_gravado& ultimo = g.q[g.n - 1];
        if (c.caso != CASO_3) {
            EXPECT_EQ(ultimo.tipo, QUADRO_FINAL);
            EXPECT_EQ(ultimo.peso, 1.0f);
            EXPECT_EQ(play.u[g.n - 1], 1.0f);
        }
        // The run's fraction: 0 at the first frame, the last loop frame's t of
        // 0.99999934 short of 1 in case 3.
        EXPECT_EQ(play.u[0], 0.0f);
        EXPECT_NEAR(play.u[g.n - 1], 1.0f, 1e-6);
        // The common method starts at the first key orientation.
        EXPECT_TRUE(iguais(play.metodo[interp::METODO_SLERP][0], e.ori_chave[0]));
    }
}

// Runs a controller from clock 0 with a command at some calls, in 1 ms steps of the
// clock, and returns the frame on screen after each call.
std::vector<int> roda(controle_play* c, const std::vector<std::pair<long long, comando_play>>& comandos,
                      long long ate)
{
    std::vector<int> vistos;
    size_t k = 0;
    for (long long t = 0; t <= ate && !c->fim; t += 1000) {
        comando_play cmd = PLAY_NADA;
        if (k < comandos.size() && comandos[k].first <= t)
            cmd = comandos[k++].second;
        passo_controle(c, cmd, t);
        vistos.push_back(c->indice);
    }
    return vistos;
}

// At one time a frame lasts 30 ms: frame k is on screen from 30k ms, and the play ends
// once the last one has had its 30 ms.
TEST(ControlePlay, UmaVezTrintaMilissegundos)
{
    controle_play c = inicia_controle(101, 0, 0);
    std::vector<int> v = roda(&c, {}, 10000000);
    ASSERT_TRUE(c.fim);
    for (size_t ms = 0; ms + 1 < v.size(); ms++)
        ASSERT_EQ(v[ms], (int)ms / 30) << ms;
    EXPECT_EQ(v.size(), 101u * 30 + 1);
}

// A paused playback stays on its frame however long the clock runs; Right and Left move
// it one frame, not past either end; R starts it again from frame 0, playing; Space
// resumes it, and the frame on screen gets a whole period.
TEST(ControlePlay, PausaEPassos)
{
    controle_play c = inicia_controle(5, 0, 0);
    EXPECT_TRUE(passo_controle(&c, PLAY_NADA, 30000));
    EXPECT_FALSE(passo_controle(&c, PLAY_PAUSA, 40000));
    for (long long t = 40000; t < 100000000; t += 7000000)
        EXPECT_FALSE(passo_controle(&c, PLAY_NADA, t));
    EXPECT_EQ(c.indice, 1);

    const struct {
        comando_play cmd;
        int indice;
    } passos[] = {
        {PLAY_VOLTA, 0}, {PLAY_VOLTA, 0}, {PLAY_AVANCA, 1}, {PLAY_AVANCA, 2}, {PLAY_AVANCA, 3},
        {PLAY_AVANCA, 4}, {PLAY_AVANCA, 4}, {PLAY_VOLTA, 3}, {PLAY_MAIS, 3}, {PLAY_MENOS, 3},
    };
    for (const auto& p : passos) {
        passo_controle(&c, p.cmd, 200000000);
        EXPECT_EQ(c.indice, p.indice);
        EXPECT_TRUE(c.pausado);
        EXPECT_FALSE(c.fim);
    }

    passo_controle(&c, PLAY_PAUSA, 300000000);
    EXPECT_FALSE(c.pausado);
    EXPECT_FALSE(passo_controle(&c, PLAY_NADA, 300000000 + 29999));
    EXPECT_TRUE(passo_controle(&c, PLAY_NADA, 300000000 + 30000));
    EXPECT_EQ(c.indice, 4);

    // Playing, the steps do nothing; R starts again from frame 0, paused or playing,
    // and frame 0 gets its whole period.
    controle_play d = inicia_controle(5, 0, 0);
    for (comando_play cmd : {PLAY_AVANCA, PLAY_VOLTA})
        EXPECT_FALSE(passo_controle(&d, cmd, 1000));
    for (bool pausar : {false, true}) {
        passo_controle(&d, PLAY_NADA, 30000);
        passo_controle(&d, PLAY_NADA, 60000);
        ASSERT_EQ(d.indice, 2);
        if (pausar)
            passo_controle(&d, PLAY_PAUSA, 61000);
        EXPECT_TRUE(passo_controle(&d, PLAY_REINICIA, 62000));
        EXPECT_EQ(d.indice, 0);
        EXPECT_FALSE(d.pausado);
        EXPECT_FALSE(passo_controle(&d, PLAY_NADA, 91999));
        EXPECT_TRUE(passo_controle(&d, PLAY_NADA, 92000));
        d = inicia_controle(5, 0, 0);
    }
}

// A speed key never holds the frame on screen back: after it the next frame comes
// within one period of the new speed, at a limit too, where the speed stays. At a
// quarter speed, 50 presses of - 40 ms apart (the display's repeat of a held key) let
// the 17 frames due in those 2.08 s through; the deadline moved at every press let one.
TEST(ControlePlay, VelocidadeNuncaSeguraOQuadro)
{
    controle_play c = inicia_controle(101, NIVEL_MINIMO, 0);
    long long t = 0;
    for (int k = 0; k < 50; k++, t += 40000)
        passo_controle(&c, PLAY_MENOS, t);
    passo_controle(&c, PLAY_NADA, t);
    EXPECT_EQ(c.nivel, NIVEL_MINIMO);
    EXPECT_EQ(c.indice, (int)(t / periodo_us(NIVEL_MINIMO))) << "at " << t << " us";

    // Random presses of + and -, 1 to 60 ms apart, from every speed: a press never puts
    // the deadline of the frame on screen later, and leaves it within one period of the
    // new speed.
    std::mt19937 aleatorio(7);
    for (int rodada = 0; rodada < 200; rodada++) {
        controle_play d = inicia_controle(101, NIVEL_MINIMO + rodada % 5, 0);
        long long agora = 0;
        while (!d.fim) {
            agora += 1000 + aleatorio() % 60000;
            // The frames due before the press, one a call, as the loop shows them.
            while (!d.fim && d.prazo <= agora)
                passo_controle(&d, PLAY_NADA, d.prazo);
            if (d.fim)
                break;
            const long long antes = d.prazo;
            passo_controle(&d, aleatorio() % 2 ? PLAY_MAIS : PLAY_MENOS, agora);
            ASSERT_LE(d.prazo, antes) << "rodada " << rodada << ", " << agora << " us";
            ASSERT_LE(d.prazo, agora + periodo_us(d.nivel)) << "rodada " << rodada;
        }
    }
}

// Speed changes at random moments, and a clock read late at random: every frame index
// is shown once, in order, none skipped or repeated; the speed stays within 1/4x..4x.
TEST(ControlePlay, VelocidadeNaoPulaNemRepete)
{
    std::mt19937 aleatorio(2024);
    for (int rodada = 0; rodada < 50; rodada++) {
        controle_play c = inicia_controle(101, 0, 0);
        std::vector<int> vistos = {c.indice};
        long long t = 0;
        while (!c.fim) {
            t += 500 + aleatorio() % 40000;
            comando_play cmd = PLAY_NADA;
            switch (aleatorio() % 6) {
            case 0: cmd = PLAY_MAIS; break;
            case 1: cmd = PLAY_MENOS; break;
            default: break;
            }
            if (passo_controle(&c, cmd, t))
                vistos.push_back(c.indice);
            ASSERT_GE(c.nivel, NIVEL_MINIMO);
            ASSERT_LE(c.nivel, NIVEL_MAXIMO);
            ASSERT_LT(t, 1000000000LL);
        }
        ASSERT_EQ(vistos.size(), 101u);
        for (int i = 0; i < 101; i++)
            ASSERT_EQ(vistos[i], i) << "rodada " << rodada;
    }
    EXPECT_EQ(periodo_us(NIVEL_MINIMO), 120000);
    EXPECT_EQ(periodo_us(-1), 60000);
    EXPECT_EQ(periodo_us(1), 15000);
    EXPECT_EQ(periodo_us(NIVEL_MAXIMO), 7500);
}

// The keys: Space, the arrows, R, both minus keys, the keypad's plus and the main
// keyboard's, known by its character.
TEST(ControlePlay, Teclas)
{
    EXPECT_EQ(comando_da_tecla(KEY_SPACE, ' '), PLAY_PAUSA);
    EXPECT_EQ(comando_da_tecla(KEY_RIGHT, 0), PLAY_AVANCA);
    EXPECT_EQ(comando_da_tecla(KEY_LEFT, 0), PLAY_VOLTA);
    EXPECT_EQ(comando_da_tecla(KEY_PLUS_PAD, '+'), PLAY_MAIS);
    EXPECT_EQ(comando_da_tecla(KEY_EQUALS, '+'), PLAY_MAIS);
    EXPECT_EQ(comando_da_tecla(KEY_EQUALS, '='), PLAY_NADA);
    EXPECT_EQ(comando_da_tecla(KEY_MINUS, '-'), PLAY_MENOS);
    EXPECT_EQ(comando_da_tecla(KEY_MINUS_PAD, '-'), PLAY_MENOS);
    EXPECT_EQ(comando_da_tecla(KEY_R, 'r'), PLAY_REINICIA);
    EXPECT_EQ(comando_da_tecla(KEY_T, 't'), PLAY_NADA);
}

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
    for (vista_estudo v : {vista_estudo{true, interp::METODO_SLERP}, vista_estudo{true, interp::METODO_NENHUM}, vista_estudo{false, interp::METODO_SLERP}}) {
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

std::string texto_de(void (*f)(char*, int, quat), quat q)
{
    char s[TAM_LINHA];
    f(s, sizeof s, q);
    return s;
}

// Poses and the readout they give: positions with two decimals, quaternions with four,
// the turn in degrees about its unit axis, q and -q as the two ways round, no sign on a
// value that prints as zero.
TEST(Leitura, TabelaDePoses)
{
    const float c = (float)std::cos(M_PI / 8), s = (float)std::sin(M_PI / 8);
    struct {
        quat q;
        const char* quaternio;
        const char* giro;
    } casos[] = {
        {{1, 0, 0, 0}, "(1.0000, 0.0000, 0.0000, 0.0000)", "0.0° (nenhum giro)"},
        {{c, 0, 0, s}, "(0.9239, 0.0000, 0.0000, 0.3827)", "45.0° em torno de (0.000, 0.000, 1.000)"},
        {{-c, 0, 0, -s}, "(-0.9239, 0.0000, 0.0000, -0.3827)", "315.0° em torno de (0.000, 0.000, -1.000)"},
        {{0, 0, 1, 0}, "(0.0000, 0.0000, 1.0000, 0.0000)", "180.0° em torno de (0.000, 1.000, 0.000)"},
        {{0.5f, 0.5f, -0.5f, 0.5f}, "(0.5000, 0.5000, -0.5000, 0.5000)", "120.0° em torno de (0.577, -0.577, 0.577)"},
        {{1, -0.00001f, 0, -2e-8f}, "(1.0000, 0.0000, 0.0000, 0.0000)", "0.0° em torno de (-1.000, 0.000, -0.002)"},
        // 24 steps about one axis in the editor, and the end of a playback there: one
        // convention, 0 to 360 degrees, with or without rounding left in the vector part.
        {{-1, 0, 0, 0}, "(-1.0000, 0.0000, 0.0000, 0.0000)", "360.0° (uma volta inteira)"},
        {{-1, 0, 0, 2e-7f}, "(-1.0000, 0.0000, 0.0000, 0.0000)", "360.0° (uma volta inteira)"},
        {{-1, 0, 0, 3e-6f}, "(-1.0000, 0.0000, 0.0000, 0.0000)", "360.0° em torno de (0.000, 0.000, 1.000)"},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(texto_de(texto_quat, k.q), k.quaternio);
        EXPECT_EQ(texto_de(texto_giro, k.q), k.giro);
    }
    char p[TAM_LINHA];
    texto_posicao(p, sizeof p, {-4.8f, 0.6f * 3, -0.001f});
    EXPECT_STREQ(p, "(-4.80, 1.80, 0.00)");
}

// The editor's readout after two keys moved and one capture; a playback frame's
// heading, method and parameter; the common method's line when it is shown.
TEST_F(Estudo, LeituraDoEditorEDaReproducao)
{
    passo_editor(&e, KEY_D, bmp);
    passo_editor(&e, KEY_RIGHT, bmp);
    passo_editor(&e, KEY_ENTER, bmp);
    passo_editor(&e, KEY_W, bmp);
    leitura l = leitura_editor(&e);
    const char* esperado[] = {
        "Editor: pose atual",
        "  posição (x, y, z) = (0.00, 0.60, 0.60)",
        "  quatérnio (w, x, y, z) = (0.9914, 0.0000, 0.0000, 0.1305)",
        "  = giro de 15.0° em torno de (0.000, 0.000, 1.000)",
        "chave 1  (0.00, 0.60, 0.00)  q (0.9914, 0.0000, 0.0000, 0.1305)",
        "chave 2  (Enter grava a pose atual)",
        "chave 3                                 H: ajuda   F4 nela: modo de estudo",
    };
    for (int k = 0; k < LINHAS_LEITURA; k++)
        EXPECT_EQ(std::string(l.l[k].texto), esperado[k]) << k;
    EXPECT_EQ(l.l[0].tipo, LINHA_TITULO);
    EXPECT_EQ(l.l[4].tipo, LINHA_TEXTO);
    EXPECT_EQ(l.l[5].tipo, LINHA_NOTA);

    reinicia_editor(&e);
    grava_caso_3();
    l = leitura_play(&play, 50, interp::METODO_NENHUM, 0, FASE_PAUSADA);
    EXPECT_STREQ(l.l[0].texto, "Quadro 50 de 0 a 100   t = 0.5000   1x   em pausa");
    EXPECT_STREQ(l.l[1].texto, "caso 3: o círculo de quatérnios pelas três orientações-chave");
    char g3[64];
    std::snprintf(g3, sizeof g3, "  ângulo no círculo g(t) = %.4f rad", g.q[50].peso);
    EXPECT_STREQ(l.l[2].texto, g3);
    EXPECT_EQ(l.l[6].tipo, LINHA_NOTA);
    l = leitura_play(&play, 100, interp::METODO_SLERP, 2, FASE_TOCANDO);
    EXPECT_STREQ(l.l[0].texto, "Quadro 100 de 0 a 100   t = 1.0000   4x");
    EXPECT_EQ(l.l[6].tipo, LINHA_COMUM);
    EXPECT_EQ(std::string(l.l[6].texto).rfind("slerp: (", 0), 0u) << l.l[6].texto;
    EXPECT_NE(std::string(l.l[6].texto).find("diferença: "), std::string::npos) << l.l[6].texto;

    // The hint names the keys of the phase: the playback's, then the menu's, where
    // Space does nothing (H for the help is on the screen's top band).
    const std::string tocando = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_TOCANDO).l[6].texto;
    const std::string no_menu = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_MENU).l[6].texto;
    EXPECT_NE(tocando.find("espaço: pausa"), std::string::npos) << tocando;
    for (const char* k : {"R: ", "G: ", "P: ", "Esc"})
        EXPECT_NE(no_menu.find(k), std::string::npos) << no_menu;
    EXPECT_EQ(no_menu.find("espaço"), std::string::npos) << no_menu;

    // Case 1: the slerp weight H(t) on the circle through the key positions; the final
    // frame at the third key pose.
    reinicia_editor(&e);
    grava({0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0});
    ASSERT_FALSE(play.reta);
    l = leitura_play(&play, 0, interp::METODO_NENHUM, -2, FASE_TOCANDO);
    std::string inicio = l.l[0].texto;
    EXPECT_EQ(inicio.rfind("Quadro 0 de 0 a 99   t = ", 0), 0u) << inicio;
    EXPECT_NE(inicio.find(" rad no caminho   1/4x"), std::string::npos) << inicio;
    EXPECT_STREQ(l.l[2].texto, "  peso do slerp H(t) = 0.0000, da 2ª à 3ª orientação");
    l = leitura_play(&play, g.n - 1, interp::METODO_NENHUM, 0, FASE_MENU);
    EXPECT_STREQ(l.l[0].texto, "Quadro final, após o 99: a terceira pose-chave   1x   fim");

    // On a straight path t is the fraction of the segment, no angle: key positions on
    // one line, the first orientation held.
    reinicia_editor(&e);
    grava({0, KEY_D, 0, KEY_D, KEY_RIGHT, 0});
    ASSERT_TRUE(play.reta);
    l = leitura_play(&play, 8, interp::METODO_NENHUM, 0, FASE_TOCANDO);
    EXPECT_STREQ(l.l[0].texto, "Quadro 8 de 0 a 100   t = 0.0800 do segmento   1x");
    // A key at 90 degrees of pitch: the Euler method's line says its angles are not
    // unique there; the other methods' lines do not.
    reinicia_editor(&e);
    grava({0, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, 0, KEY_D, KEY_D, KEY_RIGHT, 0});
    for (int i : {10, 60}) {
        EXPECT_NE(std::string(leitura_play(&play, i, interp::METODO_EULER, 0, FASE_TOCANDO).l[6].texto).find("gimbal"),
                  std::string::npos);
        EXPECT_EQ(std::string(leitura_play(&play, i, interp::METODO_SQUAD, 0, FASE_TOCANDO).l[6].texto).find("gimbal"),
                  std::string::npos);
    }
    // Every line fits the 78 characters of the work area.
    for (int i : {0, 50, 101})
        for (int m = interp::METODO_NENHUM; m < interp::NUMERO_DE_METODOS; m++)
            for (fase_play f : {FASE_TOCANDO, FASE_PAUSADA, FASE_MENU}) {
                l = leitura_play(&play, i, (interp::metodo_comparacao)m, -2, f);
                for (const linha_leitura& k : l.l)
                    EXPECT_LE(text_length(font, k.texto), AREA_L - 12) << k.texto;
            }
}

// In English every line of the readout is whole within the panel's 77 columns, which
// corta_texto leaves as it is, and English, without a Portuguese word or accented
// letter: the editor before each capture, with the pose moved and turned; frames of
// cases 1 (on the circle and on the straight path), 2 and 3 and the final frame, with
// each common method or none, in each phase, at the slowest speed, whose name is the
// longest, and with a saved set's name after the heading; the Euler line with its
// gimbal note at a key of 90 degrees of pitch.
TEST_F(Estudo, LeituraEmInglesCabe)
{
    EmLingua en("en");
    const char* const portugues[] = {"Quadro", "chave", "atual", "caso", "peso", "giro",  "grava",
                                     "pausa",  "fim",   "ajuda", "rastro", "repete", "diferen"};
    auto confere = [&](const leitura& l, const std::string& onde) {
        for (const linha_leitura& k : l.l) {
            const std::string s = k.texto;
            char cortada[TAM_LINHA];
            corta_texto(cortada, sizeof cortada, k.texto, COLUNAS_LEITURA);
            EXPECT_EQ(std::string(cortada), s) << onde;
            for (const char* p : portugues)
                EXPECT_EQ(s.find(p), std::string::npos) << onde << ": " << s;
            std::string sem_grau = s;
            for (size_t g = sem_grau.find("°"); g != std::string::npos; g = sem_grau.find("°"))
                sem_grau.erase(g, std::strlen("°"));
            for (unsigned char c : sem_grau)
                EXPECT_LT(c, 0x80) << onde << ": " << s;
        }
    };

    passo_editor(&e, KEY_A, bmp);
    passo_editor(&e, KEY_X, bmp);
    passo_editor(&e, KEY_LEFT, bmp);
    passo_editor(&e, KEY_UP, bmp);
    for (int chaves = 0; chaves < 3; chaves++) {
        if (chaves > 0)
            passo_editor(&e, KEY_ENTER, bmp);
        leitura l = leitura_editor(&e);
        confere(l, "editor, " + std::to_string(chaves) + " keys");
        for (int k = 4; k < LINHAS_LEITURA; k++)
            EXPECT_EQ(std::string(l.l[k].texto).rfind("key " + std::to_string(k - 3), 0), 0u) << l.l[k].texto;
    }

    const struct {
        std::vector<int> teclas;  // empty: case 3's poses
        int caso;
        bool reta;
    } plays[] = {
        {{}, CASO_3, false},
        {{0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0}, CASO_1, false},
        {{0, KEY_D, 0, KEY_D, KEY_RIGHT, 0}, CASO_1, true},
        {{KEY_RIGHT, 0, KEY_LEFT, KEY_D, KEY_W, 0, KEY_D, KEY_X, 0}, CASO_2, false},
    };
    for (const auto& c : plays) {
        reinicia_editor(&e);
        if (c.teclas.empty())
            grava_caso_3();
        else
            grava(c.teclas);
        ASSERT_EQ(g.caso, c.caso);
        ASSERT_EQ(play.reta, c.reta);
        for (bool com_conjunto : {false, true}) {
            std::snprintf(play.conjunto, sizeof play.conjunto, "%s",
                          com_conjunto ? "12/12: set 12, 2026-12-31 15:47" : "");
            for (int i : {0, g.n_laco / 2, g.n - 1})
                for (int m = interp::METODO_NENHUM; m < interp::NUMERO_DE_METODOS; m++)
                    for (fase_play f : {FASE_TOCANDO, FASE_PAUSADA, FASE_MENU}) {
                        leitura l = leitura_play(&play, i, (interp::metodo_comparacao)m, NIVEL_MINIMO, f);
                        const std::string onde = "case " + std::to_string(c.caso) + ", frame " + std::to_string(i);
                        confere(l, onde);
                        const std::string titulo = l.l[0].texto;
                        EXPECT_TRUE(titulo.rfind("Frame ", 0) == 0 || titulo.rfind("Final frame", 0) == 0) << titulo;
                    }
        }
    }

    reinicia_editor(&e);
    grava({0, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, 0, KEY_D, KEY_D, KEY_RIGHT, 0});
    leitura l = leitura_play(&play, 10, interp::METODO_EULER, NIVEL_MINIMO, FASE_PAUSADA);
    confere(l, "euler at a pitch of 90 degrees");
    const std::string euler = l.l[6].texto;
    EXPECT_EQ(euler.rfind("euler: (", 0), 0u) << euler;
    EXPECT_NE(euler.find("  gimbal"), std::string::npos) << euler;
}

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
    for (auto [tecla, vezes] : std::initializer_list<std::pair<int, int>>{
             {KEY_A, 8}, {KEY_RIGHT, 3}, {0, 1}, {KEY_D, 8}, {KEY_W, 6}, {KEY_UP, 2}, {0, 1},
             {KEY_D, 8}, {KEY_X, 8}, {KEY_LEFT, 2}, {0, 1}})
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
        if (i == k)
            EXPECT_GT(conta_na_coluna(bmp, com[0], COR_EDITOR), 0) << "the key marker's dashes show with it";
    }

    reinicia_editor(&e);
    grava({0, KEY_D, 0, KEY_D, KEY_RIGHT, 0});
    ASSERT_EQ(g.q[g.n - 1].tipo, QUADRO_FINAL);
    EXPECT_EQ(coluna_do_quadro(&play, g.n - 1), coluna_do_quadro(&play, g.n_laco - 1));
    EXPECT_EQ(coluna_do_quadro(&play, g.n_laco - 1), eixo + 5 * (g.n_laco - 1));
}

// Study mode's bar carries a tick, over it, at the column where the bar ends in the
// frame that shows the second key pose, in every frame of the play; the default mode's
// frame of the same play is its background and its bar, with no tick and nothing else
// under the work area.
TEST_F(Estudo, MarcaDaSegundaChaveNaBarra)
{
    BITMAP* fundo = create_bitmap(TELA_L, TELA_A);
    camada_rastro camada = {create_bitmap(TELA_L, TELA_A), -2};
    ASSERT_TRUE(fundo && camada.b);
    // A background unlike the blank work area under it, as the screen picture's is.
    clear_to_color(fundo, COR_TELA);
    rectfill(fundo, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, COR_LIMPO);
    struct {
        const char* o_que;
        std::initializer_list<int> teclas;
    } casos[] = {
        {"caso 3", {KEY_A, KEY_A, KEY_A, KEY_A, KEY_RIGHT, 0, KEY_D, KEY_D, KEY_D, KEY_D, KEY_W, KEY_W, KEY_UP, 0,
                    KEY_D, KEY_D, KEY_D, KEY_D, KEY_X, KEY_LEFT, KEY_LEFT, 0}},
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
                const bool barra = q.tipo == QUADRO_LACO && y >= BARRA_Y1 && y <= BARRA_Y2 && x >= BARRA_X
                                   && x <= BARRA_X + 2 * q.barra;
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
