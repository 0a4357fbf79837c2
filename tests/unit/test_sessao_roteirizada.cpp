// Tests of the session's loops run on a platform of the test's own, with no display: a
// script of keys, a clock that moves only when a loop waits, and the frames presented
// counted with the clock's reading at each, so that the loops are seen to need nothing
// of the machine but the platform's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "fixtures.h"
#include "app/bitmaps_programa.h"
#include "app/gravacao.h"
#include "app/plataforma/plataforma.h"
#include "app/sessao.h"
#include "render/cores.h"
#include "render/medidas.h"

namespace {

// The scripted platform's state: the keys still to be pressed, the clock, and what was
// presented.
struct roteiro {
    std::deque<int> teclas;               // readkey values, read one at a time
    long long agora_us = 0;               // the clock, moved only by the waits
    bool fechar = false;                  // the close request
    std::vector<long long> apresentados;  // the clock at each frame presented
    // How late a playback's wait for its deadline wakes, given the frames presented so
    // far: a busy machine, or a program stopped and continued; none when null.
    long long (*atraso_us)(size_t apresentados) = nullptr;
};
roteiro R;

constexpr long long US_POR_TICK = 1000000 / RITMO_HZ;

long long ticks()
{
    return R.agora_us / US_POR_TICK;
}
long long agora_us()
{
    return R.agora_us;
}
void espera_tick_ou_tecla()
{
    if (R.teclas.empty())
        R.agora_us = (ticks() + 1) * US_POR_TICK;
}
// A loop with nothing to do until a key, and none left in the script: the user then
// closes the window, at the wait's bound.
void espera_tecla(long long tick)
{
    if (!R.teclas.empty())
        return;
    R.agora_us = std::max(R.agora_us, tick * US_POR_TICK);
    R.fechar = true;
}
bool espera_tecla_ate_us(long long prazo_us)
{
    if (!R.teclas.empty())
        return true;
    R.agora_us = std::max(R.agora_us, prazo_us) + (R.atraso_us ? R.atraso_us(R.apresentados.size()) : 0);
    return false;
}
int le_tecla()
{
    if (R.teclas.empty())
        return 0;
    const int k = R.teclas.front();
    R.teclas.pop_front();
    return k;
}
bool tem_tecla()
{
    return !R.teclas.empty();
}
bool abaixada(int)
{
    return false;
}
void esvazia_teclas()
{
    R.teclas.clear();
}
bool fechar_pedido()
{
    return R.fechar;
}
void apresenta(BITMAP*)
{
    R.apresentados.push_back(R.agora_us);
}
void apresenta_parte(BITMAP* quadro, int, int, int, int)
{
    apresenta(quadro);
}

const plataforma ROTEIRO = {
    ticks,    agora_us,       espera_tick_ou_tecla, espera_tecla, espera_tecla_ate_us, le_tecla, tem_tecla,
    abaixada, esvazia_teclas, fechar_pedido,        apresenta,    apresenta_parte,     nullptr,  nullptr,
    nullptr};

// Three key poses typed into the editor, 0 for Enter, with three orientations: case 3,
// 101 frames and no final frame.
const std::vector<int> POSES = {0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0};
// The editor's frames: at its start and after each key.
constexpr size_t EDITOR = 1 + 8;

class Roteirizada : public ComEditor {
protected:
    gravacao g;

    // The default mode's session on the scripted platform, POSES typed, each playback
    // wait woken as late as `atraso` says; the clock at each frame presented from the
    // playback's first frame on.
    std::vector<long long> sessao_com(long long (*atraso)(size_t))
    {
        estado_reproducao r;
        tres_chaves(POSES, &r);
        grava(&r, &g);

        BITMAP* fundo = create_bitmap(TELA_L, TELA_A);
        BITMAP* limpo = create_bitmap(AREA_L, AREA_A);
        temp = create_bitmap(TELA_L, TELA_A);
        EXPECT_TRUE(fundo && limpo && temp);
        clear_to_color(fundo, COR_TELA);
        clear_to_color(limpo, COR_LIMPO);
        R = roteiro{};
        R.atraso_us = atraso;
        for (int k : POSES)
            R.teclas.push_back(k == 0 ? KEY_ENTER << 8 | '\r' : k << 8);
        roda_sessao(&ROTEIRO, &MODO_PADRAO, fundo, limpo, nullptr, -1, "", "");
        for (BITMAP* b : {fundo, limpo, temp})
            destroy_bitmap(b);
        temp = nullptr;
        EXPECT_TRUE(R.fechar);
        EXPECT_GE(R.apresentados.size(), EDITOR);
        return std::vector<long long>(R.apresentados.begin() + std::min(EDITOR, R.apresentados.size()),
                                      R.apresentados.end());
    }
};

// The default mode's session, typed three key poses: the editor's frame at its start and
// after each key, then every frame of the playback once, each a frame's 30 ms after the
// one before, and the menu's frame once the last has had its time; then the close
// request, met idle at the menu, ends the session.
TEST_F(Roteirizada, ASessaoRodaEmOutraPlataforma)
{
    const std::vector<long long> v = sessao_com(nullptr);
    ASSERT_EQ(v.size(), (size_t)g.n + 1);
    for (int i = 0; i <= g.n; i++)
        EXPECT_EQ(v[i] - v[0], i * QUADRO_US) << "frame " << i;
}

// The playback keeps to the grid of its start, 30 ms a frame, whatever its waits take.
// On a busy machine where every wait wakes 7 ms late, every frame is 7 ms late and the
// playback ends 7 ms after its 3.03 s, not 101 x 7 ms later; a single wait woken 20 ms
// late makes one frame late and the next one early, on the grid again.
TEST_F(Roteirizada, OAtrasoNaoSeAcumula)
{
    struct {
        const char* o_que;
        long long (*atraso)(size_t);
        long long (*esperado)(int quadro);  // when frame i is due after frame 0, in us
    } casos[] = {
        {"every wait 7 ms late", [](size_t) { return 7000LL; },
         [](int i) { return i * QUADRO_US + (i > 0 ? 7000 : 0); }},
        {"the wait after frame 10 20 ms late", [](size_t n) { return n == EDITOR + 11 ? 20000LL : 0; },
         [](int i) { return i * QUADRO_US + (i == 11 ? 20000 : 0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.o_que);
        const std::vector<long long> v = sessao_com(c.atraso);
        ASSERT_EQ(v.size(), (size_t)g.n + 1);
        for (int i = 0; i <= g.n; i++)
            EXPECT_EQ(v[i] - v[0], c.esperado(i)) << "frame " << i;
    }
}

// A playback stopped for a second after frame 30 (the program stopped and continued)
// goes on from frame 31 at its pace: 4 frames in the 100 ms after it goes on, each a
// whole 30 ms after the one before, and not the frames it missed in a rush.
TEST_F(Roteirizada, DepoisDeUmaParadaNaoCorre)
{
    const std::vector<long long> v = sessao_com([](size_t n) { return n == EDITOR + 31 ? 1000000LL : 0; });
    ASSERT_EQ(v.size(), (size_t)g.n + 1);
    const long long volta = v[31];
    EXPECT_GE(volta - v[30], 1000000 + QUADRO_US);
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [&](long long t) { return t >= volta && t < volta + 100000; }), 4);
    for (int i = 31; i <= g.n; i++)
        EXPECT_EQ(v[i] - volta, (i - 31) * QUADRO_US) << "frame " << i;
}

}  // namespace
