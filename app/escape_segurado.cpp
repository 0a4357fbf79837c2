// The guard against the auto-repeated Escape of the hold that leaves the menu.
#include "app/escape_segurado.h"

#include <allegro.h>

escape_segurado inicia_escape_segurado(bool ativo)
{
    return {ativo, false};
}

int filtra_escape(escape_segurado* g, int tecla, bool esc_abaixado)
{
    if (!g->ativo)
        return tecla;
    bool solto_antes = g->solto;
    g->solto = !esc_abaixado;
    // Until the hold is over an Escape may be a repeat queued before the key was lifted.
    if (tecla == KEY_ESC)
        return 0;
    // Another key read while Escape is up: any Escape behind it was pressed after it. An
    // empty buffer counts only when the key was already up before this pass read it: in
    // the moment between the read and the look at the key, a repeat and the lift could
    // both have come.
    if (!esc_abaixado && (tecla != 0 || solto_antes))
        g->ativo = false;
    return tecla;
}
