// The characters of the library's font, from its ranges.
#include "render/caracteres_da_fonte.h"

#include <allegro.h>

bool fonte_desenha(int c)
{
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return false;
    const int n = get_font_ranges(font);
    for (int k = 0; k < n; k++)
        if (c >= get_font_range_begin(font, k) && c <= get_font_range_end(font, k))
            return true;
    return false;
}
