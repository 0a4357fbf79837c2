// The contrast of study mode's text on its backgrounds, by the relative luminance of
// WCAG 2: every colour its readout and its help pages, in either language, draw text
// in, read from the drawing itself, and the plot's and the quaternion view's, against
// the background they are drawn on, at least 4.5:1 with the palette as the X server
// shows it; the plot's curves and the bar's tick, 3:1.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "allegro_sem_tela.h"
#include "em_lingua.h"
#include "app/estudo/ajuda_estudo.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/quadro_estudo.h"
#include "app/bitmaps_programa.h"
#include "render/pagina_texto.h"

namespace {

constexpr double MINIMO = 4.5;

// The datafile's palette (render/cores.h gives gera_dados its values), then study
// mode's entries set over it by the program's own call.
void poe_paleta()
{
    const struct {
        int indice;
        cor_rgb c;
    } dados[] = {
        // clang-format off
        {COR_PRETO, RGB_PRETO},   {COR_EDITOR, RGB_EDITOR}, {COR_ANIMACAO, RGB_ANIMACAO},
        {COR_LIMPO, RGB_LIMPO},   {COR_TELA, RGB_TELA},     {COR_PAINEL, RGB_PAINEL},
        {COR_LUZ, RGB_LUZ},       {COR_SOMBRA, RGB_SOMBRA}, {COR_TEXTO, RGB_TEXTO},
        {COR_TITULO, RGB_TITULO}, {COR_TECLA, RGB_TECLA},   {COR_NOTA, RGB_NOTA},
    };
    // clang-format on
    for (const auto& d : dados) {
        RGB c = {(unsigned char)d.c.r, (unsigned char)d.c.g, (unsigned char)d.c.b, 0};
        set_color(d.indice, &c);
    }
    poe_cores_estudo();
}

// A 6-bit component as the X server shows it, 8 bits, then linear light.
double linear(int v6)
{
    double c = (v6 * 255 / 63) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminancia(int indice)
{
    RGB c;
    get_color(indice, &c);
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contraste(int a, int b)
{
    double la = luminancia(a), lb = luminancia(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

// The colours in the rectangle other than the background and those left out.
std::set<int> cores_em(BITMAP* b, int x1, int y1, int x2, int y2, int fundo, std::set<int> fora = {})
{
    std::set<int> cores;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            int c = getpixel(b, x, y);
            if (c != fundo && !fora.count(c))
                cores.insert(c);
        }
    return cores;
}

void confere(const std::set<int>& texto, int fundo, const std::string& onde)
{
    EXPECT_FALSE(texto.empty()) << onde << ": no text drawn";
    for (int c : texto)
        EXPECT_GE(contraste(c, fundo), MINIMO)
            << onde << ": colour " << c << " on " << fundo << ", " << contraste(c, fundo) << ":1";
}

class Contraste : public ::testing::Test {
protected:
    void SetUp() override
    {
        inicia_allegro_sem_tela();
        poe_paleta();
    }
};

// Each kind of line of the readout, drawn on its panel: every colour in its rows.
TEST_F(Contraste, LinhasDaLeitura)
{
    BITMAP* b = create_bitmap(TELA_L, TELA_A);
    ASSERT_NE(b, nullptr);
    const struct {
        tipo_linha tipo;
        const char* nome;
    } tipos[] = {{LINHA_TITULO, "title"},
                 {LINHA_TEXTO, "text"},
                 {LINHA_COMUM, "common"},
                 {LINHA_NOTA, "note"},
                 {LINHA_ARRASTO, "turn"}};
    for (const auto& t : tipos) {
        leitura l;
        for (linha_leitura& k : l.l) {
            k.tipo = t.tipo;
            std::snprintf(k.texto, TAM_LINHA, "Quadro 50: (0.9914, -0.1305) H e F4 ção");
        }
        clear_to_color(b, COR_LIMPO);
        desenha_leitura(b, &l);
        // Below the panel's top line, which is no text.
        confere(cores_em(b, AREA_X1, PAINEL_Y1 + 1, AREA_X2, AREA_Y2, COR_PAINEL), COR_PAINEL,
                std::string("readout, ") + t.nome + " line");
    }
    destroy_bitmap(b);
}

// Study mode's help pages, in Portuguese and in English: every colour but the frame's
// inside each, the separators left out by their rows and the heading's shadow, which is
// no text, in the heading's rows. Pages 1 and 2 are stand-ins for the datafile's, drawn
// as gera_dados draws them, with a key row and a paragraph.
TEST_F(Contraste, PaginasDeAjuda)
{
    BITMAP* p[3];
    for (BITMAP*& b : p) {
        b = create_bitmap(AJUDA_L, AJUDA_A);
        ASSERT_NE(b, nullptr);
    }
    for (const char* lingua : {"pt", "en"}) {
        EmLingua em(lingua);
        for (int i = 0; i < 2; i++) {
            cabecalho_ajuda(p[i], "Editor de poses", "1/2", "F2: página 2    F3 (segure): sai da ajuda", COR_NOTA);
            pagina_texto pg{p[i], 56, MARGEM + 10 * LETRA};
            secao(pg, "Outras teclas");
            tecla(pg, "Enter", "grava a pose atual como pose-chave");
            paragrafo(pg, "Cores:", "as poses-chave ficam marcadas em vermelho");
        }
        prepara_paginas_estudo(p[0], p[1], p[2]);
        const int x1 = 2, x2 = AJUDA_L - 3;
        for (int i = 0; i < 3; i++) {
            std::string n = std::string(lingua) + ", page " + std::to_string(i + 1);
            confere(cores_em(p[i], x1, 2, x2, 21, COR_PAINEL), COR_PAINEL, n + ", top corners");
            confere(cores_em(p[i], x1, 22, x2, 41, COR_PAINEL, {COR_SOMBRA}), COR_PAINEL, n + ", heading");
            confere(cores_em(p[i], x1, 47, x2, AJUDA_A - 29, COR_PAINEL), COR_PAINEL, n + ", body");
            confere(cores_em(p[i], x1, AJUDA_A - 27, x2, AJUDA_A - 3, COR_PAINEL), COR_PAINEL, n + ", footer");
        }
    }
    for (BITMAP* b : p)
        destroy_bitmap(b);
}

// The arcball's ball, its arc and the turn's axis are marks on the blank work area, 3:1
// at least, drawn with and over the letter being posed: their colours far from its red,
// 20 or more apart in 6-bit RGB, and from the dark slate of the letter's own axis.
TEST_F(Contraste, BolaDoPonteiro)
{
    for (int cor : {COR_BOLA, COR_ARCO})
        EXPECT_GE(contraste(cor, COR_LIMPO), 3.0)
            << "arcball colour " << cor << ", " << contraste(cor, COR_LIMPO) << ":1";
    for (int outra : {COR_EDITOR, COR_EIXOS}) {
        RGB a, b;
        get_color(COR_ARCO, &a);
        get_color(outra, &b);
        EXPECT_GE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 20) << "the arc like " << outra;
    }
}

// The plot is drawn on the blank work area; its curves and grid share rows with its
// labels, so its text colours are named: the axes' labels, the legend's names and the
// heading in the screen's dark blue, the second key pose's label in the key poses' red.
// Its curves, and the bar's tick on the screen's navy, are marks, not text: 3:1 at
// least, WCAG's least for the parts of a graphic; and no two curves' colours alike,
// 20 or more apart in 6-bit RGB.
TEST_F(Contraste, Grafico)
{
    const struct {
        int cor;
        const char* nome;
    } textos[] = {{COR_TELA, "labels, legend, heading"}, {COR_EDITOR, "2nd key pose's label"}};
    for (const auto& t : textos)
        EXPECT_GE(contraste(t.cor, COR_LIMPO), MINIMO) << "plot, " << t.nome;

    const struct {
        int cor, fundo;
        const char* nome;
    } marcas[] = {{COR_ANIMACAO, COR_LIMPO, "the program's curve"}, {COR_COMUM, COR_LIMPO, "slerp's curve"},
                  {COR_NLERP, COR_LIMPO, "nlerp's curve"},          {COR_SQUAD, COR_LIMPO, "squad's curve"},
                  {COR_EULER, COR_LIMPO, "euler's curve"},          {COR_MARCA_CHAVE, COR_TELA, "the bar's tick"}};
    for (const auto& m : marcas)
        EXPECT_GE(contraste(m.cor, m.fundo), 3.0) << m.nome << ", " << contraste(m.cor, m.fundo) << ":1";
    const int curvas[] = {COR_ANIMACAO, COR_COMUM, COR_NLERP, COR_SQUAD, COR_EULER, COR_EDITOR};
    for (int a : curvas)
        for (int b : curvas) {
            if (a >= b)
                continue;
            RGB p, q;
            get_color(a, &p);
            get_color(b, &q);
            EXPECT_GE(std::hypot(p.r - q.r, p.g - q.g, p.b - q.b), 20.0) << "colours " << a << " and " << b;
        }
}

// The quaternion view is drawn on the blank work area too, its paths and circles
// among its labels: its heading, legend, axes' names and the hint in the screen's dark
// blue, the keys' numbers and the note of the points left out in the key poses' red.
TEST_F(Contraste, VistaDosQuaternios)
{
    const struct {
        int cor;
        const char* nome;
    } textos[] = {{COR_TELA, "heading, legend, axes, hint"}, {COR_EDITOR, "keys' numbers, points left out"}};
    for (const auto& t : textos)
        EXPECT_GE(contraste(t.cor, COR_LIMPO), MINIMO) << "quaternion view, " << t.nome;
}

}  // namespace
