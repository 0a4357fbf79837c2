// Tests of the guard against the auto-repeated Escape of the hold that leaves the menu.
#include <gtest/gtest.h>

#include <allegro.h>

#include <vector>

#include "app/escape_segurado.h"

namespace {

// One pass of the editor as the guard sees it, and the key it must hand on.
struct passo {
    int tick;
    bool esc_abaixado;
    int tecla;
    int esperada;
};

void confere(bool ativo, const std::vector<passo>& passos)
{
    escape_segurado g = inicia_escape_segurado(ativo);
    for (size_t i = 0; i < passos.size(); i++) {
        const passo& p = passos[i];
        EXPECT_EQ(filtra_escape(&g, p.tecla, p.esc_abaixado, p.tick), p.esperada) << "pass " << i;
    }
}

// An editor that does not start from the menu passes every key on, Escape included.
TEST(EscapeSegurado, SemSeguraNadaEFiltrado)
{
    confere(false, {{0, true, KEY_ESC, KEY_ESC}, {1, false, KEY_D, KEY_D}, {2, false, KEY_ESC, KEY_ESC}});
}

// While Escape stays down its repeats are dropped and every other key passes.
TEST(EscapeSegurado, RepeticoesEnquantoSegura)
{
    confere(true, {{0, true, KEY_ESC, 0}, {1, true, 0, 0}, {3, true, KEY_D, KEY_D},
                   {40, true, KEY_ESC, 0}, {41, true, KEY_ESC, 0}});
}

// The key read as up for one pass between an auto-repeat's release and press does not
// end the hold: the repeat that follows is still dropped. This is the case that ended
// the program on a loaded machine.
TEST(EscapeSegurado, SoltaPorUmInstanteNaoTerminaASegura)
{
    confere(true, {{0, true, 0, 0}, {1, false, 0, 0}, {2, true, KEY_ESC, 0},
                   {3, false, KEY_ESC, 0}, {4, false, 0, 0}, {5, true, KEY_ESC, 0},
                   {9, false, 0, 0}, {13, true, KEY_ESC, 0}});
}

// Up for 50 ms ends the hold: from the pass after, a new Escape is a real press. A
// repeat still in the buffer in the pass that ends it is dropped.
TEST(EscapeSegurado, SoltaDeVerdadeTerminaASegura)
{
    confere(true, {{0, true, 0, 0}, {1, false, 0, 0}, {3, false, KEY_D, KEY_D},
                   {6, false, KEY_ESC, 0}, {7, false, KEY_ESC, KEY_ESC}});
    // Time is what counts, not passes: two late passes 50 ms apart end it too.
    confere(true, {{0, true, 0, 0}, {10, false, 0, 0}, {15, false, KEY_ESC, 0},
                   {16, true, KEY_ESC, KEY_ESC}});
}

}  // namespace
