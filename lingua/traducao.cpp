// The active language and its catalogue, read through the C library's gettext.
#include "lingua/traducao.h"

#include <fcntl.h>
#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

#include "arquivos/le_inteiro.h"
#include "lingua/busca_catalogo.h"
#include "lingua/catalogo.h"

namespace {

std::string ativa = "pt";
#ifdef __EMSCRIPTEN__
// The active catalogue's translations, read by the program: the browser's C library
// has a gettext that translates nothing.
traducoes do_catalogo;
#endif

// The whole catalogue file at `caminho` under the folder pasta, if it is a regular
// file of at most CATALOGO_MAXIMO bytes; read without blocking, so that a FIFO put in
// its place does not hold the start-up.
bool le_catalogo(int pasta, const std::string& caminho, std::string* bytes, std::string* motivo)
{
    leitura_inteira l = le_inteiro(pasta, caminho, CATALOGO_MAXIMO);
    switch (l.fim) {
    case fim_leitura::LIDO: *bytes = std::move(l.bytes); return true;
    case fim_leitura::NAO_ABRIU: *motivo = "não existe"; return false;
    case fim_leitura::NAO_LEU: *motivo = "não pôde ser lido"; return false;
    case fim_leitura::PASTA:
    case fim_leitura::NAO_COMUM:
    case fim_leitura::GRANDE:
    case fim_leitura::CRESCEU: break;
    }
    *motivo = "não é um arquivo comum de até 1 MiB";
    return false;
}

}  // namespace

std::string caminho_do_catalogo(const std::string& lingua)
{
    return lingua + "/LC_MESSAGES/" + DOMINIO_CATALOGO + ".mo";
}

const std::string& lingua_ativa()
{
    return ativa;
}

const char* tr(const char* pt)
{
    if (ativa == "pt" || *pt == '\0')
        return pt;
#ifdef __EMSCRIPTEN__
    const auto achada = do_catalogo.find(pt);
    const char* t = achada == do_catalogo.end() ? nullptr : achada->second.c_str();
#else
    const char* t = dgettext(DOMINIO_CATALOGO, pt);
#endif
    return (t && *t) ? t : pt;
}

bool ativa_lingua(int pasta, const std::string& lingua, std::string* motivo)
{
    if (lingua == "pt") {
        ativa = "pt";
        return true;
    }
    std::string bytes;
    if (!le_catalogo(pasta, caminho_do_catalogo(lingua), &bytes, motivo))
        return false;
    if (!catalogo_valido((const unsigned char*)bytes.data(), bytes.size(), motivo))
        return false;
#ifdef __EMSCRIPTEN__
    do_catalogo = le_traducoes(bytes);
    ativa = lingua;
    return true;
#endif
    // The C library looks a catalogue up by the language of LC_MESSAGES, or of
    // LANGUAGE where that category is not C; C.UTF-8 is in every glibc since 2.35 and
    // needs no locale of the language installed, which a desktop may lack. LC_MESSAGES
    // alone: numbers keep their decimal point.
    const int pasta_lida = fcntl(pasta, F_DUPFD_CLOEXEC, 3);
    if (pasta_lida < 0) {
        *motivo = "a pasta não pôde ser aberta";
        return false;
    }
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) {
        close(pasta_lida);
        *motivo = "o sistema não tem a localidade C.UTF-8";
        return false;
    }
    setenv("LANGUAGE", lingua.c_str(), 1);
    const std::string raiz = "/proc/self/fd/" + std::to_string(pasta_lida);
    bindtextdomain(DOMINIO_CATALOGO, raiz.c_str());
    bind_textdomain_codeset(DOMINIO_CATALOGO, "UTF-8");
    // The header's translation is the catalogue's own: without it the library did not
    // read the file checked.
    const char* cabecalho = dgettext(DOMINIO_CATALOGO, "");
    if (!cabecalho || !*cabecalho) {
        std::setlocale(LC_MESSAGES, "C");
        close(pasta_lida);
        *motivo = "a biblioteca C não o leu";
        return false;
    }
    ativa = lingua;
    return true;
}

bool ativa_lingua_da_pasta(const std::string& pasta, const std::string& lingua, std::string* erro)
{
    const int fd = open(pasta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::string motivo = "a pasta não pôde ser aberta";
    const bool ok = fd >= 0 && ativa_lingua(fd, lingua, &motivo);
    if (fd >= 0)
        close(fd);
    if (!ok)
        *erro = "the catalogue of " + lingua + " in " + pasta + ": " + motivo;
    return ok;
}
