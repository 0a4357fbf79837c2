// The microsecond clock of study mode's playback.
#include "app/estudo/relogio.h"

#include <chrono>
#include <thread>

namespace {

using relogio = std::chrono::steady_clock;

}  // namespace

long long agora_us()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(relogio::now().time_since_epoch()).count();
}

// At 1000 with prazo 9000 and maximo 5000 it sleeps until about 6000, so the caller must check the
// clock again; a deadline already past returns at once.
void dorme_ate_us(long long prazo, long long maximo)
{
    long long agora = agora_us();
    long long ate = prazo < agora + maximo ? prazo : agora + maximo;
    if (ate > agora)
        std::this_thread::sleep_for(std::chrono::microseconds(ate - agora));
}
