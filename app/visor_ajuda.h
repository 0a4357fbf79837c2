// The help viewer: the datafile's two pages, and study mode's third, centred over
// whatever the screen shows.
#ifndef APP_VISOR_AJUDA_H
#define APP_VISOR_AJUDA_H

#include <allegro.h>

// Shows help page 1, switches pages with F1 and F2, and returns when F3 is held down.
// The page is drawn over the frame in temp, which holds what the screen shows, and
// stays there; the caller composes its next frame afresh. terceira: a third page,
// AJUDA_L x AJUDA_A, shown on F4; with none (null), F4 does nothing.
void mostra_ajuda(BITMAP* terceira);

#endif
