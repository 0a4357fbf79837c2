// Writes the manual page's synopsis at build time from the command line's own table of
// options (app/inicio/opcoes.h), in Portuguese or in a language of the catalogues, so
// that the page names every option the program takes, as its usage does.
//   gera_sinopse OUT                          Portuguese
//   gera_sinopse OUT LANGUAGE CATALOGUES      the catalogue CATALOGUES/LANGUAGE/LC_MESSAGES/quat.mo
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/inicio/opcoes.h"
#include "lingua/traducao.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: gera_sinopse <output> [<language> <folder of the catalogues>]\n");
        return 1;
    }
    if (argc == 4) {
        const int catalogos = open(argv[3], O_PATH | O_DIRECTORY | O_CLOEXEC);
        std::string motivo;
        if (catalogos < 0 || !ativa_lingua(catalogos, argv[2], &motivo)) {
            std::fprintf(stderr, "gera_sinopse: the catalogue of %s in %s: %s\n", argv[2], argv[3], motivo.c_str());
            return 1;
        }
    }
    // Written aside and renamed, so that a failed run leaves no half synopsis behind.
    const std::string novo = std::string(argv[1]) + ".novo";
    std::FILE* f = std::fopen(novo.c_str(), "w");
    if (!f) {
        std::perror(novo.c_str());
        return 1;
    }
    escreve_sinopse(f);
    if (std::fclose(f) != 0 || std::rename(novo.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        std::remove(novo.c_str());
        return 1;
    }
    return 0;
}
