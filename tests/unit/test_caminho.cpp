// Tests of the position path: the circle through three key positions, the straight
// path for collinear ones, and the editor's slanting lines that are collinear only up
// to rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "editor_simulado.h"
#include "interp/caminho.h"

using namespace interp;

namespace {

const double PI = M_PI;

// Single precision on a value of magnitude escala: a few units of its last place.
void espera_perto(double esperado, float obtido, double escala, const char* o_que)
{
    EXPECT_NEAR(esperado, obtido, 6e-7 * std::fmax(1.0, escala)) << o_que;
}

void espera_ponto(ponto esperado, ponto obtido, double escala, const char* o_que)
{
    espera_perto(esperado.x, obtido.x, escala, o_que);
    espera_perto(esperado.y, obtido.y, escala, o_que);
    espera_perto(esperado.z, obtido.z, escala, o_que);
}

struct caso_circulo {
    const char* o_que;
    ponto p1, p2, p3;
    ponto h1, h2, h3, d;
    double a, b, r, ang1, ang3, ang2;
};

// The circle through three key positions: its plane, centre, radius and the angles of
// the key positions, which calc_ponto turns back into the key positions. The first
// case has its second key position below angle 0.
TEST(InterpCaminho, CirculoTabela)
{
    const caso_circulo casos[] = {
        {"radius 5, ang3 negative",
         {3, -4, 0},
         {4, -3, 0},
         {-3, -4, 0},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {0, 0, 0},
         0,
         0,
         5,
         -std::acos(0.6),
         -std::acos(0.8),
         PI + std::acos(0.6)},
        {"unit half circle",
         {1, 0, 0},
         {0, 1, 0},
         {-1, 0, 0},
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {0, 0, 0},
         0,
         0,
         1,
         0,
         PI / 2,
         PI},
        {"plane z = 2, normal down",
         {0, 0, 2},
         {0, 1, 2},
         {1, 0, 2},
         {-1, 0, 0},
         {0, 1, 0},
         {0, 0, -1},
         {0, 0, 2},
         -0.5,
         0.5,
         std::sqrt(0.5),
         -PI / 4,
         PI / 4,
         5 * PI / 4},
    };
    for (const caso_circulo& c : casos) {
        calcula_parametros(c.p1, c.p2, c.p3);
        EXPECT_GT(norma, 0) << c.o_que;
        espera_ponto(c.h1, h1, 1, c.o_que);
        espera_ponto(c.h2, h2, 1, c.o_que);
        espera_ponto(c.h3, h3, 1, c.o_que);
        espera_ponto(c.d, d, 2, c.o_que);
        espera_perto(c.a, a, c.r, c.o_que);
        espera_perto(c.b, b, c.r, c.o_que);
        espera_perto(c.r, r, c.r, c.o_que);
        espera_perto(c.ang1, ang1, 4, c.o_que);
        espera_perto(c.ang3, ang3, 4, c.o_que);
        espera_perto(c.ang2, ang2, 4, c.o_que);
        espera_ponto(c.p1, calc_ponto(ang1), 4 * c.r, c.o_que);
        espera_ponto(c.p2, calc_ponto(ang3), 4 * c.r, c.o_que);
        espera_ponto(c.p3, calc_ponto(ang2), 4 * c.r, c.o_que);
    }
}

struct caso_reto {
    const char* o_que;
    ponto p1, p2, p3;
    float ang3;
};

// Collinear key positions take the straight path from the first to the third: norma
// exactly 0, ang1 = 0, ang2 = 1, and ang3 from the first axis on which the third
// differs from the first, also when the path does not reach the second.
TEST(InterpCaminho, RetaTabela)
{
    const caso_reto casos[] = {
        {"along x", {0, 0, 0}, {1, 0, 0}, {4, 0, 0}, 0.25f},
        {"along y, second beyond the third", {0, 0, 0}, {0, 3, 0}, {0, 2, 0}, 1.5f},
        {"along z", {0, 0, 1}, {0, 0, 2}, {0, 0, 5}, 0.25f},
        {"second before the first", {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, -1},
        {"x equal, decided on y", {2, 1, 0}, {2, 4, 3}, {2, 7, 6}, 0.5f},
        {"second = first", {1, 2, 3}, {1, 2, 3}, {4, 2, 3}, 0},
        {"second = third", {1, 2, 3}, {4, 2, 3}, {4, 2, 3}, 1},
    };
    for (const caso_reto& c : casos) {
        calcula_parametros(c.p1, c.p2, c.p3);
        EXPECT_EQ(0, norma) << c.o_que;
        EXPECT_EQ(0, ang1) << c.o_que;
        EXPECT_EQ(1, ang2) << c.o_que;
        EXPECT_FLOAT_EQ(c.ang3, ang3) << c.o_que;
        espera_ponto(c.p1, calc_ponto(0), 8, c.o_que);
        espera_ponto(c.p3, calc_ponto(1), 8, c.o_que);
        ponto meio = {(c.p1.x + c.p3.x) / 2, (c.p1.y + c.p3.y) / 2, (c.p1.z + c.p3.z) / 2};
        espera_ponto(meio, calc_ponto(0.5f), 8, c.o_que);
    }
}

// The straight path's h1 and h2 are the first and third key positions, and it leaves
// the circle's d, a, b and r as an earlier circle set them.
TEST(InterpCaminho, RetaGuardaOCirculoAnterior)
{
    calcula_parametros({0, 0, 2}, {0, 1, 2}, {1, 0, 2});
    ponto d_antes = d;
    float a_antes = a, b_antes = b, r_antes = r;
    calcula_parametros({0, 0, 0}, {1, 0, 0}, {4, 0, 0});
    EXPECT_EQ(0, h1.x);
    EXPECT_EQ(0, h1.y);
    EXPECT_EQ(0, h1.z);
    EXPECT_EQ(4, h2.x);
    EXPECT_EQ(d_antes.z, d.z);
    EXPECT_EQ(a_antes, a);
    EXPECT_EQ(b_antes, b);
    EXPECT_EQ(r_antes, r);
    espera_ponto({2, 0, 0}, calc_ponto(0.5f), 4, "the straight path ignores the circle");
}

// First key position = third: no fraction meets the second, and ang3 is the middle of
// the run, 0.5; the path is the fixed point, whatever the second.
TEST(InterpCaminho, PrimeiraIgualATerceira)
{
    const ponto segundas[] = {{4, 5, 6}, {1, 2, 3}};
    for (ponto p2 : segundas) {
        calcula_parametros({1, 2, 3}, p2, {1, 2, 3});
        EXPECT_EQ(0, norma);
        EXPECT_EQ(0.5f, ang3);
        for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
            espera_ponto({1, 2, 3}, calc_ponto(t), 4, "fixed point");
    }
}

// Key positions opposite each other across the circle (a right angle at the second)
// push the cosine of the third's angle to -1.0000006: clamped, the angle is π and the
// path still ends at the third key position, within the half of the digits that acos
// keeps near -1 (about 1e-3 of the radius).
TEST(InterpCaminho, CossenoForaDoIntervalo)
{
    const float s = 0.6f;
    ponto p1 = {-10 * s, 8 * s, -5 * s}, p2 = {-10 * s, 7 * s, -6 * s}, p3 = {-7 * s, 4 * s, -3 * s};
    calcula_parametros(p1, p2, p3);
    ASSERT_GT(norma, 0);
    EXPECT_FLOAT_EQ((float)PI, ang2);
    ponto fim = calc_ponto(ang2);
    EXPECT_NEAR(p3.x, fim.x, 1e-3 * r);
    EXPECT_NEAR(p3.y, fim.y, 1e-3 * r);
    EXPECT_NEAR(p3.z, fim.z, 1e-3 * r);
}

// Slanting lines made of the editor's 0.6 moves are collinear only up to rounding: the
// cross product is tiny but not zero, and every such triple, with the second key
// position between the others or beyond them, takes the straight path and reaches
// its key positions. (On the circle they would have radii in the millions.)
TEST(InterpCaminho, DiagonalDoEditorViraReta)
{
    using namespace editor_simulado;
    const int padroes[][3] = {
        {MOVE_X_MAIS, MOVE_Y_MAIS, MOVE_Z_MENOS},
        {MOVE_Y_MAIS, MOVE_Y_MAIS, MOVE_X_MENOS},
        {MOVE_Z_MAIS, MOVE_X_MAIS, MOVE_X_MAIS},
    };
    int quase_colineares = 0;
    for (const auto& padrao : padroes) {
        for (int inicio = 0; inicio < 4; inicio++) {
            pose p = aperta_varias(pose_inicial(), MOVE_Y_MAIS, inicio);
            pose linha[10];
            for (int i = 0; i < 10; i++) {
                linha[i] = p;
                for (int t : padrao)
                    p = aperta(p, t);
            }
            for (int i = 0; i < 10; i++)
                for (int j = 0; j < 10; j++) {
                    ponto p1 = linha[0].pos, p2 = linha[i].pos, p3 = linha[j].pos;
                    if (i == 0 || j == 0 || i == j)
                        continue;
                    ponto d13 = {p1.x - p3.x, p1.y - p3.y, p1.z - p3.z};
                    ponto d23 = {p2.x - p3.x, p2.y - p3.y, p2.z - p3.z};
                    if (d13.y * d23.z - d13.z * d23.y == 0 && d13.z * d23.x - d13.x * d23.z == 0 &&
                        d13.x * d23.y - d13.y * d23.x == 0)
                        continue;
                    quase_colineares++;
                    calcula_parametros(p1, p2, p3);
                    EXPECT_EQ(0, norma) << i << " " << j;
                    EXPECT_EQ(0, ang1);
                    EXPECT_EQ(1, ang2);
                    EXPECT_NEAR((double)i / j, ang3, 1e-5);
                    espera_ponto(p1, calc_ponto(ang1), 10, "first");
                    espera_ponto(p3, calc_ponto(ang2), 10, "third");
                    ponto q = calc_ponto(ang3);
                    EXPECT_NEAR(p2.x, q.x, 1e-5);
                    EXPECT_NEAR(p2.y, q.y, 1e-5);
                    EXPECT_NEAR(p2.z, q.z, 1e-5);
                }
        }
    }
    EXPECT_GT(quase_colineares, 20);
}

}  // namespace
