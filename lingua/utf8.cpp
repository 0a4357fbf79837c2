// The walk through UTF-8 text.
#include "lingua/utf8.h"

// Tells UTF-8 characters apart in two ways. fim_do_caractere and caracteres_utf8 only look for
// continuation bytes up to a NUL and accept malformed text; le_caractere checks a sequence against
// a given length, and utf8_valido repeats it to the end.
bool continua_caractere(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

const char* fim_do_caractere(const char* s)
{
    s++;
    // The final NUL is no continuation byte, so the loop stops there.
    while (continua_caractere((unsigned char)*s))
        s++;
    return s;
}

int caracteres_utf8(const char* s)
{
    int n = 0;
    for (; *s; s++)
        n += !continua_caractere((unsigned char)*s);
    return n;
}

int le_caractere(const unsigned char* s, std::size_t n, std::uint32_t* cp)
{
    if (n == 0)
        return 0;
    // The number of continuation bytes, and the least value that many encode, so that
    // an overlong form is refused.
    const unsigned c = s[0];
    int resto;
    std::uint32_t v, minimo;
    if (c < 0x80) {
        *cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        resto = 1, v = c & 0x1F, minimo = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        resto = 2, v = c & 0x0F, minimo = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        resto = 3, v = c & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, which then reads s[1] to s[resto] without bounds tests.
    if (n <= (std::size_t)resto)
        return 0;
    for (int k = 1; k <= resto; k++) {
        if (!continua_caractere(s[k]))
            return 0;
        v = (v << 6) | (s[k] & 0x3F);
    }
    // The bytes C1 81 give (1 << 6) | 1 = 0x41, under the minimum 0x80, and are refused.
    if (v < minimo || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    *cp = v;
    return resto + 1;
}

bool utf8_valido(const unsigned char* s, std::size_t n)
{
    std::size_t i = 0;
    std::uint32_t cp;
    while (i < n) {
        const int k = le_caractere(s + i, n - i, &cp);
        if (k == 0)
            return false;
        i += k;
    }
    return true;
}
