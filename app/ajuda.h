// The help viewer: two pages, centred over whatever the screen shows.
#ifndef APP_AJUDA_H
#define APP_AJUDA_H

// Shows help page 1, switches pages with F1 and F2, and returns when F3 is held down.
// The page is drawn over the frame in temp, which holds what the screen shows, and
// stays there; the caller composes its next frame afresh.
void show_help();

#endif
