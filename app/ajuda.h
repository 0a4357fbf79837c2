// The help viewer: two pages, centred over whatever the screen shows.
#ifndef APP_AJUDA_H
#define APP_AJUDA_H

// Shows help page 1, switches pages with F1 and F2, and returns when F3 is held down.
// Draws straight onto the screen and leaves the last page there; the caller repaints.
void show_help();

#endif
