// The window's title and the close button of the window manager.
#include "app/plataforma/janela.h"

#include <allegro.h>

#include <atomic>

#include "app/plataforma/conexao_perdida.h"
#include "app/plataforma/ritmo.h"
#include "app/plataforma/x11_direto.h"
#include "lingua/traducao.h"

namespace {

// Set on whichever thread reads the X events (the library's input thread, or a wait for
// a key), read by the program's loops.
std::atomic<bool> fechar{false};

void ao_fechar()
{
    fechar = true;
    acorda_espera();
}

}  // namespace

void prepara_janela()
{
    // Without a title the window is named after the program's file, "quat". The library
    // reads the string in its text format, UTF-8 unless set_uformat changed it, and
    // stores it in WM_NAME as Latin-1, the encoding the ICCCM gives that property.
    set_window_title(tr(TITULO_JANELA));

    // Without a callback the library ignores the window manager's WM_DELETE_WINDOW, and
    // a window that will not close is the first thing a desktop user meets. Where the
    // driver has no close button this fails, and Escape remains the way out.
    set_close_button_callback(ao_fechar);

    termina_se_perder_o_x();
}

bool fechar_pedido()
{
    return fechar;
}

void completa_janela()
{
    completa_janela_x(tr(TITULO_JANELA));
}
