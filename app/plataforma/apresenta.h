// The present step: the one way a picture reaches the screen. Every loop composes its
// frame in a memory bitmap of the frame's size, 640x480, and hands it, or a rectangle of
// it, here. With a window scale above 1 the copy, and only the copy, enlarges it. The
// frame handed over stays as it is until the next copy: the enlarged window may be
// converted from it again meanwhile (when the palette changes).
#ifndef APP_PLATAFORMA_APRESENTA_H
#define APP_PLATAFORMA_APRESENTA_H

#include <allegro.h>

// Prepares the copies for a screen `escala` times the frame's size (1 to
// ESCALA_MAXIMA); above 1 it takes the direct present (app/plataforma/apresenta_direta.h)
// where the driver allows it, or else makes the screen-sized buffer of the enlarged
// frame. False when that buffer cannot be made. Before the first copy, after the
// graphics mode.
bool prepara_apresenta(int escala);

// Releases what prepara_apresenta made.
void libera_apresenta();

// Copies the whole frame, TELA_L x TELA_A, to the screen, and sends it to the display at
// once.
void apresenta(BITMAP* quadro);

// Copies the rectangle of the frame at (x, y), w x h, to the same place on the screen,
// and sends it to the display at once: for the loops that repaint only a picture over
// what the screen already shows.
void apresenta_parte(BITMAP* quadro, int x, int y, int w, int h);

#endif
