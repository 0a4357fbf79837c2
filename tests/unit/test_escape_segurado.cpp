// Tests of the guard against the auto-repeated Escape of the hold that leaves the menu.
#include <gtest/gtest.h>

#include <allegro.h>

#include <vector>

#include "app/escape_segurado.h"

namespace {

// Escape down or up when the pass looks at it.
constexpr bool BAIXO = true;
constexpr bool CIMA = false;

// One pass of the editor as the guard sees it, and the key it must hand on.
struct passo {
    bool esc_abaixado;
    int tecla;
    int esperada;
};

struct caso {
    const char* nome;
    bool do_menu;
    std::vector<passo> passos;
};

const caso CASOS[] = {
    // clang-format off
    {"an editor not started from the menu passes every Escape on", false,
     {{BAIXO, KEY_ESC, KEY_ESC}, {CIMA, KEY_D, KEY_D}, {CIMA, KEY_ESC, KEY_ESC}}},
    {"while Escape stays down its repeats are dropped and other keys pass", true,
     {{BAIXO, 0, 0}, {BAIXO, KEY_ESC, 0}, {BAIXO, KEY_D, KEY_D}, {BAIXO, KEY_ESC, 0},
      {BAIXO, KEY_ESC, 0}}},
    // The race of the end-to-end tests: the key is lifted, D typed and drawn, Escape
    // pressed at once, 36 to 60 ms after the lift, read before or after its release.
    {"D read after the lift ends the hold: the Escape right after it counts", true,
     {{BAIXO, 0, 0}, {CIMA, KEY_D, KEY_D}, {BAIXO, KEY_ESC, KEY_ESC}}},
    {"D read after the lift ends the hold: a tap of Escape right after it counts", true,
     {{BAIXO, 0, 0}, {CIMA, KEY_D, KEY_D}, {CIMA, KEY_ESC, KEY_ESC}}},
    {"two passes with the key up and no key end the hold", true,
     {{BAIXO, 0, 0}, {CIMA, 0, 0}, {CIMA, 0, 0}, {BAIXO, KEY_ESC, KEY_ESC},
      {BAIXO, KEY_ESC, KEY_ESC}}},
    {"the repeat read by the pass that first sees the key up is dropped", true,
     {{BAIXO, KEY_ESC, 0}, {CIMA, KEY_ESC, 0}, {CIMA, 0, 0}, {CIMA, KEY_ESC, KEY_ESC}}},
    {"a stalled editor drops every repeat queued before the lift", true,
     {{BAIXO, 0, 0}, {CIMA, KEY_ESC, 0}, {CIMA, KEY_ESC, 0}, {CIMA, KEY_ESC, 0},
      {CIMA, KEY_D, KEY_D}, {CIMA, KEY_ESC, KEY_ESC}}},
    // The buffer read empty, then a repeat queued and the key lifted before the pass
    // looked at it: that repeat is read by the next pass.
    {"an empty buffer in the pass that first sees the key up does not end the hold", true,
     {{BAIXO, 0, 0}, {CIMA, 0, 0}, {CIMA, KEY_ESC, 0}, {CIMA, 0, 0}, {CIMA, KEY_ESC, KEY_ESC}}},
    {"another key read with Escape still down does not end the hold", true,
     {{BAIXO, KEY_D, KEY_D}, {BAIXO, KEY_ESC, 0}, {CIMA, KEY_ESC, 0}, {CIMA, 0, 0},
      {BAIXO, KEY_ESC, KEY_ESC}}},
};
// clang-format on

TEST(EscapeSegurado, Sequencias)
{
    for (const caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        escape_segurado g = inicia_escape_segurado(c.do_menu);
        for (size_t i = 0; i < c.passos.size(); i++) {
            const passo& p = c.passos[i];
            EXPECT_EQ(filtra_escape(&g, p.tecla, p.esc_abaixado), p.esperada) << "pass " << i;
        }
    }
}

}  // namespace
