// Tests of the note panel and of the set's name in the heading: when the panel shows,
// of itself and after N; its lines, wrapped at spaces and within its box; the heading's
// name cut after a whole word; and the sets that PgUp and PgDn run over, the file's and
// then the ready-made lesson's.
#include <gtest/gtest.h>

#include <string>

#include "app/conjuntos.h"
#include "app/estudo/leitura.h"
#include "app/estudo/painel_nota.h"
#include "lingua/utf8.h"

namespace {

TEST(PainelNota, QuandoAparece)
{
    const painel_nota com{"2/8: Caso 1", "Veja a parada."}, sem{"3/3: meu", ""}, nenhum{"", ""};
    const struct {
        painel_nota p;
        escolha_nota e;
        bool visivel;
        escolha_nota depois_de_n;
    } casos[] = {
        {com, NOTA_AUTOMATICA, true, NOTA_ESCONDIDA},  {sem, NOTA_AUTOMATICA, false, NOTA_MOSTRADA},
        {com, NOTA_ESCONDIDA, false, NOTA_MOSTRADA},   {sem, NOTA_MOSTRADA, true, NOTA_ESCONDIDA},
        {nenhum, NOTA_MOSTRADA, false, NOTA_MOSTRADA},  // poses typed: nothing to show
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.p.titulo + " " + std::to_string(c.e));
        EXPECT_EQ(painel_visivel(c.p, c.e), c.visivel);
        EXPECT_EQ(alterna_nota(c.p, c.e), c.depois_de_n);
    }
}

// The name and the note whole, each wrapped at its spaces, every line within the box;
// a note longer than the box ends in "...".
TEST(PainelNota, Linhas)
{
    const painel_nota p{"5/8: Três giros em torno de um eixo",
                        "As três orientações são giros em torno do eixo vertical z: o círculo de quatérnios por "
                        "elas e o slerp por pares fazem o mesmo caminho."};
    linha_leitura l[NOTA_LINHAS];
    const int n = linhas_da_nota(p, l);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(l[0].tipo, LINHA_TITULO);
    EXPECT_STREQ(l[0].texto, "5/8: Três giros em torno de um eixo");
    std::string nota;
    for (int k = 1; k < n; k++) {
        EXPECT_EQ(l[k].tipo, LINHA_TEXTO);
        EXPECT_LE(caracteres_utf8(l[k].texto), NOTA_COLUNAS);
        nota += std::string(k > 1 ? " " : "") + l[k].texto;
    }
    EXPECT_EQ(nota, p.nota);
    EXPECT_STREQ(l[1].texto, "As três orientações são giros em torno do eixo vertical z: o");

    std::string longa;
    for (int k = 0; k < 200; k++)
        longa += "palavra ";
    const int m = linhas_da_nota({"1/1: a", longa}, l);
    EXPECT_EQ(m, NOTA_LINHAS);
    EXPECT_NE(std::string(l[m - 1].texto).find("..."), std::string::npos);
}

// The heading's name: whole when it fits, else its whole words that do and "...".
TEST(PainelNota, NomeCortadoDepoisDeUmaPalavra)
{
    const struct {
        const char* s;
        int colunas;
        const char* esperado;
    } casos[] = {
        {"2/8: Caso 1: as duas", 20, "2/8: Caso 1: as duas"},
        {"2/8: Caso 1: as duas primeiras", 20, "2/8: Caso 1: as..."},
        {"2/8: Caso 1: as duas primeiras", 19, "2/8: Caso 1: as..."},
        {"2/8: Caso 1:  as", 15, "2/8: Caso 1:..."},
        {"2/8: Três giros", 12, "2/8: Três..."},
        {"2/8: Três giros", 11, "2/8:..."},
        {"Inclinação", 8, "..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.s);
        char d[TAM_LINHA];
        corta_em_palavra(d, sizeof d, c.s, c.colunas);
        EXPECT_STREQ(d, c.esperado);
    }
}

// With --poses in study mode: the digits play the file's own sets, PgUp and PgDn run
// over them and then over the ready-made lesson's, round.
TEST(PainelNota, PaginasPassamPelasDuasLicoes)
{
    conjuntos_da_licao a{{}, "aula.txt", true};
    a.conjuntos.resize(2);
    a.pronta.resize(3);
    a.conjuntos[1].nome = "meu 2";
    a.pronta[0].nome = "Caso 3";
    EXPECT_EQ(total_de_conjuntos(a), 5);
    EXPECT_EQ(conjunto_n(a, 1).nome, "meu 2");
    EXPECT_EQ(conjunto_n(a, 2).nome, "Caso 3");
    const struct {
        int tecla, ultimo, esperado;
    } casos[] = {
        {KEY_2, -1, 1}, {KEY_3, -1, -1}, {KEY_PGDN, 1, 2}, {KEY_PGDN, 4, 0}, {KEY_PGUP, 0, 4}, {KEY_PGUP, 2, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(conjunto_pedido(a, c.tecla, c.ultimo), c.esperado) << c.tecla << " " << c.ultimo;
    // A file yet to be filled: only the ready-made lesson, by the pages.
    a.conjuntos.clear();
    EXPECT_EQ(conjunto_pedido(a, KEY_1, -1), -1);
    EXPECT_EQ(conjunto_pedido(a, KEY_PGDN, -1), 0);
    EXPECT_EQ(conjunto_n(a, 0).nome, "Caso 3");
}

}  // namespace
