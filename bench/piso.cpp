// The floor of key-to-screen latency on this stack, measured by `make bench` beside the
// program: the program's mode, 640x480 in 256 colours, and nothing between a key and
// the screen but the library. It sleeps on the X connection itself, has the library read
// the events the moment they arrive, and on each key press repaints the work area in
// the other of two colours and copies the whole frame to the screen, then flushes the
// connection. Escape or the close button ends it. `piso --escala N` opens the window N
// times as large, as `quat --escala N` does, and enlarges each frame with the program's
// scaler into a frame of the window's size, which goes to the screen through the
// library's own conversion: the floor of the enlarged mode is the library's.
#include <allegro.h>
#include <poll.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/bitmaps_programa.h"
#include "app/plataforma/amplia.h"
#include "app/plataforma/x11_direto.h"

namespace {

// Set by the close button, from whichever thread reads the X events.
std::atomic<bool> fechar{false};

void ao_fechar()
{
    fechar = true;
}

// The frame to the screen, at scale n through the enlarged frame `ampliado`.
void copia(BITMAP* quadro, BITMAP* ampliado, int n)
{
    if (n == 1) {
        blit(quadro, screen, 0, 0, 0, 0, TELA_L, TELA_A);
    } else {
        amplia(quadro, 0, 0, TELA_L, TELA_A, ampliado, n);
        blit(ampliado, screen, 0, 0, 0, 0, TELA_L * n, TELA_A * n);
    }
    descarrega_x();
}

}  // namespace

int main(int argc, char** argv)
{
    int escala = 1;
    if (argc == 3 && std::strcmp(argv[1], "--escala") == 0)
        escala = std::atoi(argv[2]);
    if (escala < 1 || escala > 4 || (argc != 1 && argc != 3)) {
        std::fprintf(stderr, "usage: piso [--escala 1..4]\n");
        return 2;
    }
    if (allegro_init() != 0 || install_keyboard() != 0)
        return 1;
    set_color_depth(8);
    const int modo = escala == 1 ? GFX_AUTODETECT : GFX_AUTODETECT_WINDOWED;
    if (set_gfx_mode(modo, TELA_L * escala, TELA_A * escala, 0, 0) != 0) {
        std::fprintf(stderr, "piso: %s\n", allegro_error);
        return 1;
    }
    set_close_button_callback(ao_fechar);
    // The program's colours for the blank work area and the posed letter.
    const RGB branco = {63, 63, 63, 0}, vermelho = {48, 0, 0, 0};
    set_color(COR_LIMPO, &branco);
    set_color(COR_EDITOR, &vermelho);
    BITMAP* quadro = create_bitmap(TELA_L, TELA_A);
    BITMAP* ampliado = escala > 1 ? create_bitmap(TELA_L * escala, TELA_A * escala) : nullptr;
    if (!quadro || conexao_x() < 0 || (escala > 1 && !ampliado))
        return 1;
    clear_to_color(quadro, COR_LIMPO);
    copia(quadro, ampliado, escala);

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
            copia(quadro, ampliado, escala);
        }
    }
    if (ampliado)
        destroy_bitmap(ampliado);
    destroy_bitmap(quadro);
    return 0;
}
END_OF_MAIN()
