// The pointer of the X11 platform (app/plataforma/plataforma_x11.h): the library's mouse
// driver, installed only when a mode takes the pointer, its events queued by the
// library's mouse callback for the loops to take one at a time.
#ifndef APP_PLATAFORMA_PONTEIRO_X11_H
#define APP_PLATAFORMA_PONTEIRO_X11_H

#include "app/plataforma/plataforma.h"

// Installs the library's mouse and starts queueing its events, each of which then ends
// the waits (app/plataforma/ritmo.h) as a key does; a second call does nothing. The
// library's own cursor is never drawn (show_mouse is never called, so no frame holds a
// cursor); the system's arrow is shown over the window from the pointer's first motion
// on, where until then the window kept the library's blank cursor. Without a mouse the
// pointer stays silent.
void liga_ponteiro_x11();

// The oldest event queued, false when none waits.
bool le_ponteiro_x11(evento_ponteiro* e);

#endif
