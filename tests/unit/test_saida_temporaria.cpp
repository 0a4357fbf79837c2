// Tests of the write aside and rename, through its calls replaced (arquivos/
// saida_temporaria.h): the order of the steps a save and the export make, the temporary
// file flushed before the rename and the folder after it; and a save whose rename or
// flush fails, which leaves the old file byte for byte as it was, or when only the
// folder's flush failed, the new file in place, and never a temporary file behind. The
// capped whole-file read at a folder's descriptor, as the catalogues are read.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivos/le_inteiro.h"
#include "arquivos/saida_temporaria.h"
#include "aula/formato_poses.h"
#include "aula/grava_poses.h"
#include "pasta_temporaria.h"

namespace {

// The calls the write aside made, each "fsync PATH" or "rename FROM TO", PATH as the
// system names the descriptor's file; and the call to fail, with EIO, if any.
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
        chamadas_da_saida = {renomeia_anotando, sincroniza_anotando};
        chamadas.clear();
        falhar = falha::NENHUMA;
    }
    void TearDown() override
    {
        chamadas_da_saida = antes;
        ComPasta::TearDown();
    }

    // The temporary file of a call "fsync TEMP" or "rename TEMP ...": hidden in the
    // destination's folder, named after it.
    void confere_temporario(const std::string& chamada, const std::string& verbo, const std::string& destino)
    {
        const std::string prefixo = verbo + " " + pasta + "/." + destino + ".";
        EXPECT_EQ(chamada.rfind(prefixo, 0), 0u) << chamada;
    }
};

// A save into a file that exists: the new file flushed, renamed over the old one, then
// the folder flushed; nothing else synced or renamed. Into folders that do not exist:
// each made is flushed in its parent first.
TEST_F(SaidaAnotada, SalvarSincronizaOArquivoEDepoisAPasta)
{
    const std::string caminho = em("poses.txt");
    escreve(caminho, texto_poses({CONJUNTO}));
    ASSERT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    ASSERT_EQ(chamadas.size(), 3u);
    confere_temporario(chamadas[0], "fsync", "poses.txt");
    const std::string temporario = chamadas[0].substr(6);
    EXPECT_EQ(chamadas[1], "rename " + temporario + " " + caminho);
    EXPECT_EQ(chamadas[2], "fsync " + pasta);
    EXPECT_EQ(le(caminho), texto_poses({CONJUNTO, CONJUNTO}));
    EXPECT_EQ(nomes(), "poses.txt\n");

    chamadas.clear();
    ASSERT_EQ(acrescenta_conjunto(em("a/b/poses.txt"), CONJUNTO), "");
    ASSERT_EQ(chamadas.size(), 5u);
    EXPECT_EQ(chamadas[0], "fsync " + pasta);
    EXPECT_EQ(chamadas[1], "fsync " + em("a"));
    EXPECT_EQ(chamadas[2].rfind("fsync " + em("a/b/.poses.txt."), 0), 0u) << chamadas[2];
    EXPECT_EQ(chamadas[3], "rename " + chamadas[2].substr(6) + " " + em("a/b/poses.txt"));
    EXPECT_EQ(chamadas[4], "fsync " + em("a/b"));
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

// The export's frames: each written aside and flushed, then all the renames, then their
// one folder flushed once. A rename that fails gives its index, those before it in
// place and the rest still aside, for the caller to discard.
TEST_F(SaidaAnotada, SaidasDeUmaPastaSincronizadaUmaVez)
{
    saida_temporaria s[3];
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(abre_saida(em("q" + std::to_string(i) + ".png"), &s[i]));
        std::fputs("novo", s[i].f);
        ASSERT_TRUE(fecha_saida(&s[i]));
    }
    ASSERT_EQ(publica_saidas(s, 3), 3);
    ASSERT_EQ(chamadas.size(), 7u);
    for (int i = 0; i < 3; i++) {
        confere_temporario(chamadas[i], "fsync", "q" + std::to_string(i) + ".png");
        EXPECT_EQ(chamadas[3 + i], "rename " + chamadas[i].substr(6) + " " + s[i].destino);
    }
    EXPECT_EQ(chamadas[6], "fsync " + pasta);
    EXPECT_EQ(nomes(), "q0.png\nq1.png\nq2.png\n");

    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(abre_saida(em("r" + std::to_string(i) + ".png"), &s[i]));
        ASSERT_TRUE(fecha_saida(&s[i]));
    }
    chamadas_da_saida.renomeia = [](const char* de, const char* para) {
        if (std::strstr(para, "r1.png")) {
            errno = EXDEV;
            return -1;
        }
        return std::rename(de, para);
    };
    errno = 0;
    EXPECT_EQ(publica_saidas(s, 3), 1);
    EXPECT_EQ(errno, EXDEV);
    EXPECT_EQ(s[1].falhou, passo_saida::RENOMEAR);
    for (saida_temporaria& t : s)
        descarta_saida(&t);
    EXPECT_EQ(nomes(), "q0.png\nq1.png\nq2.png\nr0.png\n");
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
