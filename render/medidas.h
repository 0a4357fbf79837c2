// The screen layout that every layer draws to: the screen's size, the work area, the
// title picture, the help pages and the progress bar.
//
// Pixel rectangles have both corners inclusive, origin top left, on the 640x480 screen.
#ifndef RENDER_MEDIDAS_H
#define RENDER_MEDIDAS_H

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

#endif
