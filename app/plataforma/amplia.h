// The whole-pixel scaler of the present step: a rectangle of a 640x480 frame enlarged
// n times, each pixel an n x n block, so that the enlarged picture stays sharp.
#ifndef APP_PLATAFORMA_AMPLIA_H
#define APP_PLATAFORMA_AMPLIA_H

#include <allegro.h>

// Copies the rectangle of origem at (x, y), w x h, into destino at (n x, n y), each pixel
// an n x n block of its colour; 1 <= n <= 4 (ESCALA_MAXIMA). Both bitmaps are 8-bit
// memory bitmaps and destino holds the whole enlarged rectangle; nothing is clipped.
void amplia(BITMAP* origem, int x, int y, int w, int h, BITMAP* destino, int n);

#endif
