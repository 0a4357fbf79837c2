// Tests of study mode's keys: the pacing of the playback (pause, steps, speed), the
// command of each key, and study mode's answers to the keys at the menu and during a
// playback, each in the one form of the session's hooks, with the frame that it drew
// into or asked to be composed again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <allegro.h>

#include "fixtures.h"
#include "app/controle_play.h"
#include "app/estudo/estado_estudo.h"
#include "app/estudo/modo.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/teclas.h"
#include "app/sessao.h"
#include "render/cores.h"
#include "render/medidas.h"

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
        {PLAY_VOLTA, 0},  {PLAY_VOLTA, 0},  {PLAY_AVANCA, 1}, {PLAY_AVANCA, 2}, {PLAY_AVANCA, 3},
        {PLAY_AVANCA, 4}, {PLAY_AVANCA, 4}, {PLAY_VOLTA, 3},  {PLAY_MAIS, 3},   {PLAY_MENOS, 3},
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

// Study mode's record bound to a state of its own, in a session whose play is case 3's
// key poses, with no platform and no screen: a hook only draws into the frame it is
// handed, and one that presented or read a key itself would have neither to do it on.
class TeclasEstudo : public ComEditor {
protected:
    std::unique_ptr<estado_estudo> est = std::make_unique<estado_estudo>();
    std::unique_ptr<sessao> s = std::make_unique<sessao>();
    modo m;
    BITMAP* fundo = nullptr;
    BITMAP* limpo = nullptr;
    BITMAP* rastro = nullptr;

    // Where a key is read: at the menu, or during the playback, paused or not.
    enum onde_tecla {
        NO_MENU,
        PAUSADO,
        TOCANDO
    };

    void SetUp() override
    {
        ComEditor::SetUp();
        fundo = create_bitmap(TELA_L, TELA_A);
        limpo = create_bitmap(AREA_L, AREA_A);
        rastro = create_bitmap(TELA_L, TELA_A);
        ASSERT_TRUE(fundo && limpo && rastro);
        clear_to_color(fundo, COR_TELA);
        rectfill(fundo, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, COR_LIMPO);
        clear_to_color(limpo, COR_LIMPO);
        inicia_estado_estudo(est.get(), nullptr, rastro);
        m = registro_estudo(est.get());
        s->p = nullptr;
        s->m = &m;
        s->fundo = fundo;
        s->limpo = limpo;
        s->nivel = 0;
        s->licao = nullptr;
        s->conjunto = s->ultimo_conjunto = -1;
        comeca_editor(s.get());
        const std::vector<int> teclas = {KEY_A, KEY_A, KEY_A, KEY_A,    KEY_RIGHT, 0, KEY_D, KEY_D,
                                         KEY_D, KEY_D, KEY_W, KEY_W,    KEY_UP,    0, KEY_D, KEY_D,
                                         KEY_D, KEY_D, KEY_X, KEY_LEFT, KEY_LEFT,  0};
        for (int k : teclas)
            passo_editor(&s->editor, k == 0 ? KEY_ENTER : k, s->fundo);
        ASSERT_EQ(s->editor.n_chaves, 3);
        grava_chaves(s.get());
        ASSERT_EQ(est->play.g, &s->play);
    }
    void TearDown() override
    {
        for (BITMAP* b : {fundo, limpo, rastro})
            if (b)
                destroy_bitmap(b);
        ComEditor::TearDown();
    }

    // The frame on screen where the key is read, composed into bmp: the menu's, or
    // frame 50 of the playback.
    void compoe(onde_tecla onde)
    {
        if (onde == NO_MENU)
            m.compoe_menu(s.get(), bmp);
        else
            m.compoe_play(s.get(), bmp, 50, onde == PAUSADO ? FASE_PAUSADA : FASE_TOCANDO);
    }
    resposta_tecla responde(onde_tecla onde, int k)
    {
        return onde == NO_MENU ? m.tecla_menu(s.get(), bmp, k) : m.tecla_play(s.get(), bmp, k, onde == PAUSADO);
    }
};

// A key as readkey gives it: the scancode in the high byte, the character in the low.
constexpr int tecla(int scancode, int caractere = 0)
{
    return scancode << 8 | caractere;
}

// Each key, at the menu, paused and playing, with nothing over the frame, the plot up
// or the view open: whether study mode takes it, what it asks of the playback and of the
// screen, and whether the plot and the view are up after it. The key that takes the
// plot down or closes the view does nothing else, H and Space included; G and V do
// nothing while playing.
TEST_F(TeclasEstudo, RespostaDeCadaTecla)
{
    const int G = tecla(KEY_G, 'g'), V = tecla(KEY_V, 'v'), H = tecla(KEY_H, 'h'), R = tecla(KEY_R, 'r');
    const int ESPACO = tecla(KEY_SPACE, ' '), DIREITA = tecla(KEY_RIGHT), ESQUERDA = tecla(KEY_LEFT);
    const struct {
        const char* o_que;
        onde_tecla onde;
        std::vector<int> antes;  // keys read first, where the key is read
        int k;
        bool tomada;
        comando_play cmd;
        tela_pedida tela;
        bool grafico, vista_q;
    } casos[] = {
        {"G at the menu", NO_MENU, {}, G, true, PLAY_NADA, TELA_APRESENTA, true, false},
        {"H over the plot at the menu", NO_MENU, {G}, H, true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"V over the plot at the menu", NO_MENU, {G}, V, true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"V at the menu", NO_MENU, {}, V, true, PLAY_NADA, TELA_APRESENTA, false, true},
        {"Left in the view at the menu", NO_MENU, {V}, ESQUERDA, true, PLAY_NADA, TELA_APRESENTA, false, true},
        {"R in the view at the menu", NO_MENU, {V}, R, true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"T at the menu", NO_MENU, {}, tecla(KEY_T, 't'), true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"R at the menu", NO_MENU, {}, R, false, PLAY_NADA, TELA_COMO_ESTA, false, false},
        {"H at the menu", NO_MENU, {}, H, false, PLAY_NADA, TELA_COMO_ESTA, false, false},
        {"G paused", PAUSADO, {}, G, true, PLAY_NADA, TELA_RECOMPOE, true, false},
        {"Space over the plot, paused", PAUSADO, {G}, ESPACO, true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"H over the plot, paused", PAUSADO, {G}, H, true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"V paused", PAUSADO, {}, V, true, PLAY_NADA, TELA_APRESENTA, false, true},
        {"Right in the view, paused", PAUSADO, {V}, DIREITA, true, PLAY_NADA, TELA_APRESENTA, false, true},
        {"Space in the view, paused", PAUSADO, {V}, ESPACO, true, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"Space paused", PAUSADO, {}, ESPACO, false, PLAY_PAUSA, TELA_COMO_ESTA, false, false},
        {"Right paused", PAUSADO, {}, DIREITA, false, PLAY_AVANCA, TELA_COMO_ESTA, false, false},
        {"C paused", PAUSADO, {}, tecla(KEY_C, 'c'), false, PLAY_NADA, TELA_RECOMPOE, false, false},
        {"G playing", TOCANDO, {}, G, false, PLAY_NADA, TELA_COMO_ESTA, false, false},
        {"V playing", TOCANDO, {}, V, false, PLAY_NADA, TELA_COMO_ESTA, false, false},
        {"H playing", TOCANDO, {}, H, false, PLAY_NADA, TELA_COMO_ESTA, false, false},
        {"+ playing", TOCANDO, {}, tecla(KEY_EQUALS, '+'), false, PLAY_MAIS, TELA_COMO_ESTA, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.o_que);
        est->grafico = est->vista_q = est->esc_que_fechou = false;
        compoe(c.onde);
        for (int k : c.antes)
            ASSERT_TRUE(responde(c.onde, k).tomada);
        const resposta_tecla r = responde(c.onde, c.k);
        EXPECT_EQ(r.tomada, c.tomada);
        EXPECT_EQ(r.cmd, c.cmd);
        EXPECT_EQ(r.tela, c.tela);
        EXPECT_EQ(est->grafico, c.grafico);
        EXPECT_EQ(est->vista_q, c.vista_q);
    }
}

// S, L and Z, wherever they are read: S steps the panes, 1, 2, 4 and 1 again, at the
// menu and in a playback, paused or not, and the frame is composed again; L steps the
// plot's scale only while the plot is up, which it leaves up, and elsewhere is not
// taken; Z zooms the open view and back, drawn over the frame (with nothing open it is
// the whole-path view's, tested with it).
TEST_F(TeclasEstudo, PaineisEscalaEZoom)
{
    const int S = tecla(KEY_S, 's'), L = tecla(KEY_L, 'l'), Z = tecla(KEY_Z, 'z');
    for (onde_tecla onde : {NO_MENU, PAUSADO, TOCANDO}) {
        SCOPED_TRACE(onde);
        est->grafico = est->vista_q = false;
        est->paineis = 1;
        compoe(onde);
        for (int esperado : {2, 4, 1}) {
            const resposta_tecla r = responde(onde, S);
            EXPECT_EQ(r.tela, TELA_RECOMPOE);
            EXPECT_EQ(r.cmd, PLAY_NADA);
            EXPECT_EQ(est->paineis, esperado);
        }
        const resposta_tecla sem_grafico = responde(onde, L);
        EXPECT_FALSE(sem_grafico.tomada);
        EXPECT_EQ(est->escala, ESCALA_INTEIRA);
        EXPECT_FALSE(est->vista_q_ajustada);
        if (onde == TOCANDO)
            continue;
        ASSERT_TRUE(responde(onde, tecla(KEY_G, 'g')).tomada);
        for (modo_escala esperada : {ESCALA_P95, ESCALA_LOG, ESCALA_INTEIRA}) {
            const resposta_tecla r = responde(onde, L);
            EXPECT_TRUE(r.tomada);
            EXPECT_NE(r.tela, TELA_COMO_ESTA);
            EXPECT_EQ(est->escala, esperada);
            EXPECT_TRUE(est->grafico) << "L took the plot down";
        }
        ASSERT_TRUE(responde(onde, tecla(KEY_X, 'x')).tomada);
        ASSERT_FALSE(est->grafico);
        ASSERT_TRUE(responde(onde, tecla(KEY_V, 'v')).tomada);
        for (bool ajustada : {true, false}) {
            const resposta_tecla r = responde(onde, Z);
            EXPECT_TRUE(r.tomada);
            EXPECT_EQ(r.tela, TELA_APRESENTA);
            EXPECT_EQ(est->vista_q_ajustada, ajustada);
            EXPECT_TRUE(est->vista_q) << "Z closed the view";
        }
        ASSERT_TRUE(responde(onde, tecla(KEY_X, 'x')).tomada);
        EXPECT_FALSE(est->vista_q);
    }
}

// The plot and the view at the menu and over a paused frame: drawn over the frame, above
// the readout and the bar, which stay as they were; and the key that takes them down
// leaves the frame, composed again, the very one from before, pixel for pixel.
TEST_F(TeclasEstudo, OQuadroVoltaComoEra)
{
    const size_t bytes = (size_t)TELA_L * TELA_A;
    std::vector<unsigned char> antes(bytes);
    for (onde_tecla onde : {NO_MENU, PAUSADO})
        for (int abre : {tecla(KEY_G, 'g'), tecla(KEY_V, 'v')}) {
            SCOPED_TRACE(std::to_string(onde) + ", " + std::to_string(abre >> 8));
            est->grafico = est->vista_q = false;
            compoe(onde);
            std::memcpy(antes.data(), bmp->line[0], bytes);
            if (responde(onde, abre).tela == TELA_RECOMPOE)
                compoe(onde);
            const size_t abaixo = (size_t)PAINEL_Y1 * TELA_L;
            EXPECT_NE(std::memcmp(antes.data(), bmp->line[0], abaixo), 0) << "nothing drawn";
            EXPECT_EQ(std::memcmp(antes.data() + abaixo, bmp->line[0] + abaixo, bytes - abaixo), 0)
                << "the readout and the bar changed";
            ASSERT_EQ(responde(onde, tecla(KEY_SPACE, ' ')).tela, TELA_RECOMPOE);
            compoe(onde);
            EXPECT_EQ(std::memcmp(antes.data(), bmp->line[0], bytes), 0);
        }

    // The line that P wrote at the menu stays under the plot, and goes with the key that
    // takes the plot down.
    const size_t abaixo = (size_t)PAINEL_Y1 * TELA_L;
    std::snprintf(est->play.aviso, sizeof est->play.aviso, "%s", "conjunto 9");
    est->grafico = est->vista_q = false;
    compoe(NO_MENU);
    std::memcpy(antes.data(), bmp->line[0], bytes);
    ASSERT_EQ(responde(NO_MENU, tecla(KEY_G, 'g')).tela, TELA_APRESENTA);
    EXPECT_EQ(std::memcmp(antes.data() + abaixo, bmp->line[0] + abaixo, bytes - abaixo), 0);
    ASSERT_EQ(responde(NO_MENU, tecla(KEY_SPACE, ' ')).tela, TELA_RECOMPOE);
    compoe(NO_MENU);
    EXPECT_NE(std::memcmp(antes.data() + abaixo, bmp->line[0] + abaixo, bytes - abaixo), 0);
    EXPECT_STREQ(est->play.aviso, "");
}

// The Escape that takes the plot down or closes the view at the menu holds the menu's
// own Escape until it is lifted, and only then does a press leave; with the plot or
// the view up, Escape down never leaves.
TEST_F(TeclasEstudo, OEscapeQueFechaNaoSaiDoMenu)
{
    for (int abre : {tecla(KEY_G, 'g'), tecla(KEY_V, 'v')}) {
        SCOPED_TRACE(abre >> 8);
        est->grafico = est->vista_q = est->esc_que_fechou = false;
        compoe(NO_MENU);
        EXPECT_FALSE(m.retem_escape(s.get(), true));
        ASSERT_TRUE(responde(NO_MENU, abre).tomada);
        EXPECT_TRUE(m.retem_escape(s.get(), true));
        ASSERT_TRUE(responde(NO_MENU, tecla(KEY_ESC, 27)).tomada);
        EXPECT_TRUE(m.retem_escape(s.get(), true)) << "still the Escape that closed";
        EXPECT_FALSE(m.retem_escape(s.get(), false));
        EXPECT_FALSE(m.retem_escape(s.get(), true)) << "a new press";
    }
    // Another key closes: Escape down next is a press of its own.
    ASSERT_TRUE(responde(NO_MENU, tecla(KEY_G, 'g')).tomada);
    ASSERT_TRUE(responde(NO_MENU, tecla(KEY_SPACE, ' ')).tomada);
    EXPECT_FALSE(m.retem_escape(s.get(), true));
}

}  // namespace
