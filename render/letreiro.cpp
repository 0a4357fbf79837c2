// The fast text of the library's 8x8 font.
#include "render/letreiro.h"

#include <cstdint>
#include <cstring>

#include "lingua/utf8.h"

namespace {

// Latin-1: the characters of the program's Portuguese texts.
constexpr int N_GLIFOS = 256;
constexpr int LADO = 8;

// Row masks of each glyph, byte k 0xFF where pixel k of the row is set; read on first use.
uint64_t mascara[N_GLIFOS][LADO];
bool lido[N_GLIFOS];
// The font's glyphs are all 8x8: checked once, before any glyph is read (1 yes, 0 no,
// -1 not yet known).
int fonte_8x8 = -1;

bool prepara_fonte()
{
    if (fonte_8x8 < 0)
        fonte_8x8 = text_height(font) == LADO && text_length(font, "M") == LADO ? 1 : 0;
    return fonte_8x8 == 1;
}

// The code point's glyph, drawn by the library into a scratch bitmap and read back.
bool le_glifo(int c)
{
    static BITMAP* rascunho = nullptr;
    if (!rascunho)
        rascunho = create_bitmap_ex(8, LADO, LADO);
    if (!rascunho)
        return false;
    char s[8];
    usetc(s + usetc(s, c), 0);
    if (text_length(font, s) != LADO)
        return false;
    clear_to_color(rascunho, 0);
    textout_ex(rascunho, font, s, 0, 0, 1, -1);
    for (int y = 0; y < LADO; y++) {
        uint64_t m = 0;
        for (int x = 0; x < LADO; x++)
            if (rascunho->line[y][x])
                m |= (uint64_t)0xFF << (8 * x);
        mascara[c][y] = m;
    }
    lido[c] = true;
    return true;
}

// The next code point of s and the bytes it takes, or -1 for one beyond Latin-1. Two
// bytes are read as the library reads them, an overlong form too (C0 AF as '/'), not
// with lingua/utf8.h's strict reading: the fast glyph is then the one textout_ex draws
// for the same bytes.
int proximo(const char* s, int* bytes)
{
    unsigned char a = (unsigned char)s[0];
    if (a < 0x80) {
        *bytes = 1;
        return a;
    }
    if ((a & 0xE0) == 0xC0 && continua_caractere((unsigned char)s[1])) {
        *bytes = 2;
        int c = ((a & 0x1F) << 6) | ((unsigned char)s[1] & 0x3F);
        return c < N_GLIFOS ? c : -1;
    }
    // A longer sequence: its bytes up to the next lead byte.
    *bytes = (int)(fim_do_caractere(s) - s);
    return -1;
}

// Little-endian rows: byte k of the 8-byte word is pixel x + k.
bool ordem_de_bytes_certa()
{
    uint64_t v = 1;
    unsigned char b;
    std::memcpy(&b, &v, 1);
    return b == 1;
}

}  // namespace

void escreve_letreiro(BITMAP* bmp, const char* s, int x, int y, int cor)
{
    if (!prepara_fonte() || bitmap_color_depth(bmp) != 8 || !is_memory_bitmap(bmp) || !ordem_de_bytes_certa()) {
        textout_ex(bmp, font, s, x, y, cor, -1);
        return;
    }
    const uint64_t tinta = 0x0101010101010101ull * (unsigned char)cor;
    const bool linhas_dentro = y >= bmp->ct && y + LADO - 1 < bmp->cb;
    while (*s) {
        int bytes;
        int c = proximo(s, &bytes);
        bool rapido =
            c >= 0 && linhas_dentro && x >= bmp->cl && x + LADO - 1 < bmp->cr && (lido[c] || le_glifo(c));
        if (rapido) {
            for (int k = 0; k < LADO; k++) {
                uint64_t m = mascara[c][k];
                if (!m)
                    continue;
                unsigned char* p = bmp->line[y + k] + x;
                uint64_t v;
                std::memcpy(&v, p, sizeof v);
                v = (v & ~m) | (tinta & m);
                std::memcpy(p, &v, sizeof v);
            }
            x += LADO;
        } else {
            char um[8] = {0};
            std::memcpy(um, s, bytes < 7 ? bytes : 7);
            textout_ex(bmp, font, um, x, y, cor, -1);
            x += text_length(font, um);
        }
        s += bytes;
    }
}
