// The browser's keyboard: the graphics library's keyboard driver, fed from the page's
// queue of DOM key events (web/pagina.js) only when the program's waits empty it, so
// that the library's key buffer and key-state array change where the loops expect.
// Keys are told by KeyboardEvent.code, the key's place, so that the layout does not
// matter; the browser repeats a held key, so the library repeats none (autorepeat off).
#ifndef APP_PLATAFORMA_WEB_TECLADO_WEB_H
#define APP_PLATAFORMA_WEB_TECLADO_WEB_H

#include <allegro.h>

#include <string>

// The driver's id.
constexpr int KEYBOARD_WEB = AL_ID('W', 'E', 'B', 'K');

// The driver, listed by the system driver (app/plataforma/web/sistema_web.cpp).
extern KEYBOARD_DRIVER keyboard_web;

// The KEY_* scancode of a KeyboardEvent.code, 0 for a key the library has no name for.
int scancode_da_pagina(const std::string& codigo);

// Hands every key event waiting in the page's queue to the library, as its X11 driver
// hands it the X server's: true when there was any.
bool le_eventos_da_pagina();

#endif
