// The screen layout, the colour numbers, and the program-wide bitmaps of the driver.
//
// Pixel rectangles have both corners inclusive, origin top left, on the 640x480 screen.
#ifndef APP_TELA_H
#define APP_TELA_H

#include <allegro.h>

// The screen: 640x480, 256 colours, one byte a pixel. Every size of the screen and of
// the screen-sized bitmaps comes from here.
constexpr int TELA_L = 640, TELA_A = 480;

// Work area, where the letter is drawn and clipped: (7,44)-(634,454), 628x411.
constexpr int AREA_X1 = 7, AREA_Y1 = 44, AREA_X2 = 634, AREA_Y2 = 454;
constexpr int AREA_L = AREA_X2 - AREA_X1 + 1, AREA_A = AREA_Y2 - AREA_Y1 + 1;

// Title picture and help pages, the part of each that is shown.
constexpr int TITULO_L = 418, TITULO_A = 278;
constexpr int AJUDA_L = 418, AJUDA_A = 444;

// Progress bar: rows 462-473, growing rightwards from column 392, 2 pixels a frame.
constexpr int BARRA_X = 392, BARRA_Y1 = 462, BARRA_Y2 = 473;

// Colour of the letter being posed and of the key poses imprinted into the background.
constexpr int COR_EDITOR = 4;
// Colour of the moving letter and of the progress bar.
constexpr int COR_ANIMACAO = 249;
// Colour of the blank work area.
constexpr int COR_LIMPO = 255;

// Drawing buffer, screen-sized: every frame is composed here, and it holds what the
// screen shows once the frame is presented (app/apresenta.h).
extern BITMAP* temp;
// Help page 1, the top-left 418x444 pixels of its datafile picture.
extern BITMAP* help1;
// Help page 2, likewise.
extern BITMAP* help2;

#endif
