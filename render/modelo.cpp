// The letter model's vertex and face tables and the centring of the model.
#include "render/modelo.h"

ponto p[N_VERTICES] = {
    // clang-format off
    {0, 0, 0}, {0, 0, 5}, {0, 3, 5}, {0, 3, 4}, {0, 1, 4}, {0, 1, 3},
    {0, 2, 3}, {0, 2, 2}, {0, 1, 2}, {0, 1, 1}, {0, 3, 1}, {0, 3, 0},
    {1, 0, 0}, {1, 0, 5}, {1, 3, 5}, {1, 3, 4}, {1, 1, 4}, {1, 1, 3},
    {1, 2, 3}, {1, 2, 2}, {1, 1, 2}, {1, 1, 1}, {1, 3, 1}, {1, 3, 0},
};
// clang-format on
ponto M[N_VERTICES];
ponto P[N_VERTICES];

int m1[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
int m2[12] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
// Side face of outline edge i -> i+1 is (i, i+1, i+13, i+12); the closing edge 11 -> 0
// gives (11, 0, 12, 23).
int m3[4] = {0, 1, 13, 12};
int m4[4] = {1, 2, 14, 13};
int m5[4] = {2, 3, 15, 14};
int m6[4] = {3, 4, 16, 15};
int m7[4] = {4, 5, 17, 16};
int m8[4] = {5, 6, 18, 17};
int m9[4] = {6, 7, 19, 18};
int m10[4] = {7, 8, 20, 19};
int m11[4] = {8, 9, 21, 20};
int m12[4] = {9, 10, 22, 21};
int m13[4] = {10, 11, 23, 22};
int m14[4] = {11, 0, 12, 23};

poligono face[N_FACES] = {
    {12, m1}, {12, m2}, {4, m3},  {4, m4},  {4, m5},  {4, m6},  {4, m7},
    {4, m8},  {4, m9},  {4, m10}, {4, m11}, {4, m12}, {4, m13}, {4, m14},
};

void centra_modelo()
{
    // Minus the centre of the bounding box (x 0..1, y 0..3, z 0..5); exact in floats.
    for (int i = 0; i < N_VERTICES; i++) {
        P[i] = translacao(p[i], -0.5f, -1.5f, -2.5f);
        M[i] = P[i];
    }
}
