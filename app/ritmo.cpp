// The 100 Hz pacing counter and the wait for it.
#include "app/ritmo.h"

#include <allegro.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Ticks counted by the library's timer thread; read and written under `trava`.
int contador = 0;
// Guards contador, so that a waiter cannot miss the tick that ends its wait.
std::mutex trava;
// Woken at every tick.
std::condition_variable tique;
// Tick at which the current wait ends; the next one ends `ticks` later.
int alvo = 0;

// Runs in the library's timer thread, which on this system is an ordinary thread, so
// taking a mutex and waking a waiter there is allowed. The loops sleep until this wakes
// them: waiting by polling with rest(1) woke the program 1,000 times a second, half of
// the idle editor's 4.2% of a core.
void conta_tick()
{
    {
        std::lock_guard<std::mutex> g(trava);
        contador = contador + 1;
    }
    tique.notify_all();
}
END_OF_FUNCTION(conta_tick)

}  // namespace

bool inicia_ritmo()
{
    LOCK_VARIABLE(contador);
    LOCK_FUNCTION(conta_tick);
    if (install_int_ex(conta_tick, BPS_TO_TIMER(RITMO_HZ)) != 0)
        return false;
    std::lock_guard<std::mutex> g(trava);
    alvo = contador;
    return true;
}

int ticks_ritmo()
{
    std::lock_guard<std::mutex> g(trava);
    return contador;
}

void espera_ticks(int ticks)
{
    std::unique_lock<std::mutex> g(trava);
    alvo += ticks;
    // Fallen behind by more than the period (a slow frame, a blocked display): start the
    // count afresh rather than rush through frames to catch up.
    if (contador - alvo > ticks)
        alvo = contador;
    // The timeout, two ticks, only bounds a wait whose wake-up went astray.
    while (contador < alvo)
        tique.wait_for(g, std::chrono::milliseconds(20));
}
