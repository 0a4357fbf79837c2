// The files written aside and renamed into place.
#include "arquivos/saida_temporaria.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

chamadas_saida chamadas_da_saida = {std::rename, fsync};

namespace {

// Records the step that failed and gives false, with errno as that step left it.
bool falhou(saida_temporaria* s, passo_saida p, int e)
{
    s->falhou = p;
    errno = e;
    return false;
}

}  // namespace

std::string pasta_de(const std::string& caminho)
{
    const size_t barra = caminho.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

bool sincroniza_pasta(const std::string& pasta)
{
    const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = chamadas_da_saida.sincroniza(fd) == 0 || errno == EINVAL;
    const int e = errno;
    close(fd);
    errno = e;
    return ok;
}

bool abre_saida(const std::string& destino, saida_temporaria* s, int modo)
{
    *s = {destino, "", nullptr, passo_saida::NENHUM};
    // ".NAME.XXXXXX" in the destination's folder: hidden, and on the same file system.
    const size_t barra = destino.rfind('/');
    const std::string pasta = barra == std::string::npos ? "" : destino.substr(0, barra + 1);
    const std::string nome = barra == std::string::npos ? destino : destino.substr(barra + 1);
    const std::string texto = pasta + "." + nome + ".XXXXXX";
    std::vector<char> modelo(texto.begin(), texto.end());
    modelo.push_back('\0');
    const int fd = mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0)
        return falhou(s, passo_saida::CRIAR, errno);
    s->temporario = modelo.data();
    // mkstemp makes the file 0600.
    if (modo == MODO_DE_ARQUIVO_NOVO) {
        const mode_t mascara = umask(0);
        umask(mascara);
        modo = 0666 & ~mascara;
    }
    passo_saida p = passo_saida::PERMISSOES;
    if (fchmod(fd, (mode_t)modo) == 0) {
        p = passo_saida::CRIAR;
        s->f = fdopen(fd, "wb");
    }
    if (!s->f) {
        const int e = errno;
        close(fd);
        unlink(s->temporario.c_str());
        s->temporario.clear();
        return falhou(s, p, e);
    }
    return true;
}

bool escreve_saida(saida_temporaria* s, const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), s->f) != bytes.size())
        return falhou(s, passo_saida::ESCREVER, errno);
    return true;
}

bool fecha_saida(saida_temporaria* s)
{
    std::FILE* f = s->f;
    s->f = nullptr;
    // The flush is where buffered bytes meet a full disk: a failure to write.
    passo_saida p = passo_saida::NENHUM;
    if (std::fflush(f) != 0)
        p = passo_saida::ESCREVER;
    else if (chamadas_da_saida.sincroniza(fileno(f)) != 0)
        p = passo_saida::GRAVAR_NO_DISCO;
    int e = errno;
    if (std::fclose(f) != 0 && p == passo_saida::NENHUM) {
        p = passo_saida::GRAVAR_NO_DISCO;
        e = errno;
    }
    return p == passo_saida::NENHUM || falhou(s, p, e);
}

int publica_saidas(saida_temporaria* s, int n)
{
    for (int i = 0; i < n; i++) {
        if (chamadas_da_saida.renomeia(s[i].temporario.c_str(), s[i].destino.c_str()) != 0) {
            falhou(&s[i], passo_saida::RENOMEAR, errno);
            return i;
        }
        s[i].temporario.clear();
    }
    // Each folder once: the frames of an export share one.
    std::vector<std::string> feitas;
    for (int i = 0; i < n; i++) {
        const std::string pasta = pasta_de(s[i].destino);
        bool feita = false;
        for (const std::string& f : feitas)
            feita = feita || f == pasta;
        if (feita)
            continue;
        if (!sincroniza_pasta(pasta)) {
            falhou(&s[i], passo_saida::SINCRONIZAR_PASTA, errno);
            return i;
        }
        feitas.push_back(pasta);
    }
    return n;
}

bool publica_saida(saida_temporaria* s)
{
    return publica_saidas(s, 1) == 1;
}

void descarta_saida(saida_temporaria* s)
{
    if (s->f) {
        std::fclose(s->f);
        s->f = nullptr;
    }
    if (!s->temporario.empty()) {
        unlink(s->temporario.c_str());
        s->temporario.clear();
    }
}
