// The pieces a frame is composed of, in the drawing buffer, before it is presented:
// the background, the clip for the letter, and the progress bar.
#ifndef APP_PECAS_QUADRO_H
#define APP_PECAS_QUADRO_H

#include <allegro.h>

// Copies the whole background into the frame, then clips the frame to the work area,
// where the letter is drawn next. Whatever a frame held before (a letter, the bar, a
// help page over the edges of the work area) is gone.
void poe_fundo(BITMAP* quadro, BITMAP* fundo);

// Unclipped: the next drawing may cover the whole frame (a help page, the bar).
void sem_recorte(BITMAP* quadro);

// The progress bar after loop frame i (0 first): columns BARRA_X..BARRA_X + 2i of the
// bar's rows, in the moving letter's colour. Unclips the frame.
void desenha_andamento(BITMAP* quadro, int i);

#endif
