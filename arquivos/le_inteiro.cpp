// The capped whole-file read.
#include "arquivos/le_inteiro.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the open regular file fd to its end into r->bytes, up to maximo bytes and one
// more: room first for the size fstat gave and one byte, the byte that shows a file
// grown since; then for the cap and one byte, only if that byte comes.
void le_ate_o_fim(int fd, std::size_t tamanho, std::size_t maximo, leitura_inteira* r)
{
    r->bytes.resize(tamanho + 1);
    std::size_t lidos = 0;
    for (;;) {
        if (lidos == r->bytes.size()) {
            if (lidos > maximo) {
                r->fim = fim_leitura::CRESCEU;
                return;
            }
            r->bytes.resize(maximo + 1);
        }
        const ssize_t n = read(fd, &r->bytes[lidos], r->bytes.size() - lidos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r->fim = fim_leitura::NAO_LEU;
            r->erro = errno;
            return;
        }
        if (n == 0)
            break;
        lidos += (std::size_t)n;
    }
    r->bytes.resize(lidos);
}

}  // namespace

leitura_inteira le_inteiro(int pasta, const std::string& caminho, std::size_t maximo)
{
    leitura_inteira r{"", fim_leitura::LIDO, 0, 0};
    const int fd = openat(pasta, caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.fim = fim_leitura::NAO_ABRIU;
        r.erro = errno;
        return r;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        r.fim = fim_leitura::NAO_LEU;
        r.erro = errno;
    } else {
        r.tamanho = (long long)st.st_size;
        if (S_ISDIR(st.st_mode))
            r.fim = fim_leitura::PASTA;
        else if (!S_ISREG(st.st_mode))
            r.fim = fim_leitura::NAO_COMUM;
        else if ((unsigned long long)st.st_size > maximo)
            r.fim = fim_leitura::GRANDE;
        else
            le_ate_o_fim(fd, (std::size_t)st.st_size, maximo, &r);
    }
    close(fd);
    if (r.fim != fim_leitura::LIDO)
        std::string().swap(r.bytes);
    return r;
}
