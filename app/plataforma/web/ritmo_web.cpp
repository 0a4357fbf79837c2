// The 100 Hz pacing clock of app/plataforma/ritmo.h in the browser, and its waits: each
// wait hands the page's key events to the library (app/plataforma/web/teclado_web.h),
// then yields to the page until its deadline or the next key event, through the one
// suspending call (app/plataforma/web/pagina.h). Never a loop that spins.
#include <allegro.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "app/plataforma/ritmo.h"
#include "app/plataforma/web/pagina.h"
#include "app/plataforma/web/teclado_web.h"

namespace {

// One tick in milliseconds, the page clock's unit.
constexpr double TICK_MS = 1000.0 / RITMO_HZ;

// The page clock (performance.now, monotonic) at inicia_ritmo: tick 0.
double origem = 0;
// The end of the current wait for a tick, in milliseconds of the page clock.
double prazo = 0;

double momento(long long tick)
{
    return origem + TICK_MS * (double)tick;
}

// As the desktop's: fallen behind by more than a tick, the beat starts afresh.
void avanca()
{
    const double agora = emscripten_get_now();
    prazo += TICK_MS;
    if (agora - prazo > TICK_MS)
        prazo = agora;
}

// Until `fim` or a key or pointer event, whichever comes first: true for an event.
// Events queued while the program was busy end the wait at once, as a pending wake-up
// does on the desktop; a pointer event ends one wait, taken or not.
bool espera_ate(double fim)
{
    for (;;) {
        const bool teclas = le_eventos_da_pagina();
        if (quat_pagina_ponteiro_novo() || teclas)
            return true;
        const double resta = fim - emscripten_get_now();
        if (resta <= 0)
            return false;
        quat_pagina_espera(resta);
    }
}

}  // namespace

void inicia_ritmo()
{
    origem = emscripten_get_now();
    prazo = origem;
}

long long ticks_ritmo()
{
    return (long long)std::floor((emscripten_get_now() - origem) / TICK_MS);
}

long long agora_us()
{
    return (long long)std::floor((emscripten_get_now() - origem) * 1000.0);
}

void espera_tick_ou_tecla()
{
    if (emscripten_get_now() >= prazo)
        avanca();
    espera_ate(prazo);
}

void espera_tecla(long long tick)
{
    if (!keypressed())
        espera_ate(momento(tick));
}

bool espera_tecla_ate(long long tick)
{
    return espera_ate(momento(tick));
}

bool espera_tecla_ate_us(long long prazo_us)
{
    return espera_ate(origem + (double)prazo_us / 1000.0);
}

// Every key event ends a wait in the page itself (web/pagina.js).
void acorda_espera() {}

void acorda_com_teclas() {}
