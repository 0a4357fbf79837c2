// The desktop's language from the environment, as gettext reads it.
#include "lingua/escolha.h"

namespace {

// Picks a language code from environment variables, both the variables and the catalogues being
// reached through the caller's functions. lingua_do_ambiente settles the locale first, stops at
// "pt" if e_c finds it plain C, and otherwise hands each list entry to lingua_da_entrada, which
// strips it, has codigo_de_lingua vet it and only then asks `existe`.
bool e_c(const std::string& localidade)
{
    return localidade.empty() || localidade == "C" || localidade == "POSIX" || localidade.compare(0, 2, "C.") == 0;
}

bool minuscula(char c)
{
    return c >= 'a' && c <= 'z';
}

bool maiuscula(char c)
{
    return c >= 'A' && c <= 'Z';
}

}  // namespace

bool codigo_de_lingua(const std::string& s)
{
    std::size_t n = 0;
    while (n < s.size() && minuscula(s[n]))
        n++;
    if (n < 2 || n > 3)
        return false;
    // The size is tested before the indexing, so s[n + 2] is inside: "en_GB" has n = 2 and size 5.
    return n == s.size() || (s.size() == n + 3 && s[n] == '_' && maiuscula(s[n + 1]) && maiuscula(s[n + 2]));
}

std::string lingua_da_entrada(std::string entrada, const std::function<bool(const std::string&)>& existe)
{
    // gettext's language[_territory][.codeset][@modifier]: the codeset and the modifier
    // say nothing of the texts' language.
    entrada = entrada.substr(0, entrada.find_first_of(".@"));
    if (!codigo_de_lingua(entrada))
        return "";
    // The length test keeps a three-letter code that merely begins with "pt" from passing for
    // Portuguese.
    if (entrada.compare(0, 2, "pt") == 0 && (entrada.size() == 2 || entrada[2] == '_'))
        return "pt";
    if (existe(entrada))
        return entrada;
    const std::string so_lingua = entrada.substr(0, entrada.find('_'));
    // Without a "_" both strings are equal, and `existe` is not asked twice.
    if (so_lingua != entrada && existe(so_lingua))
        return so_lingua;
    return "";
}

std::string lingua_do_ambiente(const std::function<const char*(const char*)>& ambiente,
                               const std::function<bool(const std::string&)>& existe)
{
    std::string localidade;
    for (const char* nome : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = ambiente(nome);
        // A variable set to nothing counts as unset, and the next is tried.
        if (v && *v) {
            localidade = v;
            break;
        }
    }
    if (e_c(localidade))
        return "pt";
    const char* lista = ambiente("LANGUAGE");
    std::string resto = (lista && *lista) ? lista : localidade;
    while (!resto.empty()) {
        const std::size_t dois_pontos = resto.find(':');
        const std::string l = lingua_da_entrada(resto.substr(0, dois_pontos), existe);
        if (!l.empty())
            return l;
        // An empty entry, as in "fr::en", yields no language and is stepped over.
        resto = dois_pontos == std::string::npos ? "" : resto.substr(dois_pontos + 1);
    }
    return "pt";
}
