// The platform of the graphics library's X11 driver: the record of app/plataforma/plataforma.h
// made of the library's keyboard buffer and key-state array, the 100 Hz clock and its
// waits on the X connection (app/plataforma/ritmo.h), the window's close button
// (app/plataforma/janela.h), the present step (app/plataforma/apresenta.h) and the
// library's mouse, installed only when a mode takes the pointer
// (app/plataforma/ponteiro_x11.h). Each of
// them is set up at start-up, before the first loop runs.
#ifndef APP_PLATAFORMA_PLATAFORMA_X11_H
#define APP_PLATAFORMA_PLATAFORMA_X11_H

#include "app/plataforma/plataforma.h"

extern const plataforma PLATAFORMA_X11;

#endif
