// The guard against the auto-repeated Escape of the hold that leaves the menu.
#include "app/escape_segurado.h"

#include <allegro.h>

escape_segurado inicia_escape_segurado(bool ativo)
{
    return {ativo, -1};
}

int filtra_escape(escape_segurado* g, int tecla, bool esc_abaixado, int tick)
{
    if (!g->ativo)
        return tecla;
    if (esc_abaixado)
        g->solto_desde = -1;
    else if (g->solto_desde < 0)
        g->solto_desde = tick;
    if (g->solto_desde >= 0 && tick - g->solto_desde >= TICKS_ESC_SOLTO)
        g->ativo = false;
    // Until the hold is over every Escape is one of its repeats, even one read in the
    // pass that ends it: it was sent before the key was lifted.
    return tecla == KEY_ESC ? 0 : tecla;
}
