// Writes the manual page's synopsis at build time from the command line's own table of
// options (app/inicio/opcoes.h), in Portuguese or in a language of the catalogues, so
// that the page names every option the program takes, as its usage does.
//   gera_sinopse OUT                          Portuguese
//   gera_sinopse OUT LANGUAGE CATALOGUES      the catalogue CATALOGUES/LANGUAGE/LC_MESSAGES/quat.mo
#include <cstdio>
#include <string>

#include "app/inicio/opcoes.h"
#include "arquivos/saida_temporaria.h"
#include "lingua/traducao.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: gera_sinopse <output> [<language> <folder of the catalogues>]\n");
        return 1;
    }
    std::string erro;
    if (argc == 4 && !ativa_lingua_da_pasta(argv[3], argv[2], &erro)) {
        std::fprintf(stderr, "gera_sinopse: %s\n", erro.c_str());
        return 1;
    }
    // Written aside and renamed, so that a failed run leaves no half synopsis behind.
    saida_temporaria t;
    if (!abre_saida(argv[1], &t)) {
        std::perror(argv[1]);
        return 1;
    }
    escreve_sinopse(t.f);
    if (std::ferror(t.f) || !fecha_saida(&t) || !publica_saida(&t)) {
        std::perror(argv[1]);
        descarta_saida(&t);
        return 1;
    }
    return 0;
}
