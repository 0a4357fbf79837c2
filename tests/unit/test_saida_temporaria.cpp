// Tests of the write aside and rename, through its calls replaced (arquivos/
// saida_temporaria.h): the order of the steps a save and the export make, the new file
// flushed before it is linked or renamed in and the folder after it; a save whose rename
// or flush fails, which leaves the old file byte for byte as it was, or when only the
// folder's flush failed, the new file in place, and never a temporary file behind; the
// renames of several undone when one fails; names of 255 bytes; links followed; the
// names aside removed on the signals that end a run. The capped whole-file read at a
// folder's descriptor, as the catalogues are read.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "arquivos/destino_real.h"
#include "arquivos/le_inteiro.h"
#include "arquivos/saida_temporaria.h"
#include "arquivos/temporarios_vivos.h"
#include "aula/formato_poses.h"
#include "aula/grava_poses.h"
#include "pasta_temporaria.h"

namespace {

// The calls the write aside made, each "fsync PATH", "link PATH TO" or "rename FROM TO",
// PATH as the system names the descriptor's file (a file with no name: "FOLDER/#INODE
// (deleted)"); and the call to fail, with EIO, if any.
std::vector<std::string> chamadas;
enum class falha {
    NENHUMA,
    RENAME,
    FSYNC_ARQUIVO,
    FSYNC_PASTA
} falhar = falha::NENHUMA;

std::string nome_do_fd(int fd)
{
    char nome[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), nome, sizeof nome - 1);
    return n < 0 ? "?" : std::string(nome, (size_t)n);
}

int renomeia_anotando(const char* de, const char* para)
{
    chamadas.push_back(std::string("rename ") + de + " " + para);
    if (falhar == falha::RENAME) {
        errno = EIO;
        return -1;
    }
    return std::rename(de, para);
}

int liga_anotando(int pasta_de, const char* de, int pasta_para, const char* para, int flags)
{
    char nome[PATH_MAX];
    const ssize_t n = readlink(de, nome, sizeof nome - 1);
    chamadas.push_back("link " + (n < 0 ? std::string("?") : std::string(nome, (size_t)n)) + " " + para);
    return linkat(pasta_de, de, pasta_para, para, flags);
}

int sincroniza_anotando(int fd)
{
    chamadas.push_back("fsync " + nome_do_fd(fd));
    struct stat st;
    const bool pasta = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (falhar == (pasta ? falha::FSYNC_PASTA : falha::FSYNC_ARQUIVO)) {
        errno = EIO;
        return -1;
    }
    return fsync(fd);
}

// Its orientations unit length, as the editor's are.
const conjunto_poses CONJUNTO = {
    "A", {{{0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0}, {1, 0, 0, 0}}, {{0, 2, 0}, {1, 0, 0, 0}}}};

// A folder of its own, named by its real path (as the system names a descriptor's file),
// and the write aside's calls watched.
class SaidaAnotada : public ComPasta {
protected:
    chamadas_saida antes;

    void SetUp() override
    {
        ComPasta::SetUp();
        char real[PATH_MAX];
        ASSERT_NE(realpath(pasta.c_str(), real), nullptr);
        pasta = real;
        antes = chamadas_da_saida;
        chamadas_da_saida = {renomeia_anotando, sincroniza_anotando, liga_anotando};
        chamadas.clear();
        falhar = falha::NENHUMA;
    }
    void TearDown() override
    {
        chamadas_da_saida = antes;
        arquivo_sem_nome_primeiro = true;
        ComPasta::TearDown();
    }

    // The new file of a call "fsync FILE": one with no name yet in the folder. Its name.
    std::string sem_nome(const std::string& chamada, const std::string& em_pasta = "")
    {
        const std::string prefixo = "fsync " + (em_pasta.empty() ? pasta : em_pasta) + "/#";
        EXPECT_EQ(chamada.rfind(prefixo, 0), 0u) << chamada;
        EXPECT_EQ(chamada.substr(chamada.size() - 10), " (deleted)") << chamada;
        return chamada.substr(6);
    }
    // A name aside in the folder: ".quat-", this process's number, '-' and six letters or
    // digits, whatever the name.
    void confere_ao_lado(const std::string& nome)
    {
        const std::string prefixo = pasta + "/.quat-" + std::to_string(getpid()) + "-";
        ASSERT_EQ(nome.rfind(prefixo, 0), 0u) << nome;
        EXPECT_EQ(nome.size(), prefixo.size() + 6) << nome;
    }
};

// A save into a file that exists: the new file flushed, renamed over the old one, then
// the folder flushed; nothing else synced or renamed. Into the program's own folder, not
// there yet: the folder made is flushed in its parent first.
TEST_F(SaidaAnotada, SalvarSincronizaOArquivoEDepoisAPasta)
{
    const std::string caminho = em("poses.txt");
    escreve(caminho, texto_poses({CONJUNTO}));
    ASSERT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    ASSERT_EQ(chamadas.size(), 4u);
    const std::string novo = sem_nome(chamadas[0]);
    const std::string ao_lado = chamadas[1].substr(chamadas[1].rfind(' ') + 1);
    EXPECT_EQ(chamadas[1], "link " + novo + " " + ao_lado);
    confere_ao_lado(ao_lado);
    EXPECT_EQ(chamadas[2], "rename " + ao_lado + " " + caminho);
    EXPECT_EQ(chamadas[3], "fsync " + pasta);
    EXPECT_EQ(le(caminho), texto_poses({CONJUNTO, CONJUNTO}));
    EXPECT_EQ(nomes(), "poses.txt\n");

    chamadas.clear();
    ASSERT_EQ(acrescenta_conjunto(em("a/poses.txt"), CONJUNTO, true), "");
    ASSERT_EQ(chamadas.size(), 4u);
    EXPECT_EQ(chamadas[0], "fsync " + pasta);
    // Nothing there: the new file linked at the name itself, no rename.
    EXPECT_EQ(chamadas[2], "link " + sem_nome(chamadas[1], em("a")) + " " + em("a/poses.txt"));
    EXPECT_EQ(chamadas[3], "fsync " + em("a"));

    // Where the file system has no file without a name: one named aside from the start.
    arquivo_sem_nome_primeiro = false;
    chamadas.clear();
    ASSERT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    ASSERT_EQ(chamadas.size(), 3u);
    const std::string temporario = chamadas[0].substr(6);
    confere_ao_lado(temporario);
    EXPECT_EQ(chamadas[1], "rename " + temporario + " " + caminho);
    EXPECT_EQ(chamadas[2], "fsync " + pasta);
    EXPECT_EQ(nomes(), "a\nposes.txt\n");
}

// Each step after the new file is whole, failed: the message names the step and the
// reason, the old file stays byte for byte with its permission bits unless the rename
// was done, and no temporary file is left.
TEST_F(SaidaAnotada, FalhaDepoisDeEscritoDeixaOAntigo)
{
    const std::string caminho = em("poses.txt");
    const std::string antigo = texto_poses({CONJUNTO});
    const std::string eio = "erro de leitura ou escrita no disco";  // EIO in the program's words
    const struct {
        falha f;
        std::string erro;
        bool substituido;
    } casos[] = {
        {falha::FSYNC_ARQUIVO,
         ": não foi possível gravar o arquivo novo no disco (" + eio + "); o arquivo ficou como estava", false},
        {falha::RENAME,
         ": não foi possível pôr o arquivo novo no lugar do antigo (" + eio + "); o arquivo ficou como estava",
         false},
        {falha::FSYNC_PASTA,
         ": o arquivo foi substituído, mas a pasta " + pasta + " não pôde ser gravada no disco (" + eio + ")",
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        escreve(caminho, antigo);
        ASSERT_EQ(chmod(caminho.c_str(), 0640), 0);
        falhar = c.f;
        EXPECT_EQ(acrescenta_conjunto(caminho, CONJUNTO), caminho + c.erro);
        EXPECT_EQ(le(caminho), c.substituido ? texto_poses({CONJUNTO, CONJUNTO}) : antigo);
        struct stat st;
        ASSERT_EQ(stat(caminho.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(nomes(), "poses.txt\n");
    }
}

// The export's frames: each written aside and flushed, then all linked in, then their
// one folder flushed once.
TEST_F(SaidaAnotada, SaidasDeUmaPastaSincronizadaUmaVez)
{
    saida_temporaria s[3];
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(abre_saida(em("q" + std::to_string(i) + ".png"), &s[i]));
        std::fputs("velho", s[i].f);
        ASSERT_TRUE(fecha_saida(&s[i]));
    }
    ASSERT_EQ(publica_saidas(s, 3), 3);
    ASSERT_EQ(chamadas.size(), 7u);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(chamadas[3 + i], "link " + sem_nome(chamadas[i]) + " " + s[i].destino);
    EXPECT_EQ(chamadas[6], "fsync " + pasta);
    EXPECT_EQ(nomes(), "q0.png\nq1.png\nq2.png\n");
}

// Several outputs, one new and two over old files, whose last rename fails: the first
// old file is back, the new one removed, the last never replaced, and nothing else
// left, with a file without a name and with one named aside from the start alike. The
// index of the one that failed, with its errno.
TEST_F(SaidaAnotada, RenomeacaoQueFalhaDesfazAsOutras)
{
    chamadas_da_saida.renomeia = [](const char* de, const char* para) {
        if (std::strstr(para, "q1.png")) {
            errno = EXDEV;
            return -1;
        }
        return std::rename(de, para);
    };
    escreve(em("q0.png"), "velho 0");
    escreve(em("q1.png"), "velho 1");
    for (bool sem_nome_primeiro : {true, false}) {
        SCOPED_TRACE(sem_nome_primeiro);
        arquivo_sem_nome_primeiro = sem_nome_primeiro;
        const std::string destinos[3] = {em("q0.png"), em("n.png"), em("q1.png")};
        saida_temporaria s[3];
        for (int i = 0; i < 3; i++) {
            ASSERT_TRUE(abre_saida(destinos[i], &s[i]));
            std::fputs("novo", s[i].f);
            ASSERT_TRUE(fecha_saida(&s[i]));
        }
        errno = 0;
        EXPECT_EQ(publica_saidas(s, 3), 2);
        EXPECT_EQ(errno, EXDEV);
        EXPECT_EQ(s[2].falhou, passo_saida::RENOMEAR);
        for (saida_temporaria& t : s)
            descarta_saida(&t);
        EXPECT_EQ(nomes(), "q0.png\nq1.png\n");
        EXPECT_EQ(le(em("q0.png")), "velho 0");
        EXPECT_EQ(le(em("q1.png")), "velho 1");
        EXPECT_EQ(temporarios_registrados(), 0);
    }
}

// A name of 255 bytes, the most a folder takes, new and over an old file, either way
// of writing aside; and a folder in the way of one of several, which replaces none.
TEST_F(SaidaAnotada, NomeDe255BytesEPastaNoCaminho)
{
    const std::string longo = em(std::string(251, 'n') + ".csv");
    for (bool sem_nome_primeiro : {true, false})
        for (int vez = 0; vez < 2; vez++) {
            SCOPED_TRACE(std::to_string(sem_nome_primeiro) + " " + std::to_string(vez));
            arquivo_sem_nome_primeiro = sem_nome_primeiro;
            saida_temporaria s;
            ASSERT_TRUE(abre_saida(longo, &s)) << std::strerror(errno);
            std::fputs(vez ? "de novo" : "novo", s.f);
            ASSERT_TRUE(fecha_saida(&s));
            ASSERT_TRUE(publica_saida(&s)) << std::strerror(errno);
            EXPECT_EQ(le(longo), vez ? "de novo" : "novo");
        }
    ASSERT_EQ(unlink(longo.c_str()), 0);

    escreve(em("q0.png"), "velho");
    ASSERT_EQ(mkdir(em("q1.png").c_str(), 0700), 0);
    saida_temporaria s[2];
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(abre_saida(em("q" + std::to_string(i) + ".png"), &s[i]));
        ASSERT_TRUE(fecha_saida(&s[i]));
    }
    errno = 0;
    EXPECT_EQ(publica_saidas(s, 2), 1);
    EXPECT_EQ(errno, EISDIR);
    for (saida_temporaria& t : s)
        descarta_saida(&t);
    EXPECT_EQ(nomes(), "q0.png\nq1.png\n");
    EXPECT_EQ(le(em("q0.png")), "velho");
}

using Links = ComPasta;

// Where a write to a path lands: the path itself unless it is a symbolic link, else
// where the links lead, read from each link's folder; a dangling link's target; a loop
// refused. The write through a link replaces its file and keeps the link.
TEST_F(Links, DestinoReal)
{
    ASSERT_EQ(mkdir(em("sub").c_str(), 0700), 0);
    escreve(em("sub/x"), "velho");
    const struct {
        const char* link;
        const char* alvo;
    } links[] = {
        {"rel", "sub/x"},     {"sub/volta", "../rel"}, {"sub/abs", nullptr},
        {"solto", "sub/nao"}, {"laco1", "laco2"},      {"laco2", "laco1"},
    };
    for (const auto& l : links)
        ASSERT_EQ(symlink(l.alvo ? l.alvo : em("sub/x").c_str(), em(l.link).c_str()), 0);
    const struct {
        std::string caminho, real;
    } casos[] = {
        {em("sub/x"), em("sub/x")},
        {em("nada"), em("nada")},
        {em("sub"), em("sub")},
        {em("rel"), em("sub/x")},
        {em("sub/volta"), em("sub/../sub/x")},
        {em("sub/abs"), em("sub/x")},
        {em("solto"), em("sub/nao")},
        {"sem-pasta", "sem-pasta"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(destino_real(c.caminho), c.real) << c.caminho;
    errno = 0;
    EXPECT_EQ(destino_real(em("laco1")), "");
    EXPECT_EQ(errno, ELOOP);

    saida_temporaria s;
    ASSERT_TRUE(abre_saida(em("sub/volta"), &s));
    EXPECT_EQ(s.destino, em("sub/../sub/x"));
    std::fputs("novo", s.f);
    ASSERT_TRUE(fecha_saida(&s) && publica_saida(&s));
    struct stat st;
    ASSERT_EQ(lstat(em("rel").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(le(em("sub/x")), "novo");
    EXPECT_FALSE(abre_saida(em("laco1"), &s));
    EXPECT_EQ(errno, ELOOP);
}

// The signals that end a run, in a child: each removes the names aside and ends the
// child by that signal; one being ignored stays ignored, the write going on; one that
// arrives while the outputs are renamed waits until all are in place. Once none is
// aside, the signals' actions are the ones before.
TEST_F(SaidaAnotada, SinaisRemovemOsNomesAoLado)
{
    enum {
        NO_MEIO,
        IGNORADO,
        NA_RENOMEACAO
    };
    const struct {
        int sinal;
        int quando;
        int fim;  // the signal that ends the child, or 0 for a normal end
        const char* nomes;
    } casos[] = {
        {SIGINT, NO_MEIO, SIGINT, ""},
        {SIGTERM, NO_MEIO, SIGTERM, ""},
        {SIGHUP, NO_MEIO, SIGHUP, ""},
        {SIGHUP, IGNORADO, 0, "q0.png\nq1.png\nq2.png\n"},
        {SIGTERM, NA_RENOMEACAO, SIGTERM, "q0.png\nq1.png\nq2.png\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.sinal) + " " + std::to_string(c.quando));
        std::filesystem::remove_all(pasta);
        ASSERT_EQ(mkdir(pasta.c_str(), 0700), 0);
        escreve(em("q1.png"), "velho");
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            arquivo_sem_nome_primeiro = false;
            if (c.quando == IGNORADO)
                std::signal(c.sinal, SIG_IGN);
            static int sinal;
            sinal = c.sinal;
            chamadas_da_saida.renomeia = std::rename;
            if (c.quando == NA_RENOMEACAO)
                chamadas_da_saida.renomeia = [](const char* de, const char* para) {
                    raise(sinal);
                    return std::rename(de, para);
                };
            saida_temporaria s[3];
            for (int i = 0; i < 3; i++) {
                if (!abre_saida(em("q" + std::to_string(i) + ".png"), &s[i]))
                    _exit(3);
                std::fputs("novo", s[i].f);
            }
            if (c.quando != NA_RENOMEACAO)
                raise(c.sinal);
            for (int i = 0; i < 3; i++)
                if (!fecha_saida(&s[i]))
                    _exit(4);
            if (publica_saidas(s, 3) != 3)
                _exit(5);
            struct sigaction a;
            sigaction(SIGTERM, nullptr, &a);
            _exit(temporarios_registrados() == 0 && a.sa_handler == SIG_DFL ? 0 : 6);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        if (c.fim) {
            ASSERT_TRUE(WIFSIGNALED(estado)) << estado;
            EXPECT_EQ(WTERMSIG(estado), c.fim);
        } else {
            ASSERT_TRUE(WIFEXITED(estado)) << estado;
            EXPECT_EQ(WEXITSTATUS(estado), 0);
        }
        EXPECT_EQ(nomes(), c.nomes[0] ? c.nomes : "q1.png\n");
        EXPECT_EQ(le(em("q1.png")), c.nomes[0] ? "novo" : "velho");
    }
}

using LeituraInteira = ComPasta;

// The whole-file read relative to a folder's descriptor, as the catalogues are read: a
// file to the byte of the cap, one past it, a folder, a FIFO with no writer (at once),
// a missing file and a path through a file.
TEST_F(LeituraInteira, NumaPasta)
{
    escreve(em("cheio"), std::string(100, 'x'));
    escreve(em("grande"), std::string(101, 'x'));
    ASSERT_EQ(mkdir(em("sub").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(em("fifo").c_str(), 0600), 0);
    const int fd = open(pasta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const struct {
        const char* nome;
        fim_leitura fim;
        int erro;
        long long tamanho;
    } casos[] = {
        {"cheio", fim_leitura::LIDO, 0, 100},       {"grande", fim_leitura::GRANDE, 0, 101},
        {"sub", fim_leitura::PASTA, 0, -1},         {"fifo", fim_leitura::NAO_COMUM, 0, 0},
        {"nao", fim_leitura::NAO_ABRIU, ENOENT, 0}, {"cheio/x", fim_leitura::NAO_ABRIU, ENOTDIR, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const leitura_inteira l = le_inteiro(fd, c.nome, 100);
        EXPECT_EQ(l.fim, c.fim);
        EXPECT_EQ(l.erro, c.erro);
        if (c.tamanho >= 0) {
            EXPECT_EQ(l.tamanho, c.tamanho);
        }
        EXPECT_EQ(l.bytes, c.fim == fim_leitura::LIDO ? std::string(100, 'x') : "");
    }
    close(fd);
}

}  // namespace
