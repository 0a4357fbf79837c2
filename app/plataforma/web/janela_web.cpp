// The window of app/plataforma/janela.h in the browser: the page's title, and no close
// button (closing the tab ends the page, program and all).
#include <allegro.h>

#include "app/plataforma/janela.h"
#include "lingua/traducao.h"

void prepara_janela()
{
    set_window_title(tr(TITULO_JANELA));
}

bool fechar_pedido()
{
    return false;
}

void completa_janela() {}
