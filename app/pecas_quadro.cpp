// The pieces of a frame: background, clip, progress bar.
#include "app/pecas_quadro.h"

#include "app/bitmaps_programa.h"

// Composes a frame in the caller's bitmap, whose clip persists from one call to the next.
void poe_fundo(BITMAP* quadro, BITMAP* fundo)
{
    // The work-area clip left by the previous frame would cut the blit.
    sem_recorte(quadro);
    blit(fundo, quadro, 0, 0, 0, 0, TELA_L, TELA_A);
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
}

void sem_recorte(BITMAP* quadro)
{
    // Corners are inclusive, hence the - 1.
    set_clip_rect(quadro, 0, 0, TELA_L - 1, TELA_A - 1);
}

void desenha_andamento(BITMAP* quadro, int i)
{
    sem_recorte(quadro);
    rectfill(quadro, BARRA_X, BARRA_Y1, BARRA_X + 2 * i, BARRA_Y2, COR_ANIMACAO);
}
