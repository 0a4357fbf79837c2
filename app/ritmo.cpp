// The 100 Hz pacing clock and the wait for it.
#include "app/ritmo.h"

#include <chrono>
#include <thread>

namespace {

using relogio = std::chrono::steady_clock;
// One tick: 1/RITMO_HZ s.
constexpr std::chrono::nanoseconds TICK{1000000000 / RITMO_HZ};

// The moment inicia_ritmo was called: tick 0.
relogio::time_point origem;
// Tick at which the current wait ends; the next one ends `ticks` later.
long long alvo = 0;

}  // namespace

// The ticks are read off the monotonic clock and the wait is one sleep until the next
// deadline. A counter driven by the library's timer interrupt (install_int_ex) kept its
// timer thread waking 100 times a second, and waiting on it by polling woke the program
// 1,000 times a second: together 1.5% of a core of the idle editor's 4.2%, where a
// sleep until the deadline costs 0.5%.
void inicia_ritmo()
{
    origem = relogio::now();
    alvo = 0;
}

long long ticks_ritmo()
{
    return (long long)((relogio::now() - origem) / TICK);
}

void espera_ticks(int ticks)
{
    alvo += ticks;
    // Fallen behind by more than the period (a slow frame, a blocked display): start the
    // count afresh rather than rush through frames to catch up.
    long long agora = ticks_ritmo();
    if (agora - alvo > ticks)
        alvo = agora;
    std::this_thread::sleep_until(origem + TICK * alvo);
}

void espera_tick_ou_tecla()
{
    espera_ticks(1);
}
