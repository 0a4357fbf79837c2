// The desktop's language from the environment, as gettext reads it.
#include "lingua/escolha.h"

namespace {

bool e_c(const std::string& localidade)
{
    return localidade.empty() || localidade == "C" || localidade == "POSIX" || localidade.compare(0, 2, "C.") == 0;
}

// "en_GB.UTF-8@x" as en_GB, then en: the first that exists, or "".
std::string acha(std::string entrada, const std::function<bool(const std::string&)>& existe)
{
    entrada = entrada.substr(0, entrada.find_first_of(".@"));
    if (entrada.empty())
        return "";
    if (entrada.compare(0, 2, "pt") == 0 && (entrada.size() == 2 || entrada[2] == '_'))
        return "pt";
    if (existe(entrada))
        return entrada;
    const std::string so_lingua = entrada.substr(0, entrada.find('_'));
    if (so_lingua != entrada && existe(so_lingua))
        return so_lingua;
    return "";
}

}  // namespace

std::string lingua_do_ambiente(const std::function<const char*(const char*)>& ambiente,
                               const std::function<bool(const std::string&)>& existe)
{
    std::string localidade;
    for (const char* nome : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = ambiente(nome);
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
        const std::string l = acha(resto.substr(0, dois_pontos), existe);
        if (!l.empty())
            return l;
        resto = dois_pontos == std::string::npos ? "" : resto.substr(dois_pontos + 1);
    }
    return "pt";
}
