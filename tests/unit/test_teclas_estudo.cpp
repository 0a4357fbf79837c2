// Tests of study mode's playback keys: the pacing of the playback (pause, steps, speed)
// and the command of each key.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include <allegro.h>

#include "app/controle_play.h"
#include "app/estudo/teclas.h"

namespace {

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

}  // namespace
