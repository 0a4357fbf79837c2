// Tests of the wait of the loops that answer keys: a key ends it before its tick, and
// without one it keeps its tick. No figure is timed: the only bounds are that a key ends
// a wait due 20 s later and that a wait lasts at least its ticks.
#include <gtest/gtest.h>

#include <allegro.h>

#include <chrono>
#include <thread>

#include "app/plataforma/ritmo.h"

namespace {

// A tick far enough away that no wait reaches it however loaded the machine.
long long longe()
{
    return ticks_ritmo() + 20LL * RITMO_HZ;
}

// A key read on the library's thread, while the wait sleeps, ends it: through the
// keyboard callback, the way the program wires it, and through the close button's call.
TEST(EsperaTecla, UmaTeclaDuranteAEsperaATermina)
{
    inicia_ritmo();
    acorda_com_teclas();
    ASSERT_NE(keyboard_lowlevel_callback, nullptr);
    void (*sinais[])() = {[] { keyboard_lowlevel_callback(KEY_RIGHT); },
                          [] { keyboard_lowlevel_callback(KEY_RIGHT | 0x80); }, acorda_espera};
    for (auto sinal : sinais) {
        std::thread outra([sinal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            sinal();
        });
        const long long tick = longe();
        EXPECT_TRUE(espera_tecla_ate(tick));
        EXPECT_LT(ticks_ritmo(), tick);
        outra.join();
    }
    keyboard_lowlevel_callback = nullptr;
}

// A key that came during the pass before the wait ends the wait at once, and any number
// of them are taken together: the wait after lasts to its tick.
TEST(EsperaTecla, TeclasAntesDaEsperaContamUmaVez)
{
    inicia_ritmo();
    for (int i = 0; i < 3; i++)
        acorda_espera();
    EXPECT_TRUE(espera_tecla_ate(longe()));
    const long long tick = ticks_ritmo() + 2;
    EXPECT_FALSE(espera_tecla_ate(tick));
    EXPECT_GE(ticks_ritmo(), tick);
}

// Without keys the loops keep their beat: n waits take n ticks at least, and one ended
// early by a key does not end the next one too.
TEST(EsperaTecla, SemTeclasCadaEsperaDuraUmTick)
{
    inicia_ritmo();
    acorda_espera();
    espera_tick_ou_tecla();
    for (int i = 0; i < 5; i++)
        espera_tick_ou_tecla();
    EXPECT_GE(ticks_ritmo(), 5);
}

}  // namespace
