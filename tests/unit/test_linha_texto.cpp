// Tests of the one-line text editor: the cursor keys and the editing keys over UTF-8
// text, the characters the screen's font draws taken and the others refused with the
// reason, the length kept, and the keys that end the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allegro_sem_tela.h"
#include "app/estudo/linha_texto.h"
#include "render/caracteres_da_fonte.h"

namespace {

// A key of a sequence: a scancode, or a character typed.
struct tecla {
    int scancode, caractere;
};
tecla k(int scancode)
{
    return {scancode, 0};
}
tecla c(int caractere)
{
    return {KEY_A, caractere};
}

// The font's characters: ASCII, Latin-1 but the no-break space, Latin Extended-A, the
// euro sign; none of the control characters, C1 included.
TEST(LinhaTexto, CaracteresDaFonte)
{
    inicia_allegro_sem_tela();
    for (int ch : {0x20, (int)'a', (int)'~', 0xA1, 0xE7, 0xFF, 0x100, 0x151, 0x17F, 0x20AC})
        EXPECT_TRUE(fonte_desenha(ch)) << std::hex << ch;
    for (int ch : {0, 0x1B, 0x7F, 0x85, 0xA0, 0x180, 0x3B1, 0x4E2D, 0x1F600, -1})
        EXPECT_FALSE(fonte_desenha(ch)) << std::hex << ch;
}

TEST(LinhaTexto, TeclasETexto)
{
    inicia_allegro_sem_tela();
    const struct {
        const char* intencao;
        std::string inicio;
        std::vector<tecla> teclas;
        std::string texto;
        int cursor;
        std::string aviso;
    } casos[] = {
        {"typed at the end", "ab", {c('c'), c(0xE7), c(0x20AC)}, "abcç€", 5, ""},
        {"typed at the cursor", "ação", {k(KEY_HOME), k(KEY_RIGHT), c('x'), k(KEY_END), c('!')}, "axção!", 6, ""},
        {"Backspace and Delete take whole characters",
         "açã€o",
         {k(KEY_LEFT), k(KEY_BACKSPACE), k(KEY_HOME), k(KEY_RIGHT), k(KEY_DEL)},
         "aão",
         1,
         ""},
        {"nothing past either end",
         "ab",
         {k(KEY_RIGHT), k(KEY_DEL), k(KEY_HOME), k(KEY_LEFT), k(KEY_BACKSPACE)},
         "ab",
         0,
         ""},
        {"a character the font lacks", "a", {c(0x4E2D)}, "a", 1, "o caractere U+4E2D não está na fonte da tela"},
        {"a no-break space", "a", {c(0xA0)}, "a", 1, "o caractere U+00A0 não está na fonte da tela"},
        {"a refused character", "a", {c('"')}, "a", 1, "\" não cabe neste texto"},
        {"past the longest", "abcdef", {c('g')}, "abcdef", 6, "o texto já tem 6 caracteres, o máximo"},
        {"the reason goes at the next key", "a", {c('"'), k(KEY_LEFT)}, "a", 0, ""},
        {"control characters and keys that type nothing", "a", {c('\t'), c(0x7F), c(0x1B), k(KEY_F1)}, "a", 1, ""},
    };
    for (const auto& cs : casos) {
        SCOPED_TRACE(cs.intencao);
        linha_texto l = abre_linha(cs.inicio, 6, "\"");
        for (const tecla& t : cs.teclas)
            EXPECT_EQ(tecla_na_linha(&l, t.scancode, t.caractere), LINHA_ABERTA);
        EXPECT_EQ(l.texto, cs.texto);
        EXPECT_EQ(l.cursor, cs.cursor);
        EXPECT_EQ(l.aviso, cs.aviso);
    }
    linha_texto l = abre_linha("x", 10, "");
    EXPECT_EQ(tecla_na_linha(&l, KEY_ENTER, '\r'), LINHA_ACEITA);
    EXPECT_EQ(tecla_na_linha(&l, KEY_ENTER_PAD, '\r'), LINHA_ACEITA);
    EXPECT_EQ(tecla_na_linha(&l, KEY_ESC, 27), LINHA_CANCELADA);
    EXPECT_EQ(l.texto, "x");
}

}  // namespace
