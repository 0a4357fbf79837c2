// The browser's screen: the graphics library's driver of a 640x480 screen of 8 bits a
// pixel, whose palette widens each 6-bit value to 8 bits through the library's own
// table, as the desktop's X11 driver does; and the present step of
// app/plataforma/apresenta.h, which converts the frame into the RGBA picture the
// canvas shows.
#ifndef APP_PLATAFORMA_WEB_TELA_WEB_H
#define APP_PLATAFORMA_WEB_TELA_WEB_H

#include <allegro.h>

// The driver's id.
constexpr int GFX_WEB = AL_ID('W', 'E', 'B', 'G');

// The driver, listed by the system driver (app/plataforma/web/sistema_web.cpp).
extern GFX_DRIVER gfx_web;

#endif
