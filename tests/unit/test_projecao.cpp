// Tests of the letter model's tables, the projection and the wireframe drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "fixtures.h"
#include "render/modelo.h"
#include "render/projecao.h"

namespace {

struct caso_projecao {
    const char* o_que;
    ponto v;
    int coluna, linha;
};

// Sampled points of the view, each with its exact pixel: truncation towards zero, the
// centred model's corners, mirrored points behind the eye, points at and near the eye.
TEST(Projecao, TabelaDePontos)
{
    const caso_projecao casos[] = {
        {"origem no centro da tela", {0, 0, 0}, 320, 240},
        {"337.5 e 222.5 truncados", {0, 1, 1}, 337, 222},
        {"302.5 e 257.5 truncados, nao arredondados", {0, -1, -1}, 302, 257},
        {"y para a direita", {0, 2, 0}, 355, 240},
        {"z para cima", {0, 0, 2}, 320, 205},
        {"a meio caminho do olho", {15, 1, 1}, 355, 205},
        {"-38.75 vira -38, para zero", {0, -20.5f, 0}, -38, 240},
        {"M[0] do modelo centrado", {-0.5f, -1.5f, -2.5f}, 294, 283},
        {"M[2] do modelo centrado", {-0.5f, 1.5f, 2.5f}, 345, 196},
        {"M[12] do modelo centrado", {0.5f, -1.5f, -2.5f}, 293, 284},
        {"atras do olho sai espelhado", {60, 1, 1}, 302, 257},
        {"longe mas dentro do limite", {0, 400, 0}, 7320, 240},
        {"no olho e no eixo: 0/0 conta como centro", {30, 0, 0}, 320, 240},
        {"no olho: infinito vai ao limite", {30, 1, 1}, 320 + 16384, 240 - 16384},
        {"no olho, so z: y indefinido fica no centro", {30, 0, 1}, 320, 240 - 16384},
        {"perto do olho: puxado ao limite na mesma direcao", {29.9999f, 3, 0}, 320 + 16384, 240},
        {"perto do olho, obliquo: direcao mantida", {29.9999f, 2, -1}, 320 + 16384, 240 + 8192},
    };
    for (const caso_projecao& c : casos) {
        int coluna = -1, linha = -1;
        projeta_ponto(c.v, &coluna, &linha);
        EXPECT_EQ(coluna, c.coluna) << c.o_que;
        EXPECT_EQ(linha, c.linha) << c.o_que;
    }
}

// The face lists cover the letter: indices in range, each vertex on one cap and two
// sides, 72 lines in all, each of the 36 edges on exactly two faces.
TEST(Modelo, TabelaDeFaces)
{
    int total = 0;
    int em_tampa[N_VERTICES] = {}, em_lado[N_VERTICES] = {};
    std::multiset<std::pair<int, int>> arestas;
    for (int f = 0; f < N_FACES; f++) {
        const poligono& fc = face[f];
        ASSERT_GE(fc.n_vertices, 1);
        ASSERT_LE(fc.n_vertices, MAX_VERTICES_FACE);
        total += fc.n_vertices;
        for (int i = 0; i < fc.n_vertices; i++) {
            int a = fc.indices[i], b = fc.indices[(i + 1) % fc.n_vertices];
            ASSERT_GE(a, 0);
            ASSERT_LT(a, N_VERTICES);
            (f < 2 ? em_tampa : em_lado)[a]++;
            arestas.insert({std::min(a, b), std::max(a, b)});
        }
    }
    EXPECT_EQ(total, 72);
    for (int v = 0; v < N_VERTICES; v++) {
        EXPECT_EQ(em_tampa[v], 1) << "vertice " << v;
        EXPECT_EQ(em_lado[v], 2) << "vertice " << v;
    }
    std::set<std::pair<int, int>> distintas(arestas.begin(), arestas.end());
    EXPECT_EQ(distintas.size(), 36u);
    for (const auto& a : distintas)
        EXPECT_EQ(arestas.count(a), 2u) << a.first << "-" << a.second;
}

// Centring moves the bounding box's centre to the origin, exactly.
TEST(Modelo, CentroDoModelo)
{
    modelo_em_repouso();
    EXPECT_EQ(M[0].x, -0.5f);
    EXPECT_EQ(M[0].y, -1.5f);
    EXPECT_EQ(M[0].z, -2.5f);
    EXPECT_EQ(M[2].x, -0.5f);
    EXPECT_EQ(M[2].y, 1.5f);
    EXPECT_EQ(M[2].z, 2.5f);
    EXPECT_EQ(M[23].x, 0.5f);
    EXPECT_EQ(M[23].y, 1.5f);
    EXPECT_EQ(M[23].z, -2.5f);
    for (int i = 0; i < N_VERTICES; i++) {
        EXPECT_EQ(P[i].x, M[i].x);
        EXPECT_EQ(P[i].y, M[i].y);
        EXPECT_EQ(P[i].z, M[i].z);
    }
}

class Desenho : public ComBitmap {
protected:
    void SetUp() override
    {
        ComBitmap::SetUp();
        set_clip_rect(bmp, 7, 44, 634, 454);
    }

    // Counts the pixels of colour cor outside the work area, and inside it.
    void conta(int cor, int* fora, int* dentro)
    {
        *fora = *dentro = 0;
        for (int y = 0; y < bmp->h; y++)
            for (int x = 0; x < bmp->w; x++)
                if (bmp->line[y][x] == cor) {
                    bool na_area = x >= 7 && x <= 634 && y >= 44 && y <= 454;
                    (na_area ? *dentro : *fora)++;
                }
    }
};

// The centred letter lands where the projection says: every projected vertex is lit,
// and nothing lies outside the box of the projected vertices.
TEST_F(Desenho, LetraCentradaOndeAProjecaoDiz)
{
    desenha_letra(bmp, 4);
    int cmin = 9999, cmax = -9999, lmin = 9999, lmax = -9999;
    for (int i = 0; i < N_VERTICES; i++) {
        int c, l;
        projeta_ponto(P[i], &c, &l);
        EXPECT_EQ(bmp->line[l][c], 4) << "vertice " << i << " em " << c << "," << l;
        cmin = std::min(cmin, c);
        cmax = std::max(cmax, c);
        lmin = std::min(lmin, l);
        lmax = std::max(lmax, l);
    }
    EXPECT_EQ(cmin, 293);
    EXPECT_EQ(lmax, 284);
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++)
            if (bmp->line[y][x] != 0) {
                ASSERT_EQ(bmp->line[y][x], 4);
                ASSERT_TRUE(x >= cmin && x <= cmax && y >= lmin && y <= lmax) << x << "," << y;
            }
}

// A letter that sticks out of the work area, or reaches the eye and beyond it, is cut
// at the clip rectangle: nothing is drawn outside it.
TEST_F(Desenho, NadaForaDoRetangulo)
{
    const ponto deslocamentos[] = {{0, 17, 0}, {0, -17, 11}, {28, 0, 0}, {29.5f, 0.2f, 0.1f},
                                   {30, 0, 0}, {31, 1, -1},  {45, 3, 2}};
    for (const ponto& d : deslocamentos) {
        clear_to_color(bmp, 0);
        for (int i = 0; i < N_VERTICES; i++)
            P[i] = translacao(M[i], d.x, d.y, d.z);
        desenha_letra(bmp, 4);
        int fora, dentro;
        conta(4, &fora, &dentro);
        EXPECT_EQ(fora, 0) << "deslocamento x=" << d.x << " y=" << d.y << " z=" << d.z;
        EXPECT_GT(dentro, 0) << "deslocamento x=" << d.x << " y=" << d.y << " z=" << d.z;
    }
}

// A line to a point at the projection's limit is clipped without overflow: every pixel
// drawn lies on the true line, within a pixel.
TEST_F(Desenho, LinhaAteOLimiteSemEstouro)
{
    const int alvos[][2] = {
        {320 + 16384, 240 + 8192}, {320 - 16384, 240 - 16384}, {320 + 3000, 240 - 16384}, {320 - 16384, 240 + 100}};
    for (const auto& a : alvos) {
        clear_to_color(bmp, 0);
        line(bmp, 320, 240, a[0], a[1], 7);
        int fora, dentro;
        conta(7, &fora, &dentro);
        EXPECT_EQ(fora, 0);
        EXPECT_GT(dentro, 100);
        double dx = a[0] - 320, dy = a[1] - 240;
        double comprimento = std::sqrt(dx * dx + dy * dy);
        for (int y = 0; y < bmp->h; y++)
            for (int x = 0; x < bmp->w; x++)
                if (bmp->line[y][x] == 7) {
                    double distancia = std::fabs((x - 320) * dy - (y - 240) * dx) / comprimento;
                    ASSERT_LE(distancia, 1.0) << "pixel " << x << "," << y << " para " << a[0] << "," << a[1];
                }
    }
}

}  // namespace
