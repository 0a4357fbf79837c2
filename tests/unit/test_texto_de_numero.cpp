// Tests of numbers as text without to_chars and from_chars: the text is the very one
// std::to_chars writes and std::from_chars reads, over random bit patterns of both
// widths and the edges (powers of ten, subnormals, the largest values, the switch
// between fixed and scientific), and every finite value reads back bit for bit; the
// locale's decimal comma is tested with the pose files (IdaEVolta.BitABitEmQualquerLocale).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "arquivos/texto_de_numero.h"

namespace {

template <typename T>
std::string pelo_padrao(T v)
{
    char s[64];
    return std::string(s, std::to_chars(s, s + sizeof s, v).ptr);
}

template <typename T, typename B>
T de_bits(B b)
{
    T v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// The edges: zero of both signs, the smallest subnormal, the smallest normal, the
// largest, each power of ten across the range (where fixed and scientific trade
// places) and its neighbours one unit away.
template <typename T>
std::vector<T> bordas()
{
    using lim = std::numeric_limits<T>;
    std::vector<T> r = {0,
                        -T(0),
                        lim::denorm_min(),
                        lim::min(),
                        lim::max(),
                        T(1) / 3,
                        T(0.1),
                        T(123456789),
                        T(1e16),
                        T(1e17),
                        T(1e-5),
                        T(1e-4),
                        T(5e-324 > 0 ? 1e-7 : 1)};
    for (int e = lim::min_exponent10 - 1; e <= lim::max_exponent10; e++) {
        const T p = std::pow(T(10), T(e));
        for (T v : {p, std::nextafter(p, T(0)), std::nextafter(p, lim::infinity())})
            r.insert(r.end(), {v, -v});
    }
    return r;
}

template <typename T>
void confere(T v)
{
    const std::string s = numero_curto(v);
    ASSERT_EQ(s, pelo_padrao(v));
    T de_volta;
    std::from_chars(s.data(), s.data() + s.size(), de_volta);
    ASSERT_EQ(std::memcmp(&de_volta, &v, sizeof v), 0) << s;
}

}  // namespace

TEST(TextoDeNumero, OsMesmosTextosQueToCharsEVoltamBitABit)
{
    std::mt19937_64 g(20261231);
    for (float v : bordas<float>())
        confere(v);
    for (double v : bordas<double>())
        confere(v);
    for (int i = 0; i < 200000; i++) {
        const float f = de_bits<float>((uint32_t)g());
        const double d = de_bits<double>((uint64_t)g());
        if (std::isfinite(f))
            confere(f);
        if (std::isfinite(d))
            confere(d);
        // Values of the size the program writes: positions, quaternions, speeds.
        confere((float)std::ldexp((double)(g() % 1000000), -(int)(g() % 40)));
    }
    EXPECT_EQ(numero_curto(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(numero_curto(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(numero_curto(std::nanf("")), "nan");
}

TEST(TextoDeNumero, FixoComoToChars)
{
    for (double v : {0.0, -0.0, -0.004, 0.005, 0.015, 2.675, 1e20, -123.456789, 0.125, 1e-300})
        for (int casas : {0, 1, 2, 4, 6}) {
            char s[400];
            const std::string esperado(s, std::to_chars(s, s + sizeof s, v, std::chars_format::fixed, casas).ptr);
            EXPECT_EQ(numero_fixo(v, casas), esperado) << v << " " << casas;
        }
}

// Each text as std::from_chars(general) takes it: read whole, out of a float's range,
// or not a number at all (what strtof alone would take: a '+', spaces, hexadecimal,
// the locale's comma).
TEST(TextoDeNumero, LeComoFromChars)
{
    const char* const textos[] = {"0",
                                  "-0",
                                  "1",
                                  "1.",
                                  ".5",
                                  "-.5",
                                  "1e5",
                                  "1E-5",
                                  "1e",
                                  "1e+",
                                  "1.5e+3x",
                                  "+1",
                                  " 1",
                                  "1 ",
                                  "0x1p3",
                                  "1,5",
                                  "",
                                  "-",
                                  ".",
                                  "e5",
                                  "inf",
                                  "-INF",
                                  "infinity",
                                  "Infinity",
                                  "infin",
                                  "nan",
                                  "NaN(1_a)",
                                  "nan(",
                                  "nan()",
                                  "1e39",
                                  "-1e39",
                                  "3.4028235e38",
                                  "3.4028236e38",
                                  "1e-38",
                                  "1e-45",
                                  "1e-46",
                                  "1e-50",
                                  "0e-500",
                                  "0.0000",
                                  "123456789012345678901234567890",
                                  "00012",
                                  "1..2",
                                  "--1",
                                  "1e5.5",
                                  "0.1e-44",
                                  "7.1e-46",
                                  "7.0e-46"};
    for (const char* t : textos) {
        const std::string s = t;
        float esperado = 42, lido = 42;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), esperado, std::chars_format::general);
        const bool inteiro = r.ptr == s.data() + s.size();
        const leitura_numero l = le_float(s, &lido);
        if (r.ec == std::errc() && inteiro) {
            ASSERT_EQ(l, leitura_numero::LIDO) << t;
            if (!std::isnan(esperado))
                EXPECT_EQ(std::memcmp(&lido, &esperado, sizeof lido), 0) << t;
            else
                EXPECT_TRUE(std::isnan(lido)) << t;
        } else if (r.ec == std::errc::result_out_of_range && inteiro) {
            EXPECT_EQ(l, leitura_numero::FORA) << t;
        } else {
            EXPECT_EQ(l, leitura_numero::INVALIDO) << t;
        }
    }
}

