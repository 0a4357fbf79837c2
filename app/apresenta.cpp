// The present step.
#include "app/apresenta.h"

#include "app/tela.h"

void apresenta(BITMAP* quadro)
{
    apresenta_parte(quadro, 0, 0, TELA_L, TELA_A);
}

void apresenta_parte(BITMAP* quadro, int x, int y, int w, int h)
{
    blit(quadro, screen, x, y, x, y, w, h);
}
