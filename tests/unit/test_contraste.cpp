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
#include "estudo_gravado.h"
#include "app/estudo/avisos.h"
#include "app/estudo/grafico.h"
#include "app/estudo/marcas_surpresas.h"
#include "app/estudo/ver_tudo.h"
#include "app/estudo/vista_quat.h"
#include "app/estudo/ajuda_estudo.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/quadro_estudo.h"
#include "app/bitmaps_programa.h"
#include "render/pagina_texto.h"

namespace {

constexpr double MINIMO = 4.5;

// The datafile's palette (render/cores.h gives gera_dados its values), then study
// mode's entries of palette p set over it by the program's own call.
void poe_paleta(paleta_estudo p = PALETA_NORMAL)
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
    poe_cores_estudo(p);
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

// Every colour that study mode draws, read from its drawings in both palettes: a play's
// frame with the trail, the comparison letter, the warning line and the whole-path
// view's caption; the plot with the surprises' marks; the quaternion view. On the white
// work area each is a mark at 3:1 or more, and those it writes text in at 4.5:1; on the
// screen's navy under the work area, the bar and its tick at 3:1; on the readout's
// panel every line at 4.5:1. The guides behind the data, the trail's imprints, the
// plot's grid and the view's great circles and negative half-axes, are pale on purpose
// and carry no value of their own: they are the only colours let off.
class ContrasteDasPaletas : public Estudo {
protected:
    // The colours study mode writes text in on the work area.
    const std::set<int> TEXTO_NA_AREA = {COR_TELA, COR_EDITOR, COR_SURPRESA};
    const std::set<int> GUIAS = {COR_MARCA, COR_GRADE, COR_LUZ};

    void confere_area(BITMAP* b, const std::string& onde)
    {
        const std::set<int> cores = cores_em(b, AREA_X1, AREA_Y1, AREA_X2, PAINEL_Y1 - 1, COR_LIMPO, GUIAS);
        EXPECT_FALSE(cores.empty()) << onde;
        for (int c : cores) {
            const double minimo = TEXTO_NA_AREA.count(c) ? MINIMO : 3.0;
            EXPECT_GE(contraste(c, COR_LIMPO), minimo)
                << onde << ": colour " << c << " on the work area, " << contraste(c, COR_LIMPO) << ":1";
        }
    }
};

TEST_F(ContrasteDasPaletas, CadaMarcaETextoNasDuasPaletas)
{
    // Case 3 with e < 1, so that the readout warns and the plot marks it.
    grava({KEY_A,     KEY_A,     KEY_A,     KEY_A, 0,     KEY_D, KEY_D, KEY_D, KEY_D,     KEY_W, KEY_W,
           KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, 0,     KEY_D, KEY_D, KEY_D, KEY_D, KEY_RIGHT, 0});
    ASSERT_FALSE(HasFatalFailure());
    BITMAP* fundo = fundo_de_tela();
    BITMAP* b = create_bitmap(TELA_L, TELA_A);
    BITMAP* camada = create_bitmap(TELA_L, TELA_A);
    ASSERT_TRUE(fundo && b && camada);
    rectfill(fundo, 100, 150, 140, 200, COR_EDITOR);  // a key pose's imprint
    for (paleta_estudo p : {PALETA_NORMAL, PALETA_DALTONICO}) {
        const std::string nome = p == PALETA_NORMAL ? "normal palette" : "colour-vision palette";
        poe_paleta(p);
        camada_rastro c = {camada, -2};
        const int meio = g.n / 2;
        for (interp::metodo_comparacao m : {interp::METODO_NENHUM, interp::METODO_SQUAD}) {
            compoe_play_estudo(b, fundo, &c, &play, meio, {true, m}, 0, FASE_PAUSADA, "aviso: e = 0.5 < 1");
            ver_tudo v = {true, {true, 0.5, 0, 0}, nullptr};
            desenha_rotulo_ver_tudo(b, &v);
            confere_area(b, nome + ", a play's frame");
            for (int cor : cores_em(b, 0, AREA_Y2 + 1, TELA_L - 1, TELA_A - 1, COR_TELA))
                EXPECT_GE(contraste(cor, COR_TELA), 3.0) << nome << ": colour " << cor << " under the work area";
            confere(cores_em(b, AREA_X1, PAINEL_Y1 + 1, AREA_X2, AREA_Y2, COR_PAINEL,
                             {COR_ANIMACAO, COR_COMUM, COR_EIXOS, COR_RASTRO, COR_MARCA}),
                    COR_PAINEL, nome + ", the readout");
        }
        avisos_play a;
        prepara_avisos(&a, &r, &play);
        EXPECT_GT(a.surpresas.n, 0);
        desenha_grafico(b, &play, {interp::METODO_SQUAD, meio});
        desenha_marcas_surpresas(b, &play, &a.surpresas);
        confere_area(b, nome + ", the plot");
        desenha_vista_quat(b, &play, meio, interp::METODO_SQUAD, angulos_do_giro(GIRO_INICIAL));
        confere_area(b, nome + ", the quaternion view");
    }
    destroy_bitmap(camada);
    destroy_bitmap(b);
    destroy_bitmap(fundo);
}

// Study mode's colour-vision palette: each pair of colours that it tells apart stays
// 15 or more apart (CIE76 in Lab) as a protanope, a deuteranope and a tritanope see it
// (Machado, Oliveira and Fernandes' matrices at full severity, on linear RGB); on the
// work area, the key poses, the moving letter, the comparison letter and the trail; on
// the plot, the curves, the second key pose's dashes and the surprises' marks. The
// normal palette's red and green come 10 apart for a deuteranope, which is why the
// other palette is there.
TEST_F(Contraste, PaletaDaltonicoSeDistingue)
{
    const double M[4][3][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
    };
    const char* visao[] = {"normal vision", "protanopia", "deuteranopia", "tritanopia"};
    auto lab = [&](int indice, int k, double out[3]) {
        RGB c;
        get_color(indice, &c);
        const double l[3] = {linear(c.r), linear(c.g), linear(c.b)};
        double s[3];
        for (int i = 0; i < 3; i++)
            s[i] = std::fmin(1, std::fmax(0, M[k][i][0] * l[0] + M[k][i][1] * l[1] + M[k][i][2] * l[2]));
        const double X = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.9505;
        const double Y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
        const double Z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.089;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        out[0] = 116 * f(Y) - 16;
        out[1] = 500 * (f(X) - f(Y));
        out[2] = 200 * (f(Y) - f(Z));
    };
    auto distancia = [&](int a, int b, int k) {
        double p[3], q[3];
        lab(a, k, p);
        lab(b, k, q);
        return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    };
    const std::vector<std::vector<int>> grupos = {
        {COR_EDITOR, COR_ANIMACAO, COR_COMUM, COR_RASTRO},
        {COR_ANIMACAO, COR_COMUM, COR_NLERP, COR_SQUAD, COR_EULER, COR_EDITOR, COR_SURPRESA},
    };
    poe_paleta(PALETA_DALTONICO);
    for (int k = 0; k < 4; k++)
        for (const auto& g : grupos)
            for (size_t i = 0; i < g.size(); i++)
                for (size_t j = i + 1; j < g.size(); j++)
                    EXPECT_GE(distancia(g[i], g[j], k), 15.0)
                        << visao[k] << ": colours " << g[i] << " and " << g[j];
    poe_paleta(PALETA_NORMAL);
    EXPECT_LT(distancia(COR_EDITOR, COR_ANIMACAO, 2), 15.0) << "the normal palette's red and green";
}

}  // namespace
