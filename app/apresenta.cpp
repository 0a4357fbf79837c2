// The present step.
#include "app/apresenta.h"

#include "app/tela.h"
#include "app/x11_direto.h"

void apresenta(BITMAP* quadro)
{
    apresenta_parte(quadro, 0, 0, TELA_L, TELA_A);
}

void apresenta_parte(BITMAP* quadro, int x, int y, int w, int h)
{
    blit(quadro, screen, x, y, x, y, w, h);
    // A copy to the screen is only queued on the X connection, and the library sends it
    // at its input thread's next sync, up to 10 ms later: the last step sends it now.
    descarrega_x();
}
