// Text in the library's font, drawn fast into 8-bit memory bitmaps: each glyph of the
// 8x8 font is read back once from the library's own drawing, as eight rows of byte
// masks, and a character then costs eight masked 8-byte writes. The pixels are those of
// textout_ex with a transparent background; the readout of study mode redraws some 400
// characters every frame, which textout_ex takes 36 us to draw and this about 5.
#ifndef RENDER_LETREIRO_H
#define RENDER_LETREIRO_H

#include <allegro.h>

// Draws the UTF-8 text s at (x, y) in colour cor into the 8-bit memory bitmap bmp, as
// textout_ex(bmp, font, s, x, y, cor, -1) would. A character outside Latin-1, a glyph
// that is not 8x8, or one that the clip rectangle cuts goes through textout_ex itself.
void escreve_letreiro(BITMAP* bmp, const char* s, int x, int y, int cor);

#endif
