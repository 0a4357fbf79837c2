// The direct present of an enlarged window (--escala 2 to 4): a rectangle of the
// 640x480 8-bit frame converted through the palette and enlarged in one pass straight
// into the library's XImage of the window, then sent by the library's own copy to the
// window (MIT-SHM where the server has it). The window, its events and its repaints on
// exposure stay the library's.
//
// At scale 3 the enlarged present went through three whole copies: the program's
// scaler into an enlarged 8-bit frame (0.41 ms), that frame into the library's screen
// bitmap (0.67 ms), and the library's conversion of that bitmap into the XImage
// (1.86 ms); the X server's copy (1.60 ms) came after. Here the one pass writes the
// XImage as the library's conversion wrote it, pixel for pixel: through the library's
// own table of the palette's pixel values.
//
// It takes the place of the library's conversion, which the library also calls for
// itself when the palette changes: the picture is then converted anew from the last
// frame presented, as it was from the library's screen bitmap.
#ifndef APP_PLATAFORMA_APRESENTA_DIRETA_H
#define APP_PLATAFORMA_APRESENTA_DIRETA_H

#include <allegro.h>

// After the graphics mode: takes the place of the library's conversion for a window
// `escala` times the frame's size, when the library runs its X11 driver on an 8-bit
// screen converted to 32-bit pixels (the common case of a desktop of 24 bits); false,
// and nothing changed, otherwise, and the present then keeps the library's way.
bool prepara_apresenta_direta(int escala);

// Gives the library its conversion back, before the mode is shut down; again, nothing.
void libera_apresenta_direta();

// The rectangle of the frame at (x, y), w x h, converted and enlarged into the XImage
// and copied to the window (the copy queued on the X connection, as the library's own).
// The frame must stay as it is until the next present: the library may convert from it
// again meanwhile.
void apresenta_direta(BITMAP* quadro, int x, int y, int w, int h);

#endif
