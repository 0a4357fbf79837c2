// The help viewer.
#include "app/ajuda.h"

#include <allegro.h>

#include "app/ritmo.h"
#include "app/tela.h"

void show_help()
{
    BITMAP* pagina = help1;
    for (;;) {
        // Redrawn every pass; both pages have the same size, so a switch covers the old one.
        blit(pagina, screen, 0, 0, (SCREEN_W - pagina->w) / 2, (SCREEN_H - pagina->h) / 2,
             pagina->w, pagina->h);
        if (keypressed()) {
            int tecla = readkey() >> 8;
            if (tecla == KEY_F1)
                pagina = help1;
            else if (tecla == KEY_F2)
                pagina = help2;
        }
        // Leaving goes by the held state of F3, not by a press in the buffer.
        if (key[KEY_F3])
            return;
        espera_ticks(1);
    }
}
