// The browser's screen driver and the present step onto the canvas.
#include "app/plataforma/web/tela_web.h"

#include <allegro/internal/aintern.h>

#include <cstdint>

#include "app/plataforma/apresenta.h"
#include "app/plataforma/web/pagina.h"
#include "render/medidas.h"

namespace {

// The screen bitmap's pixels: the last frame presented, in colour numbers.
std::uint8_t tela[TELA_L * TELA_A];
// The same frame as the canvas shows it, R, G, B and A a pixel: the page reads it in
// place through one ImageData, so converting it is the frame's only copy.
std::uint8_t rgba[TELA_L * TELA_A * 4];
// Each colour number's pixel in rgba, as four bytes read as one word (little-endian:
// R first).
std::uint32_t cores[256];

// The rectangle at (x, y), w x h, of the screen bitmap converted into rgba and shown.
void mostra(int x, int y, int w, int h)
{
    if (x < 0)
        w += x, x = 0;
    if (y < 0)
        h += y, y = 0;
    if (x + w > TELA_L)
        w = TELA_L - x;
    if (y + h > TELA_A)
        h = TELA_A - y;
    if (w <= 0 || h <= 0)
        return;
    for (int j = y; j < y + h; j++) {
        const std::uint8_t* de = tela + j * TELA_L + x;
        std::uint32_t* para = (std::uint32_t*)rgba + j * TELA_L + x;
        for (int i = 0; i < w; i++)
            para[i] = cores[de[i]];
    }
    quat_pagina_mostra(rgba, x, y, w, h);
}

BITMAP* abre(int w, int h, int v_w, int v_h, int profundidade)
{
    if (w != TELA_L || h != TELA_A || (v_w && v_w != w) || (v_h && v_h != h) || profundidade != 8) {
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("Unsupported screen size"));
        return nullptr;
    }
    for (std::uint32_t& c : cores)
        c = 0xFF000000u;
    BITMAP* b = _make_bitmap(TELA_L, TELA_A, (uintptr_t)tela, &gfx_web, 8, TELA_L);
    if (b) {
        gfx_web.w = TELA_L;
        gfx_web.h = TELA_A;
    }
    return b;
}

void fecha(BITMAP*) {}

// The 6-bit values widened by the library's table, the X11 driver's for an 8-bit
// screen shown on a deeper display; the whole screen shown again in the new colours, as
// a palette change repaints a window there.
void poe_paleta(const RGB* p, int de, int ate, int)
{
    for (int i = de; i <= ate; i++)
        cores[i] = 0xFF000000u | (std::uint32_t)_rgb_scale_6[p[i].b] << 16 |
                   (std::uint32_t)_rgb_scale_6[p[i].g] << 8 | (std::uint32_t)_rgb_scale_6[p[i].r];
    if (screen)
        mostra(0, 0, TELA_L, TELA_A);
}

}  // namespace

// clang-format off
GFX_DRIVER gfx_web = {
    GFX_WEB, empty_string, empty_string, "Browser canvas",
    abre, fecha,
    nullptr, nullptr,  // scroll, vsync
    poe_paleta,
    nullptr, nullptr, nullptr,  // scrolling, triple buffering
    nullptr, nullptr, nullptr, nullptr,  // video bitmaps
    nullptr, nullptr,  // system bitmaps
    nullptr, nullptr, nullptr, nullptr,  // the mouse pointer: the page's own
    nullptr, nullptr, nullptr, nullptr,
    nullptr,  // fetch_mode_list
    TELA_L, TELA_A, TRUE, 0, 0, TELA_L * TELA_A, 0, TRUE,
};
// clang-format on

bool prepara_apresenta(int)
{
    // The page scales the canvas itself, by whole multiples of 640x480.
    return true;
}

void libera_apresenta() {}

void apresenta(BITMAP* quadro)
{
    apresenta_parte(quadro, 0, 0, TELA_L, TELA_A);
}

void apresenta_parte(BITMAP* quadro, int x, int y, int w, int h)
{
    blit(quadro, screen, x, y, x, y, w, h);
    mostra(x, y, w, h);
}
