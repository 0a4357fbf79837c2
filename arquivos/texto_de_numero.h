// Numbers written as text and read back, in the C locale's form whatever the locale:
// the forms of std::to_chars and std::from_chars, made of the C library's printf and
// strtof, which every C++17 toolchain has (the browser's libc++ has no floating-point
// to_chars or from_chars).
#ifndef ARQUIVOS_TEXTO_DE_NUMERO_H
#define ARQUIVOS_TEXTO_DE_NUMERO_H

#include <string>
#include <string_view>

// The shortest text that reads back as exactly v, as std::to_chars(v) writes it: the
// fewest significant digits, the nearest to v of those, in fixed notation or in
// scientific (1e+20, 1.5e-07), whichever is shorter, fixed on a tie; "-0" for minus
// zero; "inf", "-inf", "nan" and "-nan" for the values that are not finite.
std::string numero_curto(float v);
std::string numero_curto(double v);

// v with `casas` decimals, rounded to nearest: std::to_chars's fixed form, "-0.00" for
// a negative value that rounds to zero.
std::string numero_fixo(double v, int casas);

// What a reading of a number found.
enum class leitura_numero {
    LIDO,      // the whole text is a number, in *v
    FORA,      // the whole text is a number that no float holds, too large or too small for other than zero
    INVALIDO,  // the text is not a number
};

// The float that all of s writes, as std::from_chars(general) reads it: an optional
// '-', digits with an optional point, an optional exponent; or "inf", "infinity",
// "nan", "nan(...)" in any case. No '+', no space, no hexadecimal.
leitura_numero le_float(std::string_view s, float* v);

#endif
