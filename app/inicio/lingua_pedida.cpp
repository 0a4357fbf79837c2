// The run's language, its catalogue and its datafile.
#include "app/inicio/lingua_pedida.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "app/inicio/pasta_programa.h"
#include "lingua/escolha.h"
#include "lingua/traducao.h"

namespace {

std::string dados = NOME_DADOS;

// Where the catalogues are, relative to the program's folder: the build tree puts them
// beside the program, an installation in PREFIX/share/locale for PREFIX/lib/quat/quat.
const char* const PASTAS_CATALOGOS[] = {"locale", "../../share/locale"};

bool existe_em(int pasta, const std::string& caminho)
{
    return faccessat(pasta, caminho.c_str(), R_OK, 0) == 0;
}

}  // namespace

bool lingua_valida(const char* v)
{
    return std::strcmp(v, "pt") == 0 || std::strcmp(v, "auto") == 0 || codigo_de_lingua(v);
}

void escolhe_lingua(const std::string& pedida, std::FILE* erro)
{
    if (pedida.empty() || pedida == "pt")
        return;
    pasta_do_programa programa = acha_pasta_do_programa();
    if (programa.fd < 0)
        return;  // the start-up says so, as without the option
    int catalogos = -1;
    for (const char* p : PASTAS_CATALOGOS) {
        catalogos = openat(programa.fd, p, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (catalogos >= 0)
            break;
    }
    auto existe = [&](const std::string& l) {
        return catalogos >= 0 && existe_em(catalogos, caminho_do_catalogo(l));
    };
    const bool automatica = pedida == "auto";
    // A code asked for falls back as gettext's do: en_US to en, pt_BR to the program's own.
    std::string lingua = automatica ? lingua_do_ambiente(std::getenv, existe) : lingua_da_entrada(pedida, existe);
    if (lingua.empty())
        lingua = pedida;
    std::string motivo;
    const std::string dados_da_lingua = std::string("quat-") + lingua + ".dat";
    // Each line below says why no catalogue became active: it is written in Portuguese
    // whatever language was asked for, and so is not marked for the catalogues.
    if (lingua == "pt") {
        // The environment asked for Portuguese, or for a language without a catalogue.
    } else if (!existe(lingua)) {
        std::fprintf(erro, "quat: não há catálogo de '%s' (%s); os textos ficam em português\n", lingua.c_str(),
                     caminho_do_catalogo(lingua).c_str());
    } else if (!existe_em(programa.fd, dados_da_lingua)) {
        std::fprintf(erro, "quat: falta %s%s; os textos ficam em português\n", programa.caminho.c_str(),
                     dados_da_lingua.c_str());
    } else if (!ativa_lingua(catalogos, lingua, &motivo)) {
        std::fprintf(erro, "quat: o catálogo de '%s' não pode ser usado: %s; os textos ficam em português\n",
                     lingua.c_str(), motivo.c_str());
    } else {
        dados = dados_da_lingua;
    }
    if (catalogos >= 0)
        close(catalogos);
    close(programa.fd);
}

const char* nome_dados()
{
    return dados.c_str();
}
