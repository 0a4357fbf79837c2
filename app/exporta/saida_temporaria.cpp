// The outputs written aside and renamed into place.
#include "app/exporta/saida_temporaria.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

bool abre_saida(const std::string& destino, saida_temporaria* s)
{
    s->destino = destino;
    s->f = nullptr;
    // ".NAME.XXXXXX" in the destination's folder: hidden, and on the same file system,
    // so that the rename is atomic.
    const size_t barra = destino.rfind('/');
    const std::string pasta = barra == std::string::npos ? "" : destino.substr(0, barra + 1);
    const std::string nome = barra == std::string::npos ? destino : destino.substr(barra + 1);
    std::vector<char> modelo(pasta.begin(), pasta.end());
    const std::string resto = "." + nome + ".XXXXXX";
    modelo.insert(modelo.end(), resto.begin(), resto.end());
    modelo.push_back('\0');
    const int fd = mkstemp(modelo.data());
    if (fd < 0)
        return false;
    s->temporario = modelo.data();
    // mkstemp makes the file 0600; an output is an ordinary file of the user.
    const mode_t mascara = umask(0);
    umask(mascara);
    if (fchmod(fd, 0666 & ~mascara) != 0 || !(s->f = fdopen(fd, "wb"))) {
        const int e = errno;
        close(fd);
        unlink(s->temporario.c_str());
        errno = e;
        return false;
    }
    return true;
}

bool fecha_saida(saida_temporaria* s)
{
    std::FILE* f = s->f;
    s->f = nullptr;
    bool ok = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    const int e = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok && e)
        errno = e;
    return ok;
}

bool publica_saida(saida_temporaria* s)
{
    return std::rename(s->temporario.c_str(), s->destino.c_str()) == 0;
}

void descarta_saida(saida_temporaria* s)
{
    if (s->f) {
        std::fclose(s->f);
        s->f = nullptr;
    }
    if (!s->temporario.empty())
        unlink(s->temporario.c_str());
}
