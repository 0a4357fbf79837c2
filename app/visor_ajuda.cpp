// The help viewer.
#include "app/visor_ajuda.h"

#include "app/plataforma/reapresenta.h"
#include "app/pecas_quadro.h"
#include "app/bitmaps_programa.h"

void mostra_ajuda(const plataforma* p, BITMAP* terceira, bool na_terceira)
{
    BITMAP* pagina = na_terceira && terceira ? terceira : help1;
    const int x = (TELA_L - pagina->w) / 2, y = (TELA_A - pagina->h) / 2;
    sem_recorte(temp);
    long long ultimo = 0;
    bool mudou = true;
    for (;;) {
        // Poll.
        BITMAP* antes = pagina;
        const int tecla = p->le_tecla() >> 8;
        if (tecla == KEY_F1)
            pagina = help1;
        else if (tecla == KEY_F2)
            pagina = help2;
        else if (tecla == KEY_F4 && terceira)
            pagina = terceira;
        mudou |= pagina != antes;

        // Draw and present when the page changes and at the slow beat; all pages have
        // the same size, so a switch covers the old one, and only the page's rectangle
        // is presented.
        if (hora_de_apresentar(&ultimo, mudou, p->ticks())) {
            blit(pagina, temp, 0, 0, x, y, pagina->w, pagina->h);
            p->apresenta_parte(temp, x, y, pagina->w, pagina->h);
        }
        mudou = false;

        // Leaving goes by the held state of F3, not by a press in the buffer.
        if (p->abaixada(KEY_F3) || p->fechar_pedido())
            return;
        p->espera_tecla(ultimo + TICKS_REAPRESENTA);
    }
}
