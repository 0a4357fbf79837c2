// The browser's platform: the record of app/plataforma/plataforma.h made of the
// library's keyboard buffer and key-state array, fed from the page's key events, the
// page's clock and its waits (app/plataforma/web/ritmo_web.cpp) and the present step
// onto the canvas (app/plataforma/web/tela_web.h).
#ifndef APP_PLATAFORMA_WEB_PLATAFORMA_WEB_H
#define APP_PLATAFORMA_WEB_PLATAFORMA_WEB_H

#include "app/plataforma/plataforma.h"

extern const plataforma PLATAFORMA_WEB;

#endif
