// Tests of the timing functions h, g, H and G, on set-up values put in place directly.
#include <gtest/gtest.h>

#include <cmath>

#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "interp/tempo.h"

using namespace interp;

namespace {

void poe_angulos(float a1, float a3, float a2, float A1, float A2)
{
    ang1 = a1;
    ang3 = a3;
    ang2 = a2;
    Ang1 = A1;
    Ang2 = A2;
}

struct caso_tempo {
    const char* o_que;
    float (*f)(float);
    float t, esperado;
};

// A circle's run from -0.5 through 1 to 3 (kp = 3/7) and an orientation circle with
// Ang1 = 1.2, Ang2 = 4 (ko = 0.3): g meets the second key orientation at the very
// frame parameter at which h meets the second key position, and the strict
// comparisons at ang3.
TEST(InterpTempo, Tabela)
{
    poe_angulos(-0.5f, 1, 3, 1.2f, 4);
    const caso_tempo casos[] = {
        {"h(0)", h, 0, -0.5f},
        {"h(1/4)", h, 0.25f, 0.375f},
        {"h(1/2)", h, 0.5f, 1.25f},
        {"h(1)", h, 1, 3},
        {"g(0)", g, 0, 0},
        {"g(3/7) = Ang1", g, 3.0f / 7, 1.2f},
        {"g(1) = Ang2", g, 1, 4},
        {"H before the first", H, -0.5f, 0},
        {"H before ang3", H, 0.5f, 0},
        {"H at ang3: strict", H, 1, 0},
        {"H half way", H, 2, 1.0f / 16},
        {"H at ang2", H, 3, 1},
        {"G at ang1", G, -0.5f, 0},
        {"G half way", G, 0.25f, 1.0f / 16},
        {"G at ang3: strict", G, 1, 1},
        {"G after ang3", G, 2, 1},
    };
    for (const caso_tempo& c : casos)
        EXPECT_FLOAT_EQ(c.esperado, c.f(c.t)) << c.o_que;
    EXPECT_FLOAT_EQ(h(3.0f / 7), ang3);
}

// A straight run from 0 through 0.25 to 1.
TEST(InterpTempo, Reta)
{
    poe_angulos(0, 0.25f, 1, 1.2f, 4);
    EXPECT_FLOAT_EQ(1.2f, g(0.25f));
    EXPECT_FLOAT_EQ(1.0f / 16, G(0.125f));
    EXPECT_FLOAT_EQ(1.0f / 81, H(0.5f));
}

struct caso_degenerado {
    const char* o_que;
    float a1, a3, a2;
    float (*f)(float);
    float t, esperado;
};

// Set-ups without a usable ratio: a straight path that does not pass the second key
// position between the others, no run at all, an empty run after or before ang3. g
// then runs evenly (exponent 1), H has turned when the run after ang3 is empty, G has
// not begun before an empty run; nothing is infinite or undefined.
TEST(InterpTempo, Degenerados)
{
    const caso_degenerado casos[] = {
        {"second beyond the third: g even", 0, 1.5f, 1, g, 0.5f, 2},
        {"second before the first: g even", 0, -1, 1, g, 0.25f, 1},
        {"second = first (kp = 0): g even", 0, 0, 1, g, 0.5f, 2},
        {"second = third (kp = 1): g even", 0, 1, 1, g, 0.75f, 3},
        {"no run (0/0): g even", 2, 2, 2, g, 0.5f, 2},
        {"ang2 = ang3: H at the end", 0, 1, 1, H, 1, 1},
        {"ang2 = ang3: H past the end", 0, 1, 1, H, 1.5f, 1},
        {"ang2 = ang3: H before", 0, 1, 1, H, 0.5f, 0},
        {"ang3 = ang1: G before the run", 0, 0, 1, G, -0.5f, 0},
        {"ang3 = ang1: G at the start", 0, 0, 1, G, 0, 1},
        {"ang3 above ang2: H stays 0", 0, 1.5f, 1, H, 1, 0},
        {"ang3 below ang1: G is 1 from the start", 0, -1, 1, G, 0, 1},
    };
    for (const caso_degenerado& c : casos) {
        poe_angulos(c.a1, c.a3, c.a2, 1.2f, 4);
        float v = c.f(c.t);
        EXPECT_TRUE(std::isfinite(v)) << c.o_que;
        EXPECT_FLOAT_EQ(c.esperado, v) << c.o_que;
    }
}

// g holds the nearer end outside [0, 1], where t^e has no real value or overflows: with
// a sliver Ang1 the exponent is large (here 80), and g stays finite and increasing.
TEST(InterpTempo, GForaDoIntervalo)
{
    poe_angulos(0, 0.9f, 1, 4.0f / 4096, 4);
    EXPECT_EQ(0, g(-0.5f));
    EXPECT_FLOAT_EQ(4, g(1.5f));
    EXPECT_FLOAT_EQ(4.0f / 4096, g(0.9f));
    float antes = -1;
    for (float t = 0; t <= 1.0f; t = (float)((double)t + 0.01)) {
        float v = g(t);
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_GE(v, antes);
        antes = v;
    }
}

}  // namespace
