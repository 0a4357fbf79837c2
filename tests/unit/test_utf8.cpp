// The one walk through UTF-8: the strict reading of a character at each boundary of the
// encoding, and the byte walk that counts and cuts texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lingua/utf8.h"

namespace {

// The bytes of one character, and what the strict reading takes of them: the bytes and
// the code point, or 0 bytes for none.
struct caso_caractere {
    const char* nome;
    std::string bytes;
    int lidos;
    std::uint32_t cp;
};

TEST(Utf8, LeituraEstritaNosLimites)
{
    const caso_caractere casos[] = {
        {"NUL", std::string(1, '\0'), 1, 0},
        {"U+007F, the last of one byte", "\x7F", 1, 0x7F},
        {"U+0080, the first of two", "\xC2\x80", 2, 0x80},
        {"U+07FF, the last of two", "\xDF\xBF", 2, 0x7FF},
        {"U+0800, the first of three", "\xE0\xA0\x80", 3, 0x800},
        {"U+D7FF, before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
        {"U+E000, after them", "\xEE\x80\x80", 3, 0xE000},
        {"U+FFFF, the last of three", "\xEF\xBF\xBF", 3, 0xFFFF},
        {"U+10000, the first of four", "\xF0\x90\x80\x80", 4, 0x10000},
        {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"a byte after the character is not read",
         "\xC3\xA7"
         "a",
         2, 0xE7},
        {"a continuation byte alone", "\x80", 0, 0},
        {"a lead byte of five", "\xF8\x88\x80\x80\x80", 0, 0},
        {"0xFF", "\xFF", 0, 0},
        {"overlong '/' in two", "\xC0\xAF", 0, 0},
        {"overlong U+007F in two", "\xC1\xBF", 0, 0},
        {"overlong U+07FF in three", "\xE0\x9F\xBF", 0, 0},
        {"overlong U+FFFF in four", "\xF0\x8F\xBF\xBF", 0, 0},
        {"U+D800, the first surrogate", "\xED\xA0\x80", 0, 0},
        {"U+DFFF, the last surrogate", "\xED\xBF\xBF", 0, 0},
        {"U+110000, past the last", "\xF4\x90\x80\x80", 0, 0},
        {"cut by the end", "\xE2\x82", 0, 0},
        {"cut by a byte that does not continue it",
         "\xE2\x82"
         "a",
         0, 0},
        {"nothing", "", 0, 0},
    };
    for (const caso_caractere& c : casos) {
        SCOPED_TRACE(c.nome);
        std::uint32_t cp = 0xDEADBEEF;
        const int lidos = le_caractere((const unsigned char*)c.bytes.data(), c.bytes.size(), &cp);
        EXPECT_EQ(lidos, c.lidos);
        if (c.lidos > 0) {
            EXPECT_EQ(cp, c.cp);
        }
        // Every case but the character followed by a letter is one character or none.
        EXPECT_EQ(utf8_valido((const unsigned char*)c.bytes.data(), c.bytes.size()),
                  c.lidos > 0 || c.bytes.empty());
    }
    // A text is valid only as a whole: one bad character anywhere refuses it.
    const std::string bom = "ação, 四元数 😀";
    EXPECT_TRUE(utf8_valido((const unsigned char*)bom.data(), bom.size()));
    for (size_t corte = 1; corte < bom.size(); corte++) {
        const bool no_limite = !continua_caractere((unsigned char)bom[corte]);
        EXPECT_EQ(utf8_valido((const unsigned char*)bom.data(), corte), no_limite) << corte;
    }
}

// The byte walk: a character is its first byte and the continuation bytes after it,
// whether or not they form a well-formed sequence, so that a count and a cut agree.
TEST(Utf8, CaracteresEFimDeCada)
{
    const struct {
        const char* s;
        int caracteres;
        int bytes_do_primeiro;
    } casos[] = {
        {"abc", 3, 1},
        {"ção", 3, 2},
        {"四元数", 3, 3},
        {"😀!", 2, 4},
        {"\x80\x80"
         "a",
         1, 2},  // continuation bytes alone: one character with the first
        {"\xC3"
         "a",
         2, 1},                      // a lead byte cut short: a character of its own
        {"\xE2\x82\xAC\xAC", 1, 4},  // a stray continuation byte joins the character before
    };
    EXPECT_EQ(caracteres_utf8(""), 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(caracteres_utf8(c.s), c.caracteres);
        ASSERT_NE(*c.s, '\0');
        EXPECT_EQ(fim_do_caractere(c.s) - c.s, c.bytes_do_primeiro);
    }
}

}  // namespace
