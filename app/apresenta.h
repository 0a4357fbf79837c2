// The present step: the one way a picture reaches the screen. Every loop composes its
// frame in a memory bitmap of the screen's size and hands it, or a rectangle of it, here.
#ifndef APP_APRESENTA_H
#define APP_APRESENTA_H

#include <allegro.h>

// Copies the whole frame, TELA_L x TELA_A, to the screen, and sends it to the display at
// once.
void apresenta(BITMAP* quadro);

// Copies the rectangle of the frame at (x, y), w x h, to the same place on the screen,
// and sends it to the display at once: for the loops that repaint only a picture over
// what the screen already shows.
void apresenta_parte(BITMAP* quadro, int x, int y, int w, int h);

#endif
