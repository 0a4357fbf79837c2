// Numbers as text and back, through printf and strtof.
#include "arquivos/texto_de_numero.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <locale.h>

namespace {

// The C locale on the calling thread while it lives: printf and strtof read the
// decimal point from LC_NUMERIC, which the program's user (or a test) may have set to
// one with a comma.
class no_locale_c {
public:
    no_locale_c() : antes(uselocale(c())) {}
    ~no_locale_c() { uselocale(antes); }
    no_locale_c(const no_locale_c&) = delete;
    no_locale_c& operator=(const no_locale_c&) = delete;

private:
    static locale_t c()
    {
        static const locale_t l = newlocale(LC_ALL_MASK, "C", (locale_t)0);
        return l ? l : LC_GLOBAL_LOCALE;
    }
    locale_t antes;
};

// Significant digits that always read back: 9 for a float, 17 for a double.
template <typename T>
constexpr int DIGITOS_MAXIMOS = sizeof(T) == sizeof(float) ? 9 : 17;

template <typename T>
T le_de_volta(const char* s);

template <>
float le_de_volta<float>(const char* s)
{
    return std::strtof(s, nullptr);
}

template <>
double le_de_volta<double>(const char* s)
{
    return std::strtod(s, nullptr);
}

// The shortest decimal digits of |v| that read back as v, and the power of ten of the
// first: |v| = d.ddd x 10^expoente. printf rounds to nearest, so at each count of digits
// it writes the nearest such number, and the first count that reads back is the
// shortest. Trailing zeros go.
template <typename T>
void digitos(T v, std::string* d, int* expoente)
{
    char s[48];
    for (int n = 1; n <= DIGITOS_MAXIMOS<T>; n++) {
        std::snprintf(s, sizeof s, "%.*e", n - 1, (double)std::fabs(v));
        if (le_de_volta<T>(s) == std::fabs(v))
            break;
    }
    const char* e = std::strchr(s, 'e');
    *expoente = std::atoi(e + 1);
    d->clear();
    for (const char* p = s; p < e; p++)
        if (*p != '.')
            *d += *p;
    while (d->size() > 1 && d->back() == '0')
        d->pop_back();
}

template <typename T>
std::string curto(T v)
{
    const std::string sinal = std::signbit(v) ? "-" : "";
    if (std::isnan(v))
        return sinal + "nan";
    if (std::isinf(v))
        return sinal + "inf";
    if (v == 0)
        return sinal + "0";
    const no_locale_c c;
    std::string d;
    int e;
    digitos(v, &d, &e);
    const int n = (int)d.size();
    // Scientific: the first digit, the others after a point, then e, the sign and at
    // least two digits of the power.
    char pot[16];
    std::snprintf(pot, sizeof pot, "e%c%02d", e < 0 ? '-' : '+', std::abs(e));
    const std::string cientifica = d.substr(0, 1) + (n > 1 ? "." + d.substr(1) : "") + pot;
    // Fixed, for a whole number: its exact digits, as to_chars writes them (60290924544,
    // not the 60290925000 of its shortest digits), the same count of characters.
    std::string fixa;
    if (e >= n - 1)
        fixa = numero_fixo(std::fabs((double)v), 0);
    else if (e >= 0)
        fixa = d.substr(0, e + 1) + "." + d.substr(e + 1);
    else
        fixa = "0." + std::string(-e - 1, '0') + d;
    return sinal + (fixa.size() <= cientifica.size() ? fixa : cientifica);
}

bool igual_sem_caixa(std::string_view s, const char* palavra)
{
    const size_t n = std::strlen(palavra);
    if (s.size() < n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (std::tolower((unsigned char)s[i]) != palavra[i])
            return false;
    return true;
}

bool digito(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the decimal number at the start of s, its sign, digits, point and
// exponent (an exponent without digits is not part of it); 0 for none. *algum_nao_zero:
// a digit of the mantissa other than 0.
size_t forma_decimal(std::string_view s, bool* algum_nao_zero)
{
    size_t i = 0;
    *algum_nao_zero = false;
    if (i < s.size() && s[i] == '-')
        i++;
    size_t digitos_mantissa = 0;
    for (; i < s.size() && digito(s[i]); i++, digitos_mantissa++)
        *algum_nao_zero |= s[i] != '0';
    if (i < s.size() && s[i] == '.')
        for (i++; i < s.size() && digito(s[i]); i++, digitos_mantissa++)
            *algum_nao_zero |= s[i] != '0';
    if (digitos_mantissa == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            j++;
        if (j < s.size() && digito(s[j])) {
            while (j < s.size() && digito(s[j]))
                j++;
            i = j;
        }
    }
    return i;
}

// The length of "inf", "infinity", "nan" or "nan(letters, digits, _)" at the start of
// s after its '-'; 0 for none.
size_t forma_especial(std::string_view s)
{
    const size_t m = !s.empty() && s[0] == '-' ? 1 : 0;
    std::string_view r = s.substr(m);
    if (igual_sem_caixa(r, "infinity"))
        return m + 8;
    if (igual_sem_caixa(r, "inf"))
        return m + 3;
    if (!igual_sem_caixa(r, "nan"))
        return 0;
    size_t i = 3;
    if (i < r.size() && r[i] == '(') {
        size_t j = i + 1;
        while (j < r.size() && (std::isalnum((unsigned char)r[j]) || r[j] == '_'))
            j++;
        if (j < r.size() && r[j] == ')')
            i = j + 1;
    }
    return m + i;
}

}  // namespace

std::string numero_curto(float v)
{
    return curto(v);
}

std::string numero_curto(double v)
{
    return curto(v);
}

std::string numero_fixo(double v, int casas)
{
    const no_locale_c c;
    char s[400];
    std::snprintf(s, sizeof s, "%.*f", casas, v);
    return s;
}

leitura_numero le_float(std::string_view s, float* v)
{
    bool nao_zero = false;
    const size_t especial = forma_especial(s);
    const size_t n = especial ? especial : forma_decimal(s, &nao_zero);
    if (n == 0 || n != s.size())
        return leitura_numero::INVALIDO;
    const no_locale_c c;
    const std::string texto(s);
    const float lido = std::strtof(texto.c_str(), nullptr);
    if (!especial && (std::isinf(lido) || (lido == 0 && nao_zero)))
        return leitura_numero::FORA;
    *v = lido;
    return leitura_numero::LIDO;
}
