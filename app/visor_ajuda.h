// The help viewer: the datafile's two pages, and study mode's third, centred over
// whatever the screen shows.
#ifndef APP_VISOR_AJUDA_H
#define APP_VISOR_AJUDA_H

#include <allegro.h>

#include "app/plataforma/plataforma.h"

// Shows help page 1 on platform p, switches pages with F1 and F2, and F4 to the third
// page, AJUDA_L x AJUDA_A, when there is one (not null), and returns when F3 is held
// down. The page is drawn over the frame in temp, which holds what the screen shows,
// and stays there; the caller composes its next frame afresh. na_terceira: the help
// opens at the third page, when there is one.
void mostra_ajuda(const plataforma* p, BITMAP* terceira, bool na_terceira = false);

#endif
