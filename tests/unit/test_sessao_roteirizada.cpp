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
    R.agora_us = std::max(R.agora_us, prazo_us);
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
    ticks,     agora_us, espera_tick_ou_tecla, espera_tecla,  espera_tecla_ate_us, le_tecla,
    tem_tecla, abaixada, esvazia_teclas,       fechar_pedido, apresenta,           apresenta_parte};

// The default mode's session, typed three key poses: the editor's frame at its start and
// after each key, then every frame of the playback once, each a frame's 30 ms after the
// one before, and the menu's frame once the last has had its time; then the close
// request, met idle at the menu, ends the session.
TEST_F(ComEditor, ASessaoRodaEmOutraPlataforma)
{
    const std::vector<int> poses = {0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0};
    estado_reproducao r;
    tres_chaves(poses, &r);
    gravacao g;
    grava(&r, &g);

    BITMAP* fundo = create_bitmap(TELA_L, TELA_A);
    BITMAP* limpo = create_bitmap(AREA_L, AREA_A);
    temp = create_bitmap(TELA_L, TELA_A);
    ASSERT_TRUE(fundo && limpo && temp);
    clear_to_color(fundo, COR_TELA);
    clear_to_color(limpo, COR_LIMPO);
    R = roteiro{};
    for (int k : poses)
        R.teclas.push_back(k == 0 ? KEY_ENTER << 8 | '\r' : k << 8);
    roda_sessao(&ROTEIRO, &MODO_PADRAO, fundo, limpo, nullptr, -1, "", "");

    const size_t editor = 1 + poses.size();
    ASSERT_EQ(R.apresentados.size(), editor + g.n + 1);
    const long long inicio = R.apresentados[editor];
    for (int i = 0; i <= g.n; i++)
        EXPECT_EQ(R.apresentados[editor + i] - inicio, i * QUADRO_US) << "frame " << i;
    EXPECT_TRUE(R.fechar);
    for (BITMAP* b : {fundo, limpo, temp})
        destroy_bitmap(b);
    temp = nullptr;
}

}  // namespace
