// The program-wide bitmaps of the driver, on the screen layout and palette of
// render/medidas.h and render/cores.h.
#ifndef APP_BITMAPS_PROGRAMA_H
#define APP_BITMAPS_PROGRAMA_H

#include <allegro.h>

#include "render/cores.h"
#include "render/medidas.h"

// Drawing buffer, screen-sized: every frame is composed here, and it holds what the
// screen shows once the frame is presented (app/plataforma/apresenta.h).
extern BITMAP* temp;
// Help page 1, the top-left 418x444 pixels of its datafile picture (in study mode
// renumbered as one of three pages, app/estudo/ajuda_estudo.h).
extern BITMAP* help1;
// Help page 2, likewise.
extern BITMAP* help2;

#endif
