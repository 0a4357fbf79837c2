// Saving a set of key poses by replacing its file whole.
#include "aula/grava_poses.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "aula/arquivo_poses.h"
#include "aula/formato_poses.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// Names tried for the new file before giving up: each is taken only when no file has it.
constexpr int TENTATIVAS_TEMPORARIO = 100;

// Why a call that writes failed, in the words of the program's other messages.
std::string motivo(int e)
{
    switch (e) {
    case EACCES:
    case EPERM:
        return tr_mensagem("sem permissão para escrever ali");
    case EROFS:
        return tr_mensagem("o disco só permite leitura");
    case ENOSPC:
        return tr_mensagem("o disco está cheio");
    case EDQUOT:
        return tr_mensagem("a cota de disco acabou");
    case EFBIG:
        return tr_mensagem("o arquivo passaria do tamanho permitido");
    default:
        return std::strerror(e);
    }
}

// The folder of a path and the name in it: "a/b" gives "a" and "b", "b" gives "." and "b".
std::string pasta_de(const std::string& caminho)
{
    size_t barra = caminho.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// Flushes a folder's entries to the disk; a file system that cannot (EINVAL) keeps
// them as safely as it keeps anything.
bool sincroniza_pasta(const std::string& pasta)
{
    int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return ok;
}

// Every missing folder of pasta made, outermost first, each entry flushed in its parent.
std::string cria_pastas(const std::string& pasta, const std::string& caminho)
{
    for (size_t fim = pasta.find('/', 1);; fim = pasta.find('/', fim + 1)) {
        std::string p = pasta.substr(0, fim);
        if (mkdir(p.c_str(), 0700) == 0) {
            if (!sincroniza_pasta(pasta_de(p)))
                return caminho + ": " +
                       formata(tr_mensagem("não foi possível gravar a pasta %s no disco (%s)"), p.c_str(),
                               motivo(errno).c_str());
        } else if (errno != EEXIST) {
            return caminho + ": " +
                   formata(tr_mensagem("não foi possível criar a pasta %s (%s)"), p.c_str(), motivo(errno).c_str());
        } else {
            struct stat st;
            if (stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return caminho + ": " + formata(tr_mensagem("%s não é uma pasta"), p.c_str());
        }
        if (fim == std::string::npos)
            return "";
    }
}

bool escreve_tudo(int fd, const std::string& s)
{
    size_t feitos = 0;
    while (feitos < s.size()) {
        ssize_t n = write(fd, s.data() + feitos, s.size() - feitos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        feitos += (size_t)n;
    }
    return true;
}

}  // namespace

std::string substitui_arquivo(const std::string& caminho, const std::string& conteudo)
{
    if (caminho.empty() || caminho.back() == '/')
        return caminho + ": " + tr_mensagem("o caminho não termina no nome de um arquivo");
    // A symbolic link stays one: the file it leads to is the one replaced.
    std::string alvo = caminho;
    struct stat st;
    if (lstat(caminho.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (!realpath(caminho.c_str(), real))
            return caminho + ": " + formata(tr_mensagem("o link não leva a um arquivo (%s)"), motivo(errno).c_str());
        alvo = real;
    }
    bool existe = stat(alvo.c_str(), &st) == 0;
    if (existe && !S_ISREG(st.st_mode))
        return caminho + ": " + tr_mensagem("não é um arquivo comum");

    const std::string pasta = pasta_de(alvo);
    const std::string base = pasta + "/." + alvo.substr(alvo.rfind('/') + 1) + ".novo-" + std::to_string(getpid());
    std::string temporario;
    int fd = -1;
    for (int k = 0; k < TENTATIVAS_TEMPORARIO && fd < 0; k++) {
        temporario = base + "-" + std::to_string(k);
        fd = open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return caminho + ": " +
               formata(tr_mensagem("não foi possível criar o arquivo novo em %s (%s)"), pasta.c_str(),
                       motivo(errno).c_str());

    // What failed, as a format that takes the reason.
    const char* erro = nullptr;
    if (existe && fchmod(fd, st.st_mode & 07777) != 0)
        erro = tr_mensagem(
            "não foi possível dar ao arquivo novo as permissões do antigo (%s); o arquivo ficou como estava");
    else if (!escreve_tudo(fd, conteudo))
        erro = tr_mensagem("não foi possível escrever o arquivo novo (%s); o arquivo ficou como estava");
    else if (fsync(fd) != 0)
        erro = tr_mensagem("não foi possível gravar o arquivo novo no disco (%s); o arquivo ficou como estava");
    int e = errno;
    if (close(fd) != 0 && !erro) {
        erro = tr_mensagem("não foi possível gravar o arquivo novo no disco (%s); o arquivo ficou como estava");
        e = errno;
    }
    if (!erro && rename(temporario.c_str(), alvo.c_str()) != 0) {
        erro = tr_mensagem(
            "não foi possível pôr o arquivo novo no lugar do antigo (%s); o arquivo ficou como estava");
        e = errno;
    }
    if (erro) {
        unlink(temporario.c_str());
        return caminho + ": " + formata(erro, motivo(e).c_str());
    }
    if (!sincroniza_pasta(pasta))
        return caminho + ": " +
               formata(tr_mensagem("o arquivo foi substituído, mas a pasta %s não pôde ser gravada no disco (%s)"),
                       pasta.c_str(), motivo(errno).c_str());
    return "";
}

std::string acrescenta_conjunto(const std::string& caminho, const conjunto_poses& c)
{
    std::string falta = confere_conjunto(c);
    if (!falta.empty())
        return caminho + ": " + formata(tr_mensagem("o conjunto não pode ser gravado: %s"), falta.c_str());

    std::string conteudo;
    struct stat st;
    if (stat(caminho.c_str(), &st) != 0 && errno == ENOENT) {
        if (caminho.empty() || caminho.back() == '/')
            return caminho + ": " + tr_mensagem("o caminho não termina no nome de um arquivo");
        std::string erro = cria_pastas(pasta_de(caminho), caminho);
        if (!erro.empty())
            return erro;
        conteudo = std::string(CABECALHO_POSES) + "\n";
    } else {
        std::string erro;
        conteudo = conteudo_do_arquivo(caminho, &erro);
        // A file with nothing in it, as a user may make one to be filled, is taken for a
        // new one; any other is refused unless it reads whole.
        if (erro.empty() && conteudo.find_first_not_of(" \t\r\n") == std::string::npos)
            conteudo = std::string(CABECALHO_POSES) + "\n";
        else if (erro.empty())
            erro = le_texto_poses(conteudo, caminho).erro;
        if (!erro.empty())
            return formata(tr_mensagem("%s; o conjunto não foi gravado"), erro.c_str());
        if (conteudo.back() != '\n')
            conteudo += '\n';
    }
    conteudo += texto_conjunto(c);
    if (conteudo.size() > (size_t)TAMANHO_MAXIMO_POSES)
        return caminho + ": " +
               tr_mensagem("com este conjunto o arquivo passaria do limite de 1 MiB; o conjunto não foi gravado");
    return substitui_arquivo(caminho, conteudo);
}
