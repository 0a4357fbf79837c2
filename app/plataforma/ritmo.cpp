// The 100 Hz pacing clock, the wait for it, and the wait for a key.
#include "app/plataforma/ritmo.h"

#include <allegro.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

#include "app/plataforma/x11_direto.h"

namespace {

using relogio = std::chrono::steady_clock;
// One tick: 1/RITMO_HZ s.
constexpr std::chrono::nanoseconds TICK{1000000000 / RITMO_HZ};
// Reads of the X connection one wait makes at most; see espera_ate.
constexpr int LEITURAS_MAX = 64;

// The moment inicia_ritmo was called: tick 0.
relogio::time_point origem;
// The end of the current wait for a tick; the next one ends a tick later.
relogio::time_point prazo;

relogio::time_point momento(long long tick)
{
    return origem + TICK * tick;
}

// Moves the end of the wait a tick on. Fallen behind by more than a tick (a slow pass,
// a blocked display): the beat starts afresh rather than rush through passes to catch
// up.
void avanca()
{
    const relogio::time_point agora = relogio::now();
    prazo += TICK;
    if (agora - prazo > TICK)
        prazo = agora;
}

// The eventfd that acorda_espera signals and espera_ate waits on, made on first
// use from whichever thread; -1 if none could be made, and the waits then last to their
// tick.
int acordador()
{
    static const int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return fd;
}

// Takes the wake-ups signalled since the last one taken: true if there were any.
bool toma_acordar()
{
    std::uint64_t n;
    return acordador() >= 0 && read(acordador(), &n, sizeof n) == (ssize_t)sizeof n;
}

void ao_evento_de_tecla(int)
{
    acorda_espera();
}

// Waits until `fim` or a key, whichever comes first: true for a key.
//
// The library reads the X events only on its input thread's 10 ms cycle, so a key waited
// up to 10 ms in the socket: with every copy flushed, a key still took 9.6 ms to the
// screen (the median, presses at random phases), and 6.2 ms with a wait woken by the
// library's key callback alone. This wait sleeps on the X connection itself and has the
// library read its events the moment any arrive, on this thread; the key callback,
// wherever the key was read, then ends it through the eventfd, as does the close button.
// A key reaches the screen in 1.0 ms, the figure of a program that does nothing but
// answer keys that way, and a tick without events costs one poll, as the sleep it
// replaces did.
bool espera_ate(relogio::time_point fim)
{
    int leituras = 0;
    for (;;) {
        relogio::duration resta = fim - relogio::now();
        if (resta <= relogio::duration::zero())
            return false;
        auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(resta).count();
        timespec espera = {(time_t)(ns / 1000000000), (long)(ns % 1000000000)};
        // A connection that stayed readable however often it is read would keep this
        // loop spinning to the tick: past LEITURAS_MAX reads, far more events than a
        // keyboard and a mouse send in 10 ms, the wait no longer watches it.
        pollfd fds[2] = {{acordador(), POLLIN, 0}, {leituras < LEITURAS_MAX ? conexao_x() : -1, POLLIN, 0}};
        if (ppoll(fds, 2, &espera, nullptr) < 0 && errno != EINTR) {
            std::this_thread::sleep_until(fim);
            return false;
        }
        if (fds[1].revents) {
            // A key among the events signals the eventfd, and the next poll returns at once.
            le_eventos_x();
            ++leituras;
        }
        if (fds[0].revents && toma_acordar())
            return true;
    }
}

}  // namespace

// The ticks are read off the monotonic clock and the wait is one sleep until the next
// deadline. A counter driven by the library's timer interrupt (install_int_ex) kept its
// timer thread waking 100 times a second, and waiting on it by polling woke the program
// 1,000 times a second: together 1.5% of a core of the idle editor's 4.2%, where a
// sleep until the deadline costs 0.5%.
void inicia_ritmo()
{
    origem = relogio::now();
    prazo = origem;
}

long long ticks_ritmo()
{
    return (long long)((relogio::now() - origem) / TICK);
}

long long agora_us()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(relogio::now() - origem).count();
}

void espera_tick_ou_tecla()
{
    if (relogio::now() >= prazo)
        avanca();
    espera_ate(prazo);
}

void espera_tecla(long long tick)
{
    // A key that arrives after this look signals the wait, which then returns at once.
    // Without the eventfd nothing signals it: then the wait lasts a tick, as the others.
    if (acordador() < 0)
        tick = std::min(tick, ticks_ritmo() + 1);
    if (!keypressed())
        espera_ate(momento(tick));
}

bool espera_tecla_ate(long long tick)
{
    return espera_ate(momento(tick));
}

bool espera_tecla_ate_us(long long prazo_us)
{
    return espera_ate(origem + std::chrono::microseconds(prazo_us));
}

void acorda_espera()
{
    const std::uint64_t um = 1;
    // Only a counter at its maximum refuses the write, and a wake-up is then pending.
    if (acordador() >= 0)
        (void)!write(acordador(), &um, sizeof um);
}

void acorda_com_teclas()
{
    keyboard_lowlevel_callback = ao_evento_de_tecla;
}
