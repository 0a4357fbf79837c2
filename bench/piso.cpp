// The floor of key-to-screen latency on this stack, measured by `make bench` beside the
// program: the program's mode, 640x480 in 256 colours, and nothing between a key and
// the screen but the library. It sleeps on the X connection itself, has the library read
// the events the moment they arrive, and on each key press repaints the work area in
// the other of two colours, copies the whole frame to the screen, as the editor's
// present step does, and flushes the connection. Escape or the close button ends it.
#include <allegro.h>
#include <poll.h>

#include <atomic>
#include <cstdio>

#include "app/tela.h"
#include "app/plataforma/x11_direto.h"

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
    if (allegro_init() != 0 || install_keyboard() != 0)
        return 1;
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT, TELA_L, TELA_A, 0, 0) != 0) {
        std::fprintf(stderr, "piso: %s\n", allegro_error);
        return 1;
    }
    set_close_button_callback(ao_fechar);
    // The program's colours for the blank work area and the posed letter.
    const RGB branco = {63, 63, 63, 0}, vermelho = {48, 0, 0, 0};
    set_color(COR_LIMPO, &branco);
    set_color(COR_EDITOR, &vermelho);
    BITMAP* quadro = create_bitmap(TELA_L, TELA_A);
    if (!quadro || conexao_x() < 0)
        return 1;
    clear_to_color(quadro, COR_LIMPO);
    blit(quadro, screen, 0, 0, 0, 0, TELA_L, TELA_A);
    descarrega_x();

    int cor = COR_LIMPO;
    while (!fechar) {
        pollfd x = {conexao_x(), POLLIN, 0};
        poll(&x, 1, -1);
        le_eventos_x();
        while (keypressed()) {
            if ((readkey() >> 8) == KEY_ESC)
                fechar = true;
            cor = cor == COR_LIMPO ? COR_EDITOR : COR_LIMPO;
            rectfill(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, cor);
            blit(quadro, screen, 0, 0, 0, 0, TELA_L, TELA_A);
            descarrega_x();
        }
    }
    destroy_bitmap(quadro);
    return 0;
}
END_OF_MAIN()
