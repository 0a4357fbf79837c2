// The 100 Hz pacing counter and the wait for it.
#include "app/ritmo.h"

#include <allegro.h>

namespace {

volatile int contador = 0;
// Tick at which the current wait ends; the next one ends `ticks` later.
int alvo = 0;

void conta_tick()
{
    contador = contador + 1;
}
END_OF_FUNCTION(conta_tick)

}  // namespace

bool inicia_ritmo()
{
    LOCK_VARIABLE(contador);
    LOCK_FUNCTION(conta_tick);
    if (install_int_ex(conta_tick, BPS_TO_TIMER(RITMO_HZ)) != 0)
        return false;
    alvo = contador;
    return true;
}

int ticks_ritmo()
{
    return contador;
}

void espera_ticks(int ticks)
{
    alvo += ticks;
    // Fallen behind by more than the period (a slow frame, a blocked display): start the
    // count afresh rather than rush through frames to catch up.
    if (contador - alvo > ticks)
        alvo = contador;
    while (contador < alvo)
        rest(1);
}
