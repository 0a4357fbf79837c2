// Study mode's help is three pages and says so: pages 1 and 2 are the datafile's,
// renumbered, and the third its own, "1/3" to "3/3" in the top corner, each footer
// naming F4 with the other keys, in either language; the editor's readout names H and
// F4.
#include <gtest/gtest.h>

#include <string>

#include "em_lingua.h"
#include "fixtures.h"
#include "app/estudo/ajuda_estudo.h"
#include "app/estudo/leitura.h"
#include "render/cores.h"
#include "render/pagina_texto.h"
#include "render/medidas.h"

namespace {

// The rows of the corners' and of the footer's text, as cabecalho_ajuda lays them out.
constexpr int Y_CANTOS = 10, Y_RODAPE = AJUDA_A - 18;

// True when rows y..y+LETRA-1 of a and b, inside the frame, are set, not background, at
// the same pixels: the same text, whatever its colour.
bool mesmo_texto(BITMAP* a, BITMAP* b, int y)
{
    for (int k = y; k < y + LETRA; k++)
        for (int x = 2; x < AJUDA_L - 2; x++)
            if ((getpixel(a, x, k) != COR_PAINEL) != (getpixel(b, x, k) != COR_PAINEL))
                return false;
    return true;
}

class PaginasEstudo : public ::testing::Test {
protected:
    BITMAP* p[3] = {};
    BITMAP* antes[2] = {};
    BITMAP* esperada = nullptr;
    void SetUp() override
    {
        inicia_allegro_sem_tela();
        for (BITMAP*& b : p) {
            b = create_bitmap(AJUDA_L, AJUDA_A);
            ASSERT_NE(b, nullptr);
        }
        esperada = create_bitmap(AJUDA_L, AJUDA_A);
        ASSERT_NE(esperada, nullptr);
        // Stand-ins for the datafile's pages, laid out as gera_dados lays them: the old
        // number and a footer wider than any new one, some key rows.
        const char* rodapes[] = {"F2: página 2    F3 (segure): sai da ajuda xxxxxxxxxx",
                                 "F1: página 1    F3 (segure): sai da ajuda"};
        for (int i = 0; i < 2; i++) {
            cabecalho_ajuda(p[i], i == 0 ? "Editor de poses" : "Após o movimento", i == 0 ? "1/2" : "2/2",
                            rodapes[i], COR_NOTA);
            pagina_texto pg{p[i], 56, MARGEM + 10 * LETRA};
            tecla(pg, "Enter", "grava a pose atual como pose-chave");
            antes[i] = create_bitmap(AJUDA_L, AJUDA_A);
            ASSERT_NE(antes[i], nullptr);
            blit(p[i], antes[i], 0, 0, 0, 0, AJUDA_L, AJUDA_A);
        }
        prepara_paginas_estudo(p[0], p[1], p[2]);
    }
    void TearDown() override
    {
        for (BITMAP* b : {p[0], p[1], p[2], antes[0], antes[1], esperada})
            if (b)
                destroy_bitmap(b);
    }
};

// Each page's corner reads "k/3" and nothing else of the old number is left; each footer
// is study mode's, which names the keys of all three pages, F4 among them, and fits
// between the margins.
TEST_F(PaginasEstudo, NumeradasDeTresComF4NoRodape)
{
    const std::string rodape = RODAPE_AJUDA_ESTUDO;
    for (const char* k : {"F1", "F2", "F4", "F3"})
        EXPECT_NE(rodape.find(k), std::string::npos) << k;
    EXPECT_LE(largura_texto(rodape), AJUDA_L - 2 * MARGEM);
    for (int i = 0; i < 3; i++) {
        std::string numero = std::to_string(i + 1) + "/3";
        clear_to_color(esperada, COR_PAINEL);
        cantos_ajuda(esperada, numero, COR_TEXTO);
        rodape_ajuda(esperada, rodape, COR_TEXTO);
        EXPECT_TRUE(mesmo_texto(p[i], esperada, Y_CANTOS)) << "page " << i + 1 << ": not " << numero;
        EXPECT_TRUE(mesmo_texto(p[i], esperada, Y_RODAPE)) << "page " << i + 1 << ": footer";
    }
}

// Study mode's page holds its text in Portuguese and in English, whose descriptions and
// paragraphs run longer and wrap to more lines: the heading, the footer and every line
// in their places. The English footer, on all three pages, still names every page's key.
TEST_F(PaginasEstudo, TerceiraPaginaCabeNasDuasLinguas)
{
    for (const char* lingua : {"pt", "en"}) {
        EmLingua em(lingua);
        EXPECT_TRUE(desenha_pagina_estudo(p[2])) << lingua;
        const std::string rodape = tr(RODAPE_AJUDA_ESTUDO);
        for (const char* k : {"F1", "F2", "F4", "F3"})
            EXPECT_NE(rodape.find(k), std::string::npos) << lingua << ": " << k;
    }
    EmLingua en("en");
    prepara_paginas_estudo(p[0], p[1], p[2]);
    const std::string rodape = tr(RODAPE_AJUDA_ESTUDO);
    EXPECT_EQ(rodape.find("página"), std::string::npos) << rodape;
    clear_to_color(esperada, COR_PAINEL);
    rodape_ajuda(esperada, rodape, COR_TEXTO);
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(mesmo_texto(p[i], esperada, Y_RODAPE)) << "page " << i + 1 << ": not the English footer";
}

// Pages 1 and 2 keep every other pixel of the datafile's: only the two bands changed.
TEST_F(PaginasEstudo, SoOsCantosEORodapeMudam)
{
    for (int i = 0; i < 2; i++) {
        int fora = 0;
        for (int y = 0; y < AJUDA_A; y++) {
            bool faixa = (y >= Y_CANTOS && y < Y_CANTOS + LETRA) || (y >= Y_RODAPE && y < Y_RODAPE + LETRA);
            for (int x = 0; x < AJUDA_L; x++)
                if (!faixa && getpixel(p[i], x, y) != getpixel(antes[i], x, y))
                    fora++;
        }
        EXPECT_EQ(fora, 0) << "page " << i + 1;
    }
}

// The editor's readout names H, and F4 for study mode's page, before any capture and
// after one and two; every line fits the work area.
TEST_F(ComEditor, LeituraDoEditorNomeiaHEF4)
{
    for (int chaves = 0; chaves < 3; chaves++) {
        if (chaves > 0) {
            passo_editor(&e, KEY_D, bmp);
            passo_editor(&e, KEY_ENTER, bmp);
        }
        leitura l = leitura_editor(&e);
        bool nomeia = false;
        for (const linha_leitura& k : l.l) {
            std::string s = k.texto;
            nomeia = nomeia || (s.find("H") != std::string::npos && s.find("F4") != std::string::npos);
            EXPECT_LE(text_length(font, k.texto), AREA_L - 12) << k.texto;
        }
        EXPECT_TRUE(nomeia) << chaves << " keys: no line names H and F4";
    }
}

}  // namespace
