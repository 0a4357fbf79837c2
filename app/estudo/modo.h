// Study mode (quat --estudo): the pose editor with a readout of the pose, a playback
// that can be paused, stepped and sped up, with its trail and the letter of the common
// per-pair method beside it, and after it the plot of both methods' angular speeds.
#ifndef APP_ESTUDO_MODO_H
#define APP_ESTUDO_MODO_H

#include <allegro.h>

// Runs study mode from the editor's first start until the user leaves (Escape in the
// editor or the window's close button): true. False when its bitmaps cannot be made.
// fundo is the background picture, limpo the blank work area, both of the screen's
// layout; temp, help1 and help2 are made.
bool roda_estudo(BITMAP* fundo, BITMAP* limpo);

#endif
