// The files written aside and renamed into place.
#include "arquivos/saida_temporaria.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivos/destino_real.h"
#include "arquivos/temporarios_vivos.h"

chamadas_saida chamadas_da_saida = {std::rename, fsync, linkat};
bool arquivo_sem_nome_primeiro = true;

namespace {

// Records the step that failed and gives false, with errno as that step left it.
bool falhou(saida_temporaria* s, passo_saida p, int e)
{
    s->falhou = p;
    errno = e;
    return false;
}

// The folder part of a path with its '/', "" for a bare name.
std::string prefixo_da_pasta(const std::string& caminho)
{
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? "" : caminho.substr(0, barra + 1);
}

// A name aside of caminho, in its folder: hidden, and short whatever caminho's own name
// ("." and 11 bytes), with 62^6 others to try when it is taken.
std::string nome_ao_lado(const std::string& caminho)
{
    static const char LETRAS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned contador = 0;
    unsigned char r[6];
#ifdef __EMSCRIPTEN__
    // The browser's C library has no getrandom: getentropy, its crypto.getRandomValues.
    const bool aleatorio = getentropy(r, sizeof r) == 0;
#else
    const bool aleatorio = getrandom(r, sizeof r, GRND_NONBLOCK) == (ssize_t)sizeof r;
#endif
    if (!aleatorio) {
        const unsigned x = (unsigned)getpid() * 2654435761u ^ (unsigned)std::time(nullptr) ^ ++contador * 40503u;
        for (int i = 0; i < 6; i++)
            r[i] = (unsigned char)(x >> (i * 5));
    }
    std::string nome = prefixo_da_pasta(caminho) + ".quat-";
    for (unsigned char c : r)
        nome += LETRAS[c % 62];
    return nome;
}

// A name aside of caminho made by faz(name) (a link, which fails with EEXIST on a name
// taken: another is tried), and kept among the names a signal removes: the name, or ""
// with errno set.
template <class F>
std::string faz_nome_ao_lado(const std::string& caminho, F faz)
{
    for (int tentativa = 0; tentativa < 100; tentativa++) {
        const std::string nome = nome_ao_lado(caminho);
        adia_sinais_de_fim();
        const bool ok =
            registra_temporario(nome.c_str()) && (faz(nome) == 0 || (esquece_temporario(nome.c_str()), false));
        const int e = errno;
        retoma_sinais_de_fim();
        if (ok)
            return nome;
        if (e != EEXIST) {
            errno = e;
            return "";
        }
    }
    errno = EEXIST;
    return "";
}

// Removes a name aside and forgets it.
void remove_nome_ao_lado(std::string* nome)
{
    adia_sinais_de_fim();
    unlink(nome->c_str());
    esquece_temporario(nome->c_str());
    retoma_sinais_de_fim();
    nome->clear();
}

// What was at a destination before its rename, for putting it back.
struct antigo {
    bool havia;         // a file was there
    std::string copia;  // its name aside, a second link to it; "" when nothing was kept
};

// Keeps the file at destino, if any, under a name aside; false with errno set when it
// cannot be (a folder in the way gives EISDIR, as its rename would). A file system with
// no hard links keeps nothing: that file is replaced for good once renamed over.
bool guarda_antigo(const std::string& destino, antigo* a)
{
    *a = {false, ""};
    a->copia = faz_nome_ao_lado(destino, [&](const std::string& n) { return link(destino.c_str(), n.c_str()); });
    if (!a->copia.empty()) {
        a->havia = true;
        return true;
    }
    const int e = errno;
    if (e == ENOENT)
        return true;
    struct stat st;
    if (lstat(destino.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    a->havia = true;
    errno = e;
    return e == EPERM || e == EOPNOTSUPP || e == EMLINK;
}

// Puts one closed file at its destination: a file with no name linked there when
// nothing is, else linked at a name aside and that renamed over what is there.
bool poe_no_lugar(saida_temporaria* s)
{
    if (s->sem_nome >= 0) {
        const std::string fd = "/proc/self/fd/" + std::to_string(s->sem_nome);
        const auto liga = [&](const std::string& para) {
            return chamadas_da_saida.liga(AT_FDCWD, fd.c_str(), AT_FDCWD, para.c_str(), AT_SYMLINK_FOLLOW);
        };
        struct stat st;
        if (lstat(s->destino.c_str(), &st) != 0) {
            if (liga(s->destino) == 0) {
                close(s->sem_nome);
                s->sem_nome = -1;
                return true;
            }
            // One made there meanwhile is replaced as any other.
            if (errno != EEXIST)
                return falhou(s, passo_saida::RENOMEAR, errno);
        }
        s->temporario = faz_nome_ao_lado(s->destino, liga);
        if (s->temporario.empty())
            return falhou(s, passo_saida::RENOMEAR, errno);
        close(s->sem_nome);
        s->sem_nome = -1;
    }
    if (chamadas_da_saida.renomeia(s->temporario.c_str(), s->destino.c_str()) != 0)
        return falhou(s, passo_saida::RENOMEAR, errno);
    esquece_temporario(s->temporario.c_str());
    s->temporario.clear();
    return true;
}

// Undoes poe_no_lugar: the old file back at the destination, or the new one removed.
void desfaz(const saida_temporaria& s, antigo* a)
{
    if (!a->copia.empty()) {
        if (chamadas_da_saida.renomeia(a->copia.c_str(), s.destino.c_str()) == 0) {
            esquece_temporario(a->copia.c_str());
            a->copia.clear();
        }
    } else if (!a->havia) {
        unlink(s.destino.c_str());
    }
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
    *s = {destino_real(destino), "", nullptr, -1, passo_saida::NENHUM};
    if (s->destino.empty())
        return falhou(s, passo_saida::CRIAR, errno);
    // A file with no name, where the folder's file system makes one and the link to it
    // can be reached (/proc mounted).
    int fd = -1;
    if (arquivo_sem_nome_primeiro && access("/proc/self/fd", X_OK) == 0) {
        fd = open(pasta_de(s->destino).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return falhou(s, passo_saida::CRIAR, errno);
        if (fd >= 0) {
            s->sem_nome = fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (s->sem_nome < 0) {
                const int e = errno;
                close(fd);
                return falhou(s, passo_saida::CRIAR, e);
            }
        }
    }
    // Else one named aside from the start, and kept among the names a signal removes.
    if (fd < 0) {
        const std::string texto = prefixo_da_pasta(s->destino) + ".quat-XXXXXX";
        std::vector<char> modelo(texto.begin(), texto.end());
        modelo.push_back('\0');
        adia_sinais_de_fim();
        fd = mkostemp(modelo.data(), O_CLOEXEC);
        if (fd >= 0 && !registra_temporario(modelo.data())) {
            const int e = errno;
            close(fd);
            unlink(modelo.data());
            fd = -1;
            errno = e;
        }
        const int e = errno;
        retoma_sinais_de_fim();
        if (fd < 0)
            return falhou(s, passo_saida::CRIAR, e);
        s->temporario = modelo.data();
    }
    // Both are made 0600.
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
        descarta_saida(s);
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
    adia_sinais_de_fim();
    // Each file there now kept aside first, for a failed rename to put back; one file
    // needs none: its one rename happens or does not.
    std::vector<antigo> antigos(n, antigo{false, ""});
    int falha = n;
    for (int i = 0; n > 1 && falha == n && i < n; i++)
        if (!guarda_antigo(s[i].destino, &antigos[i])) {
            falhou(&s[i], passo_saida::RENOMEAR, errno);
            falha = i;
        }
    int postos = 0;
    while (falha == n && postos < n) {
        if (!poe_no_lugar(&s[postos]))
            falha = postos;
        else
            postos++;
    }
    const int e = errno;
    for (int i = postos - 1; falha < n && i >= 0; i--)
        desfaz(s[i], &antigos[i]);
    for (antigo& a : antigos)
        if (!a.copia.empty())
            remove_nome_ao_lado(&a.copia);
    retoma_sinais_de_fim();
    if (falha < n) {
        errno = e;
        return falha;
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
    if (s->sem_nome >= 0) {
        close(s->sem_nome);
        s->sem_nome = -1;
    }
    if (!s->temporario.empty())
        remove_nome_ao_lado(&s->temporario);
}
