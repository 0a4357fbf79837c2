// Saving a set of key poses by replacing its file whole.
#include "aula/grava_poses.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivos/destino_real.h"
#include "arquivos/saida_temporaria.h"
#include "aula/arquivo_poses.h"
#include "aula/formato_poses.h"
#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// Why a call of the save failed, in the words of the program's other messages.
std::string motivo(int e)
{
    return motivo_do_sistema(e, uso_arquivo::GRAVACAO);
}

// The message of a replacement that stopped at step p with errno e, the new file in
// the folder pasta removed.
std::string nao_substituiu(const std::string& caminho, const std::string& pasta, passo_saida p, int e)
{
    const char* formato = nullptr;  // what failed, as a format that takes the reason
    switch (p) {
    case passo_saida::NENHUM:
    case passo_saida::CRIAR:
        return erro_no_arquivo(caminho, 0,
                               formata(tr_mensagem("não foi possível criar o arquivo novo em %s (%s)"),
                                       pasta.c_str(), motivo(e).c_str()));
    case passo_saida::PERMISSOES:
        formato = tr_mensagem(
            "não foi possível dar ao arquivo novo as permissões do antigo (%s); o arquivo ficou como estava");
        break;
    case passo_saida::ESCREVER:
        formato = tr_mensagem("não foi possível escrever o arquivo novo (%s); o arquivo ficou como estava");
        break;
    case passo_saida::GRAVAR_NO_DISCO:
        formato = tr_mensagem("não foi possível gravar o arquivo novo no disco (%s); o arquivo ficou como estava");
        break;
    case passo_saida::RENOMEAR:
        formato = tr_mensagem(
            "não foi possível pôr o arquivo novo no lugar do antigo (%s); o arquivo ficou como estava");
        break;
    case passo_saida::SINCRONIZAR_PASTA:
        return erro_no_arquivo(
            caminho, 0,
            formata(tr_mensagem("o arquivo foi substituído, mas a pasta %s não pôde ser gravada no disco (%s)"),
                    pasta.c_str(), motivo(e).c_str()));
    }
    return erro_no_arquivo(caminho, 0, formata(formato, motivo(e).c_str()));
}

}  // namespace

std::string substitui_arquivo(const std::string& caminho, const std::string& conteudo)
{
    if (caminho.empty() || caminho.back() == '/')
        return erro_no_arquivo(caminho, 0, tr_mensagem("o caminho não termina no nome de um arquivo"));
    // A symbolic link stays one: the file it leads to is the one replaced, or made where
    // a dangling link points, as the export does (arquivos/destino_real.h).
    const std::string alvo = destino_real(caminho);
    if (alvo.empty())
        return erro_no_arquivo(caminho, 0,
                               formata(tr_mensagem("o link não leva a um arquivo (%s)"), motivo(errno).c_str()));
    struct stat st;
    const bool existe = stat(alvo.c_str(), &st) == 0;
    if (existe && !S_ISREG(st.st_mode))
        return erro_no_arquivo(caminho, 0, tr_mensagem("não é um arquivo comum"));
    if (existe && !(st.st_mode & S_IWUSR))
        return erro_no_arquivo(
            caminho, 0,
            tr_mensagem("o arquivo é só de leitura (o seu dono não tem permissão de escrita); ficou como estava"));

    // A file that exists keeps its permission bits.
    saida_temporaria s;
    const bool ok = abre_saida(alvo, &s, existe ? (int)(st.st_mode & 07777) : MODO_DE_ARQUIVO_NOVO) &&
                    escreve_saida(&s, conteudo) && fecha_saida(&s) && publica_saida(&s);
    if (ok)
        return "";
    const int e = errno;
    descarta_saida(&s);
    return nao_substituiu(caminho, pasta_de(alvo), s.falhou, e);
}

namespace {

// The file replaced, named by the path a link leads to, or by caminho itself.
std::string alvo_de(const std::string& caminho)
{
    const std::string alvo = destino_real(caminho);
    return alvo.empty() ? caminho : alvo;
}

// The folder pasta opened and locked for one save: the descriptor, which closing
// unlocks, or -1 with errno set. The lock is on the folder, not on the file: the save
// replaces the file by a rename, so a lock on the file would be on the old one, which a
// save that opens the new one never sees; and a lock file beside it would stay in the
// user's folder for good. The folder is what the rename changes, and stays the same
// folder. It is checked to be still the one at its path once locked, for a save that
// failed meanwhile removes the folder it made.
int trava_pasta(const std::string& pasta)
{
    for (int vez = 0; vez < 8; vez++) {
        const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        int r;
        while ((r = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat aberta, agora;
        if (r == 0 && fstat(fd, &aberta) == 0 && stat(pasta.c_str(), &agora) == 0 &&
            aberta.st_dev == agora.st_dev && aberta.st_ino == agora.st_ino)
            return fd;
        const int e = r == 0 ? ENOENT : errno;
        close(fd);
        errno = e;
        if (r != 0)
            return -1;
    }
    return -1;
}

// A file read for a set to be added to it.
struct lido {
    std::string conteudo;  // the text the set goes after, ending in a line end
    int conjuntos;         // the sets in it: the one added is the next
    std::string erro;      // why no set can be added to it, "" when one can
    int versao;            // the format's version its first line gives
};

lido le_para_acrescentar(const std::string& caminho)
{
    lido a{std::string(CABECALHO_POSES) + "\n", 0, "", 1};
    struct stat st;
    if (stat(caminho.c_str(), &st) != 0 && errno == ENOENT)
        return a;
    std::string erro;
    const std::string conteudo = conteudo_do_arquivo(caminho, &erro);
    // A file with nothing in it, as a user may make one to be filled, is taken for a
    // new one, and one with only its first line and comments is a lesson of no set yet;
    // any other is refused unless it reads whole.
    if (erro.empty() && conteudo.find_first_not_of(" \t\r\n") == std::string::npos)
        return a;
    if (erro.empty()) {
        poses_lidas l = le_texto_poses(conteudo, caminho);
        if (!l.sem_conjuntos)
            erro = l.erro;
        a.conjuntos = (int)l.conjuntos.size();
        a.versao = l.versao;
    }
    if (!erro.empty())
        return {"", 0, erro, 0};
    a.conteudo = conteudo;
    if (a.conteudo.back() != '\n')
        a.conteudo += '\n';
    return a;
}

// The set made, checked and added to the file read under the lock.
std::string acrescenta_travado(const std::string& caminho, const std::function<conjunto_poses(int n)>& faz, int* n)
{
    const lido a = le_para_acrescentar(caminho);
    *n = a.conjuntos + 1;
    const conjunto_poses c = faz(*n);
    std::string falta = confere_conjunto(c);
    if (!falta.empty())
        return erro_no_arquivo(caminho, 0,
                               formata(tr_mensagem("o conjunto não pode ser gravado: %s"), falta.c_str()));
    if (!a.erro.empty())
        return a.erro;
    // A note needs the version that has it: the first line's "1" becomes "2", and every
    // other byte of the file stays (aula/formato_poses.h).
    std::string antes = a.conteudo;
    if (!c.nota.empty() && a.versao < 2)
        antes[antes.find('1', antes.find("quat-poses") + std::strlen("quat-poses"))] = '2';
    const std::string conteudo = antes + texto_conjunto(c);
    if (conteudo.size() > (size_t)TAMANHO_MAXIMO_POSES)
        return erro_no_arquivo(caminho, 0, tr_mensagem("com este conjunto o arquivo passaria do limite de 1 MiB"));
    return substitui_arquivo(caminho, conteudo);
}

// The message of a folder that could not be opened or locked for the save.
std::string nao_travou(const std::string& caminho, const std::string& pasta, int e)
{
    if (e == ENOENT)
        return erro_no_arquivo(caminho, 0, formata(tr_mensagem("a pasta %s não existe"), pasta.c_str()));
    // The reasons of an export, which are the folder's.
    return erro_no_arquivo(caminho, 0,
                           formata(tr_mensagem("não foi possível travar a pasta %s para gravar (%s)"),
                                   pasta.c_str(), motivo_do_sistema(e, uso_arquivo::EXPORTACAO).c_str()));
}

}  // namespace

std::string cria_pasta_propria(const std::string& pasta, const std::string& caminho, bool* feita)
{
    *feita = false;
    if (mkdir(pasta.c_str(), 0700) != 0) {
        if (errno == EEXIST)
            return "";
        // A missing data folder is the user's to make: the save makes no more than its own.
        if (errno == ENOENT)
            return erro_no_arquivo(caminho, 0,
                                   formata(tr_mensagem("a pasta %s não existe (só a pasta %s é criada nela)"),
                                           pasta_de(pasta).c_str(), pasta.c_str()));
        return erro_no_arquivo(
            caminho, 0,
            formata(tr_mensagem("não foi possível criar a pasta %s (%s)"), pasta.c_str(), motivo(errno).c_str()));
    }
    *feita = true;
    if (!sincroniza_pasta(pasta_de(pasta)))
        return erro_no_arquivo(caminho, 0,
                               formata(tr_mensagem("não foi possível gravar a pasta %s no disco (%s)"),
                                       pasta.c_str(), motivo(errno).c_str()));
    return "";
}

std::string acrescenta_numerado(const std::string& caminho, bool proprio,
                                const std::function<conjunto_poses(int n)>& faz, int* n)
{
    *n = 0;
    if (caminho.empty() || caminho.back() == '/')
        return erro_no_arquivo(caminho, 0, tr_mensagem("o caminho não termina no nome de um arquivo"));
    const std::string pasta = pasta_de(alvo_de(caminho));
    bool feita = false;
    std::string erro = proprio ? cria_pasta_propria(pasta, caminho, &feita) : "";
    int fd = -1;
    if (erro.empty()) {
        fd = trava_pasta(pasta);
        if (fd < 0)
            erro = nao_travou(caminho, pasta, errno);
    }
    if (erro.empty())
        erro = acrescenta_travado(caminho, faz, n);
    // A folder made for a save that failed goes again, before the lock is let go: it is
    // empty, the new file removed (rmdir leaves a folder that is not).
    if (!erro.empty() && feita && rmdir(pasta.c_str()) == 0)
        sincroniza_pasta(pasta_de(pasta));
    if (fd >= 0)
        close(fd);
    return erro;
}

std::string acrescenta_conjunto(const std::string& caminho, const conjunto_poses& c, bool proprio)
{
    int n;
    return acrescenta_numerado(
        caminho, proprio, [&c](int) { return c; }, &n);
}
