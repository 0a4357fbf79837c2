// Draws the program's icon: the wireframe letter E in the editor's red on the white of
// the blank work area, framed in the dark blue of the screen around it, the letter
// turned so that its depth shows. Writes one PNG for each size of the icon theme and a
// scalable SVG, both from the same projected model.
//
// Usage: faz_icone <folder> <size>...   (writes quat-<size>.png for each size, in
// pixels, and quat.svg there)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "render/cores.h"
#include "imagem/png.h"
#include "quat/rotacao.h"
#include "render/modelo.h"
#include "render/projecao.h"

namespace {

// The SVG's own grid, on which it is laid out like the largest PNG.
constexpr int TAMANHO_SVG = 256;
// Sub-samples per pixel along each axis: 64 a pixel give 65 levels of coverage.
constexpr int AMOSTRAS = 8;
// The projection truncates to whole screen pixels, where the letter is about 90 pixels
// tall. Its y and z, across the line of sight, are scaled by this before projecting
// (which scales the projected offsets by the same factor and leaves the perspective as
// it is), so that the truncation costs 1/9000 of the letter's height; the offsets, at
// most about 5000 pixels, stay below the projection's limit of 16384.
constexpr float AMPLIA = 100.0f;

struct ponto2 {
    double x, y;
};

// One line of the drawing, in pixels of the icon.
struct traco {
    ponto2 a, b;
};

// Where things lie on an icon of one size, in pixels.
struct leiaute {
    double margem;          // around the dark tile
    double moldura;         // width of the dark frame around the white
    double raio;            // radius of the tile's corners
    double espessura;       // width of the letter's lines
    double x1, y1, x2, y2;  // the box the letter is fitted into
};

struct cor8 {
    double r, g, b;
};

cor8 de_6_bits(cor_rgb c)
{
    return {c.r * 255 / 63.0, c.g * 255 / 63.0, c.b * 255 / 63.0};
}

// Margin and frame in whole pixels, so that the tile's straight edges stay sharp.
leiaute leiaute_de(int s)
{
    leiaute l;
    l.margem = std::floor(s / 32.0);
    l.moldura = std::max(1.0, std::round(s / 20.0));
    l.raio = s / 8.0;
    l.espessura = std::max(1.0, s / 40.0);
    double dentro = l.margem + l.moldura;
    double folga = (s - 2 * dentro) * 0.1 + l.espessura / 2;
    l.x1 = l.y1 = dentro + folga;
    l.x2 = l.y2 = s - dentro - folga;
    return l;
}

// The letter's 36 distinct edges projected, in screen pixels. The editor's turns of
// two presses of Right (30 degrees about the vertical) and one of Up (15 degrees about
// the horizontal) show its sides and its top.
std::vector<traco> letra_projetada()
{
    centra_modelo();
    const float passo = (float)(M_PI / 24);  // half of the editor's 15-degree turn
    ponto2 tela[N_VERTICES];
    for (int i = 0; i < N_VERTICES; i++) {
        ponto v = rotate_y(rotate_z(M[i], 2 * passo), -passo);
        v.y *= AMPLIA;
        v.z *= AMPLIA;
        int c, l;
        projeta_ponto(v, &c, &l);
        tela[i] = {(double)c, (double)l};
    }
    // Every edge belongs to two faces: each is drawn once.
    std::set<std::pair<int, int>> arestas;
    for (int f = 0; f < N_FACES; f++) {
        int n = face[f].n_vertices;
        for (int k = 0; k < n; k++) {
            int a = face[f].indices[k], b = face[f].indices[(k + 1) % n];
            arestas.insert({std::min(a, b), std::max(a, b)});
        }
    }
    std::vector<traco> t;
    for (auto [a, b] : arestas)
        t.push_back({tela[a], tela[b]});
    return t;
}

// The lines scaled and centred into the layout's box, keeping their proportions.
std::vector<traco> encaixa(const std::vector<traco>& linhas, const leiaute& l)
{
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const traco& t : linhas)
        for (ponto2 p : {t.a, t.b}) {
            x1 = std::min(x1, p.x);
            y1 = std::min(y1, p.y);
            x2 = std::max(x2, p.x);
            y2 = std::max(y2, p.y);
        }
    double k = std::min((l.x2 - l.x1) / (x2 - x1), (l.y2 - l.y1) / (y2 - y1));
    double cx = (l.x1 + l.x2) / 2, cy = (l.y1 + l.y2) / 2;
    auto leva = [&](ponto2 p) { return ponto2{cx + (p.x - (x1 + x2) / 2) * k, cy + (p.y - (y1 + y2) / 2) * k}; };
    std::vector<traco> r;
    for (const traco& t : linhas)
        r.push_back({leva(t.a), leva(t.b)});
    return r;
}

// A square whose corners are rounded by raio, inset by d from an s-pixel square.
bool no_quadrado(double x, double y, int s, double d, double raio)
{
    double lo = d, hi = s - d;
    if (x < lo || x > hi || y < lo || y > hi)
        return false;
    double cx = std::clamp(x, lo + raio, hi - raio);
    double cy = std::clamp(y, lo + raio, hi - raio);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= raio * raio;
}

// Within meia of the segment t.
bool no_traco(double x, double y, const traco& t, double meia)
{
    double dx = t.b.x - t.a.x, dy = t.b.y - t.a.y;
    double n = dx * dx + dy * dy;
    double u = n > 0 ? std::clamp(((x - t.a.x) * dx + (y - t.a.y) * dy) / n, 0.0, 1.0) : 0.0;
    double ex = t.a.x + u * dx - x, ey = t.a.y + u * dy - y;
    return ex * ex + ey * ey <= meia * meia;
}

// The share of each pixel's sub-samples that lie inside a shape, 0..1.
using cobertura = std::vector<double>;

template <class Dentro>
cobertura cobre(int s, Dentro dentro)
{
    cobertura c(s * s, 0.0);
    for (int y = 0; y < s; y++)
        for (int x = 0; x < s; x++) {
            int n = 0;
            for (int j = 0; j < AMOSTRAS; j++)
                for (int i = 0; i < AMOSTRAS; i++)
                    n += dentro(x + (i + 0.5) / AMOSTRAS, y + (j + 0.5) / AMOSTRAS);
            c[y * s + x] = n / double(AMOSTRAS * AMOSTRAS);
        }
    return c;
}

// The lines' coverage: a sample counts once however many lines cover it, and each line
// looks only at the samples of its own bounding box.
cobertura cobre_tracos(int s, const std::vector<traco>& linhas, double meia)
{
    int n = s * AMOSTRAS;
    std::vector<char> marca(n * n, 0);
    for (const traco& t : linhas) {
        auto de = [&](double v) { return std::max(0, (int)std::floor((v - meia) * AMOSTRAS)); };
        auto ate = [&](double v) { return std::min(n - 1, (int)std::ceil((v + meia) * AMOSTRAS)); };
        for (int j = de(std::min(t.a.y, t.b.y)); j <= ate(std::max(t.a.y, t.b.y)); j++)
            for (int i = de(std::min(t.a.x, t.b.x)); i <= ate(std::max(t.a.x, t.b.x)); i++)
                if (!marca[j * n + i] && no_traco((i + 0.5) / AMOSTRAS, (j + 0.5) / AMOSTRAS, t, meia))
                    marca[j * n + i] = 1;
    }
    cobertura c(s * s, 0.0);
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++)
            c[(j / AMOSTRAS) * s + i / AMOSTRAS] += marca[j * n + i];
    for (double& v : c)
        v /= AMOSTRAS * AMOSTRAS;
    return c;
}

// The three layers painted one over the other: the dark tile, the white inside it, the
// letter's lines.
imagem_rgba pinta(int s, const std::vector<traco>& letra)
{
    leiaute l = leiaute_de(s);
    std::vector<traco> linhas = encaixa(letra, l);
    cobertura camadas[] = {
        cobre(s, [&](double x, double y) { return no_quadrado(x, y, s, l.margem, l.raio); }),
        cobre(s,
              [&](double x, double y) { return no_quadrado(x, y, s, l.margem + l.moldura, l.raio - l.moldura); }),
        cobre_tracos(s, linhas, l.espessura / 2),
    };
    const cor8 cores[] = {de_6_bits(RGB_TELA), de_6_bits(RGB_LIMPO), de_6_bits(RGB_EDITOR)};

    imagem_rgba img{s, s, std::vector<std::uint8_t>(s * s * 4)};
    for (int k = 0; k < s * s; k++) {
        // Premultiplied while painting, straight in the file.
        double r = 0, g = 0, b = 0, a = 0;
        for (int c = 0; c < 3; c++) {
            double v = camadas[c][k];
            r = cores[c].r * v + r * (1 - v);
            g = cores[c].g * v + g * (1 - v);
            b = cores[c].b * v + b * (1 - v);
            a = v + a * (1 - v);
        }
        auto byte = [](double v) { return (std::uint8_t)std::lround(std::clamp(v, 0.0, 255.0)); };
        img.bytes[k * 4 + 0] = byte(a > 0 ? r / a : 0);
        img.bytes[k * 4 + 1] = byte(a > 0 ? g / a : 0);
        img.bytes[k * 4 + 2] = byte(a > 0 ? b / a : 0);
        img.bytes[k * 4 + 3] = byte(a * 255);
    }
    return img;
}

std::string hex(cor8 c)
{
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", (int)std::lround(c.r), (int)std::lround(c.g),
                  (int)std::lround(c.b));
    return s;
}

bool escreve_png(const std::string& caminho, const imagem_rgba& img)
{
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f)
        return false;
    bool ok = escreve_png_rgba(f, img);
    return std::fclose(f) == 0 && ok;
}

bool escreve_svg(const std::string& caminho, const std::vector<traco>& letra)
{
    const int s = TAMANHO_SVG;
    leiaute l = leiaute_de(s);
    std::vector<traco> linhas = encaixa(letra, l);
    std::FILE* f = std::fopen(caminho.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n",
                 s, s, s, s);
    double d = l.margem;
    std::fprintf(f, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>\n", d, d,
                 s - 2 * d, s - 2 * d, l.raio, hex(de_6_bits(RGB_TELA)).c_str());
    d += l.moldura;
    std::fprintf(f, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>\n", d, d,
                 s - 2 * d, s - 2 * d, l.raio - l.moldura, hex(de_6_bits(RGB_LIMPO)).c_str());
    std::fprintf(f, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"%g\" stroke-linecap=\"round\" d=\"",
                 hex(de_6_bits(RGB_EDITOR)).c_str(), l.espessura);
    for (const traco& t : linhas)
        std::fprintf(f, "M%.2f %.2fL%.2f %.2f", t.a.x, t.a.y, t.b.x, t.b.y);
    std::fprintf(f, "\"/>\n</svg>\n");
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: faz_icone <folder> <size>...\n");
        return 2;
    }
    std::string pasta = argv[1];
    std::vector<traco> letra = letra_projetada();
    for (int k = 2; k < argc; k++) {
        int s = std::atoi(argv[k]);
        if (s < 1 || s > 1024) {
            std::fprintf(stderr, "faz_icone: invalid size: %s\n", argv[k]);
            return 2;
        }
        std::string nome = pasta + "/quat-" + std::to_string(s) + ".png";
        if (!escreve_png(nome, pinta(s, letra))) {
            std::fprintf(stderr, "faz_icone: could not write %s\n", nome.c_str());
            return 1;
        }
    }
    std::string nome = pasta + "/quat.svg";
    if (!escreve_svg(nome, letra)) {
        std::fprintf(stderr, "faz_icone: could not write %s\n", nome.c_str());
        return 1;
    }
    return 0;
}
