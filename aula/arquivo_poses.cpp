// Reading a file of key-pose sets.
#include "aula/arquivo_poses.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// Why open or read failed, in the words of the program's other messages.
std::string motivo_do_sistema(int e)
{
    switch (e) {
    case ENOENT:
        return tr_mensagem("o arquivo não existe");
    case ENOTDIR:
        return tr_mensagem("uma parte do caminho não é uma pasta");
    case EACCES:
        return tr_mensagem("sem permissão para ler o arquivo");
    case EISDIR:
        return tr_mensagem("é uma pasta, não um arquivo");
    default:
        return formata(tr_mensagem("não foi possível ler o arquivo (%s)"), std::strerror(e));
    }
}

}  // namespace

std::string conteudo_do_arquivo(const std::string& caminho, std::string* erro)
{
    erro->clear();
    // O_NONBLOCK: a FIFO opens at once without a writer, and is then refused below.
    int fd = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *erro = caminho + ": " + motivo_do_sistema(errno);
        return "";
    }
    std::string r;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        *erro = caminho + ": " + motivo_do_sistema(errno);
    } else if (S_ISDIR(st.st_mode)) {
        *erro = caminho + ": " + motivo_do_sistema(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        *erro = caminho + ": " + tr_mensagem("não é um arquivo comum");
    } else if (st.st_size > TAMANHO_MAXIMO_POSES) {
        *erro = caminho + ": " +
                formata(tr_mensagem("o arquivo tem %lld bytes, mais que o limite de 1 MiB"), (long long)st.st_size);
    } else {
        // Up to one byte past the limit, for the file may grow after fstat.
        r.resize((size_t)TAMANHO_MAXIMO_POSES + 1);
        size_t lidos = 0;
        while (lidos < r.size()) {
            ssize_t n = read(fd, &r[lidos], r.size() - lidos);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *erro = caminho + ": " + motivo_do_sistema(errno);
                break;
            }
            if (n == 0)
                break;
            lidos += (size_t)n;
        }
        if (erro->empty() && lidos > (size_t)TAMANHO_MAXIMO_POSES)
            *erro = caminho + ": " + tr_mensagem("o arquivo tem mais que o limite de 1 MiB");
        r.resize(erro->empty() ? lidos : 0);
    }
    close(fd);
    return r;
}

poses_lidas le_arquivo_poses(const std::string& caminho)
{
    poses_lidas r;
    std::string texto = conteudo_do_arquivo(caminho, &r.erro);
    if (r.erro.empty())
        r = le_texto_poses(texto, caminho);
    return r;
}
