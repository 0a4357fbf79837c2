// The file a symbolic link leads to, for writing it.
#include "arquivos/destino_real.h"

#include <cerrno>
#include <climits>

#include <unistd.h>

std::string destino_real(const std::string& caminho)
{
    std::string p = caminho;
    // Linux's MAXSYMLINKS: the links it follows in one path before ELOOP.
    for (int i = 0; i < 40; i++) {
        char alvo[PATH_MAX];
        const ssize_t n = readlink(p.c_str(), alvo, sizeof alvo);
        // Not a link (EINVAL), or nothing there (ENOENT): p is the path to write.
        if (n <= 0 || (size_t)n == sizeof alvo)
            return p;
        const std::string a(alvo, (size_t)n);
        const size_t barra = p.rfind('/');
        p = a[0] == '/' || barra == std::string::npos ? a : p.substr(0, barra + 1) + a;
    }
    errno = ELOOP;
    return "";
}
