// The X11 platform's pointer: the library's mouse callback and the queue it fills.
#include "app/plataforma/ponteiro_x11.h"

#include <allegro.h>

#include <deque>
#include <mutex>

#include "app/plataforma/ritmo.h"
#include "render/medidas.h"

namespace {

// Events queued at most: a drag sends about one motion every 10 ms, and the loops take
// them all at each pass; past this many the oldest motions are merged.
constexpr size_t FILA_MAXIMA = 256;

// The callback runs on the library's input thread, or on the loop's own inside
// le_eventos_x: the queue and the wheel's count are shared under this lock.
std::mutex trava;
// The events not yet taken, oldest first.
std::deque<evento_ponteiro> fila;
// The library's wheel count at the last event queued.
int roda_antes = 0;
// Screen pixels per frame pixel: the window's scale (--escala).
int escala = 1;
// liga_ponteiro_x11 has set the callback (the start-up installs the mouse; a failed
// install is tried again there).
bool ligado = false;
// The system's arrow is yet to be shown, at the first motion taken.
bool seta_pendente = false;

// The library's mouse callback: the state after the event, read from the library's
// globals, which it sets before the call. A motion with the same buttons as the last
// event queued, and no wheel, takes that event's place.
void ao_evento_do_mouse(int flags)
{
    evento_ponteiro e;
    e.x = mouse_x / escala;
    e.y = mouse_y / escala;
    e.botoes = mouse_b & (BOTAO_ESQUERDO | BOTAO_DIREITO | BOTAO_MEIO);
    {
        std::lock_guard<std::mutex> g(trava);
        e.roda = mouse_z - roda_antes;
        roda_antes = mouse_z;
        const bool so_movimento = (flags & ~MOUSE_FLAG_MOVE) == 0 && e.roda == 0;
        if (!fila.empty() && fila.back().botoes == e.botoes && fila.back().roda == 0 &&
            (so_movimento || fila.size() >= FILA_MAXIMA))
            fila.back() = e;
        else
            fila.push_back(e);
        // Presses and releases no loop takes (a help page open) are not kept for ever.
        if (fila.size() > 4 * FILA_MAXIMA)
            fila.pop_front();
    }
    acorda_espera();
}

}  // namespace

void liga_ponteiro_x11()
{
    if (ligado || install_mouse() < 0)
        return;
    escala = SCREEN_W / TELA_L > 0 ? SCREEN_W / TELA_L : 1;
    {
        std::lock_guard<std::mutex> g(trava);
        roda_antes = mouse_z;
    }
    mouse_callback = ao_evento_do_mouse;
    ligado = seta_pendente = true;
}

bool le_ponteiro_x11(evento_ponteiro* e)
{
    {
        std::lock_guard<std::mutex> g(trava);
        if (fila.empty())
            return false;
        *e = fila.front();
        fila.pop_front();
    }
    // Out of the lock and on the loop's thread: the library's cursor call takes its own
    // X lock, which the input thread holds while it runs the callback.
    if (seta_pendente) {
        show_os_cursor(MOUSE_CURSOR_ARROW);
        seta_pendente = false;
    }
    return true;
}
