// The direct present into the library's XImage.
//
// xalleg.h is the library's own header for its X11 driver state, installed with it. Two
// more of the library's names are exported by it and declared in its private headers,
// which are not installed: _xwin_update_screen, its step of a change to its screen,
// which converts the changed rectangle into the XImage through _xwin.screen_to_buffer
// under the X lock and then copies the rectangle to the window; and
// _colorconv_indexed_palette, the table of its conversion from 8 bits, each palette
// entry's pixel value in the XImage's format, which it remakes whenever the palette is
// set.
#include "app/plataforma/apresenta_direta.h"

#include <allegro.h>
#include <xalleg.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "render/medidas.h"

extern "C" void _xwin_update_screen(int x, int y, int w, int h);
extern "C" void _xwin_redraw_window(int x, int y, int w, int h);
extern "C" int* _colorconv_indexed_palette;

namespace {

// The scale, 0 while the library keeps its own conversion.
int escala = 0;
// The library's conversion, given back at the end and used before the first frame.
void (*da_biblioteca)(int, int, int, int) = nullptr;
// The frame last presented, which the conversion reads; null before the first.
BITMAP* ultimo = nullptr;
// The frame as the XImage holds it, TELA_L x TELA_A, for converting only what changed;
// empty while the XImage may hold anything else (before a whole frame is presented,
// after the library converted it anew).
std::vector<std::uint8_t> na_imagem;

// The rectangle (sx, sy), sw x sh of the window, from the frame: each frame pixel an
// N x N block of its colour's pixel value. Whole blocks are written, those the
// rectangle's edges cut included: at most N - 1 pixels each side beyond it, of the same
// frame. A row of blocks is converted once and copied to the rows below it.
// The library's table of each palette entry's pixel value, as 32-bit pixels.
void tabela(std::uint32_t cor[256])
{
    for (int i = 0; i < 256; i++)
        cor[i] = (std::uint32_t)_colorconv_indexed_palette[i];
}

template <int N>
void converte(const std::uint32_t cor[256], int sx, int sy, int sw, int sh)
{
    const int x1 = sx / N, x2 = (sx + sw - 1) / N;
    const size_t largura = (size_t)(x2 - x1 + 1) * N * sizeof(std::uint32_t);
    for (int y = sy; y < sy + sh; y++) {
        std::uint32_t* d = reinterpret_cast<std::uint32_t*>(_xwin.buffer_line[y]) + (size_t)x1 * N;
        if (y > sy && y % N != 0) {
            std::memcpy(d, reinterpret_cast<std::uint32_t*>(_xwin.buffer_line[y - 1]) + (size_t)x1 * N, largura);
            continue;
        }
        const std::uint8_t* s = ultimo->line[y / N];
        for (int x = x1; x <= x2; x++) {
            const std::uint32_t c = cor[s[x]];
            for (int k = 0; k < N; k++)
                *d++ = c;
        }
    }
}

// In the library's place: its screen holds nothing of the frames, so the picture is
// converted from the last frame; before the first, from the library's own screen, as
// it was made at the mode's start.
void converte_do_quadro(int sx, int sy, int sw, int sh)
{
    na_imagem.clear();
    if (!ultimo || !_colorconv_indexed_palette || sw <= 0 || sh <= 0) {
        da_biblioteca(sx, sy, sw, sh);
        return;
    }
    std::uint32_t cor[256];
    tabela(cor);
    switch (escala) {
    case 2: converte<2>(cor, sx, sy, sw, sh); break;
    case 3: converte<3>(cor, sx, sy, sw, sh); break;
    case 4: converte<4>(cor, sx, sy, sw, sh); break;
    }
}

// The rectangle (x, y), w x h of the frame, in frame pixels.
void converte_parte(const std::uint32_t cor[256], int x, int y, int w, int h)
{
    switch (escala) {
    case 2: converte<2>(cor, 2 * x, 2 * y, 2 * w, 2 * h); break;
    case 3: converte<3>(cor, 3 * x, 3 * y, 3 * w, 3 * h); break;
    case 4: converte<4>(cor, 4 * x, 4 * y, 4 * w, 4 * h); break;
    }
}

// Of each row of the rectangle (x, y), w x h, the run from its first to its last pixel
// that differs from what the XImage holds, converted, and then held.
void converte_mudancas(const std::uint32_t cor[256], const BITMAP* q, int x, int y, int w, int h)
{
    for (int j = y; j < y + h; j++) {
        const std::uint8_t* a = q->line[j] + x;
        std::uint8_t* b = na_imagem.data() + (size_t)j * TELA_L + x;
        if (std::memcmp(a, b, (size_t)w) == 0)
            continue;
        int i = 0, k = w - 1;
        while (a[i] == b[i])
            i++;
        while (a[k] == b[k])
            k--;
        converte_parte(cor, x + i, j, k - i + 1, 1);
        std::memcpy(b + i, a + i, (size_t)(k - i + 1));
    }
}

}  // namespace

bool prepara_apresenta_direta(int n)
{
    if (n < 2 || n > 4 || !system_driver || system_driver->id != SYSTEM_XWINDOWS || !_xwin.display)
        return false;
    XLOCK();
    // The conversion this replaces: 8-bit screen, 32-bit pixels in the XImage, no DGA,
    // the screen the window's size and not scrolled.
    const bool cabe = _xwin.screen_depth == 8 && _xwin.fast_visual_depth == 32 && !_xwin.matching_formats &&
                      _xwin.ximage && _xwin.ximage->bits_per_pixel == 32 && _xwin.buffer_line &&
                      _xwin.screen_to_buffer && !_xwin.in_dga_mode && _xwin.screen_width == TELA_L * n &&
                      _xwin.screen_height == TELA_A * n && _xwin.scroll_x == 0 && _xwin.scroll_y == 0;
    if (cabe) {
        escala = n;
        da_biblioteca = _xwin.screen_to_buffer;
        _xwin.screen_to_buffer = converte_do_quadro;
    }
    XUNLOCK();
    return cabe;
}

void libera_apresenta_direta()
{
    if (!escala)
        return;
    XLOCK();
    _xwin.screen_to_buffer = da_biblioteca;
    XUNLOCK();
    escala = 0;
    ultimo = nullptr;
    na_imagem.clear();
}

void apresenta_direta(BITMAP* quadro, int x, int y, int w, int h)
{
    // Only what changed since the last present is converted, row by row, under the
    // library's X lock; then the library's own copy of the whole rectangle to the window,
    // which also puts back what another client may have painted over it. A study-mode
    // playback frame changes the moving letter, its trail, the readout and the bar:
    // converting every whole frame at scale 3 took the program from 3.0% of a core to
    // 5.6%, and converting the one rectangle around all the changes, 5.0%.
    ultimo = quadro;
    std::uint32_t cor[256];
    XLOCK();
    tabela(cor);
    if (!na_imagem.empty()) {
        converte_mudancas(cor, quadro, x, y, w, h);
    } else {
        converte_parte(cor, x, y, w, h);
        if (x == 0 && y == 0 && w == TELA_L && h == TELA_A) {
            na_imagem.resize((size_t)TELA_L * TELA_A);
            for (int j = 0; j < TELA_A; j++)
                std::memcpy(na_imagem.data() + (size_t)j * TELA_L, quadro->line[j], TELA_L);
        }
    }
    XUNLOCK();
    _xwin_redraw_window(escala * x, escala * y, escala * w, escala * h);
}
