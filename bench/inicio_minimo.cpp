// The floor of the start to the title, measured by `make bench` beside the program: the
// library started with its keyboard and timer, the program's mode, 640x480 in 256
// colours, a palette set without waiting for a retrace, and one rectangle over the
// title's place, copied to the screen through the program's own present step. Then it
// waits on the X connection until Escape, any key or the close button.
#include <allegro.h>
#include <poll.h>

#include <atomic>

#include "app/plataforma/apresenta.h"
#include "app/plataforma/x11_direto.h"
#include "render/medidas.h"

namespace {

// Set by the close button, from whichever thread reads the X events.
std::atomic<bool> fechar{false};

void ao_fechar()
{
    fechar = true;
}

}  // namespace

int main()
{
    if (allegro_init() != 0 || install_keyboard() != 0 || install_timer() != 0)
        return 1;
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT, TELA_L, TELA_A, 0, 0) != 0 || !prepara_apresenta(1))
        return 1;
    set_close_button_callback(ao_fechar);
    // A grey ramp, and white at the last entry, as a datafile's palette would give.
    PALETTE pal;
    for (int i = 0; i < PAL_SIZE; i++)
        pal[i].r = pal[i].g = pal[i].b = i / 4;
    set_palette_range(pal, 0, PAL_SIZE - 1, FALSE);
    BITMAP* quadro = create_bitmap(TELA_L, TELA_A);
    if (!quadro)
        return 1;
    clear(quadro);
    const int x = (TELA_L - TITULO_L) / 2, y = (TELA_A - TITULO_A) / 2;
    rectfill(quadro, x, y, x + TITULO_L - 1, y + TITULO_A - 1, PAL_SIZE - 1);
    apresenta(quadro);
    while (!fechar && !keypressed()) {
        pollfd fd = {conexao_x(), POLLIN, 0};
        poll(&fd, 1, 100);
        le_eventos_x();
    }
    libera_apresenta();
    destroy_bitmap(quadro);
    return 0;
}
END_OF_MAIN()
