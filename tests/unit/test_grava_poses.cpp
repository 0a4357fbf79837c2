// Tests of saving a set of key poses: the file made with its first line and folders, a
// set added after the others with every old byte kept, and every failure leaving the
// old file byte for byte as it was and no new file beside it. The default path.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "aula/arquivo_poses.h"
#include "aula/caminho_poses.h"
#include "aula/grava_poses.h"
#include "pasta_temporaria.h"
#include "quat/algebra.h"

namespace {

// Its orientations normalised in single precision, as the editor's are.
const conjunto_poses CONJUNTO = {"Caso 3: três giros diferentes",
                                 {{{0, -2.4f, 1.2f}, normalize_quat({0.95771f, -0.03378f, -0.12608f, 0.2566f})},
                                  {{0, 0, 0}, normalize_quat({0.77617f, 0.24667f, 0.18141f, 0.55108f})},
                                  {{0, 2.4f, 1.2f}, normalize_quat({0.82852f, 0.0813f, -0.34969f, 0.42958f})}}};

mode_t modo(const std::string& caminho)
{
    struct stat st;
    return stat(caminho.c_str(), &st) == 0 ? st.st_mode & 07777 : (mode_t)-1;
}

class GravaPoses : public ComPasta {
protected:
    std::string imutavel;  // a file made immutable by the test, made mutable again after it

    void TearDown() override
    {
        if (!imutavel.empty())
            poe_imutavel(imutavel, false);
        chmod(pasta.c_str(), 0700);
        ComPasta::TearDown();
    }

    // The file system's immutable flag on or off; false where it cannot be set.
    static bool poe_imutavel(const std::string& caminho, bool sim)
    {
        int fd = open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int f = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &f) == 0;
        f = sim ? f | FS_IMMUTABLE_FL : f & ~FS_IMMUTABLE_FL;
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &f) == 0;
        close(fd);
        return ok;
    }

    // A file of one set with a comment, as a person may have written it.
    std::string arquivo_antigo()
    {
        const std::string caminho = em("poses.txt");
        escreve(caminho, "quat-poses 1\n# minha aula\nconjunto \"A\"\npose 0 0 0 1 0 0 0\n"
                         "pose 0 1 0 1 0 0 0\npose 0 2 0 1 0 0 0\n");
        return caminho;
    }
};

// A file that does not exist is made with its first line, in folders made for it,
// private as a user's data; the text is the writer's own.
TEST_F(GravaPoses, CriaOArquivoEAsPastas)
{
    const std::string caminho = em("a/b/c/poses.txt");
    EXPECT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    EXPECT_EQ(le(caminho), texto_poses({CONJUNTO}));
    EXPECT_EQ(modo(em("a")), 0700u);
    EXPECT_EQ(modo(em("a/b/c")), 0700u);
    EXPECT_EQ(nomes(), "a\n");
    // A file in the way of a folder.
    escreve(em("f"), "");
    EXPECT_EQ(acrescenta_conjunto(em("f/x/poses.txt"), CONJUNTO),
              em("f/x/poses.txt") + ": uma parte do caminho não é uma pasta");
}

// Saved twice, a set is in the file twice, each read back bit for bit, after every byte
// of the old file, comments and its last line without a line end included.
TEST_F(GravaPoses, DuasVezesDaDoisConjuntosEGuardaOAntigo)
{
    const std::string caminho = em("poses.txt");
    const std::string antigo = "quat-poses 1\r\n# minha aula\r\nconjunto \"A\"\r\npose 0 0 0 1 0 0 0\r\n"
                               "pose 0 1 0 1 0 0 0\r\npose 0 2 0 1 0 0 0";
    escreve(caminho, antigo);
    ASSERT_EQ(chmod(caminho.c_str(), 0640), 0);
    ASSERT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    ASSERT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    const std::string novo = le(caminho);
    EXPECT_EQ(novo.substr(0, antigo.size()), antigo);
    EXPECT_EQ(novo.substr(antigo.size()), "\n" + texto_conjunto(CONJUNTO) + texto_conjunto(CONJUNTO));
    EXPECT_EQ(modo(caminho), 0640u);
    poses_lidas r = le_arquivo_poses(caminho);
    ASSERT_EQ(r.erro, "");
    ASSERT_EQ(r.conjuntos.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(r.conjuntos[i].nome, CONJUNTO.nome);
        for (int k = 0; k < N_CHAVES; k++) {
            EXPECT_EQ(std::memcmp(&r.conjuntos[i].pose[k], &CONJUNTO.pose[k], sizeof(pose_chave)), 0) << i << k;
        }
    }
    EXPECT_EQ(nomes(), "poses.txt\n");
}

// An empty file, as a person may make one to be filled, takes its first line; a link
// stays a link, the file it leads to being the one that grows.
TEST_F(GravaPoses, ArquivoVazioELink)
{
    escreve(em("vazio.txt"), "");
    EXPECT_EQ(acrescenta_conjunto(em("vazio.txt"), CONJUNTO), "");
    EXPECT_EQ(le(em("vazio.txt")), texto_poses({CONJUNTO}));

    ASSERT_EQ(symlink("vazio.txt", em("link.txt").c_str()), 0);
    EXPECT_EQ(acrescenta_conjunto(em("link.txt"), CONJUNTO), "");
    struct stat st;
    ASSERT_EQ(lstat(em("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(le(em("vazio.txt")), texto_poses({CONJUNTO, CONJUNTO}));
}

// What is refused before anything is written: a set that would not read back, a file
// with a fault or not a file at all, a set that would take the file past 1 MiB.
TEST_F(GravaPoses, RecusasDeixamTudoComoEstava)
{
    const std::string caminho = arquivo_antigo();
    escreve(em("ruim.txt"), "quat-poses 1\nconjunto \"A\"\npose 0 0 0 1 0 0\n");
    // 1 MiB less 50 bytes: a set is longer.
    std::string grande = "quat-poses 1\n" + texto_conjunto(CONJUNTO) + "#";
    grande += std::string(TAMANHO_MAXIMO_POSES - 50 - grande.size() - 1, 'x') + "\n";
    escreve(em("grande.txt"), grande);
    ASSERT_EQ(mkdir(em("pasta").c_str(), 0700), 0);
    conjunto_poses aspas = CONJUNTO;
    aspas.nome = "a \"b\"";
    conjunto_poses longe = CONJUNTO;
    longe.pose[1].pos.x = 2000;

    const std::string antes = nomes();
    const struct {
        const char* intencao;
        std::string caminho;
        const conjunto_poses& c;
        std::string erro;
    } casos[] = {
        {"a quote in the name", caminho, aspas,
         caminho + ": o conjunto não pode ser gravado: o nome do conjunto tem uma aspa dupla"},
        {"a pose past the limit", em("novo.txt"), longe,
         em("novo.txt") +
             ": o conjunto não pode ser gravado: pose 2: a coordenada x = 2000 passa do limite de ±1000"},
        {"a fault in the file", em("ruim.txt"), CONJUNTO, em("ruim.txt") + ":3: esperava 7 números, li 6"},
        {"a folder", em("pasta"), CONJUNTO, em("pasta") + ": é uma pasta, não um arquivo"},
        {"past 1 MiB", em("grande.txt"), CONJUNTO,
         em("grande.txt") + ": com este conjunto o arquivo passaria do limite de 1 MiB"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(acrescenta_conjunto(c.caminho, c.c), c.erro) << c.intencao;
    EXPECT_EQ(nomes(), antes);
    EXPECT_EQ(le(em("grande.txt")), grande);
    EXPECT_EQ(le_arquivo_poses(caminho).conjuntos.size(), 1u);
}

// A folder that takes no new file: the save fails with a message, the file byte for byte
// as it was. Root writes into any folder, whatever its bits.
TEST_F(GravaPoses, PastaSoDeLeitura)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a folder without write permission; the failures after the new "
                        "file is made are tested by FalhaAoEscrever and FalhaAoRenomear";
    const std::string caminho = arquivo_antigo();
    const std::string antigo = le(caminho);
    ASSERT_EQ(chmod(pasta.c_str(), 0500), 0);
    EXPECT_EQ(acrescenta_conjunto(caminho, CONJUNTO), caminho + ": não foi possível criar o arquivo novo em " +
                                                          pasta + " (sem permissão para escrever ali)");
    ASSERT_EQ(chmod(pasta.c_str(), 0700), 0);
    EXPECT_EQ(le(caminho), antigo);
    EXPECT_EQ(nomes(), "poses.txt\n");
}

// The new file cut short by the limit of a file's size (as by a full disk): the save
// fails, the new file is removed and the old one is as it was; this holds for root too.
TEST_F(GravaPoses, FalhaAoEscrever)
{
    const std::string caminho = arquivo_antigo();
    const std::string antigo = le(caminho);
    struct rlimit antes;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    struct rlimit pouco = antes;
    pouco.rlim_cur = 64;
    void (*sinal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pouco), 0);
    std::string erro = acrescenta_conjunto(caminho, CONJUNTO);
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_EQ(erro, caminho + ": não foi possível escrever o arquivo novo (o arquivo passaria do tamanho "
                              "permitido); o arquivo ficou como estava");
    EXPECT_EQ(le(caminho), antigo);
    EXPECT_EQ(nomes(), "poses.txt\n");
}

// A target that cannot be replaced: a folder, refused before a new file is made; and a
// file the file system holds immutable, on which the rename itself fails once the new
// file is written whole. The old one stays, the new one is removed.
TEST_F(GravaPoses, FalhaAoRenomear)
{
    ASSERT_EQ(mkdir(em("pasta").c_str(), 0700), 0);
    EXPECT_EQ(substitui_arquivo(em("pasta"), "x"), em("pasta") + ": não é um arquivo comum");
    EXPECT_EQ(nomes(), "pasta\n");

    const std::string caminho = arquivo_antigo();
    const std::string antigo = le(caminho);
    if (!poe_imutavel(caminho, true))
        GTEST_SKIP() << "this file system, or this user, cannot make a file immutable";
    imutavel = caminho;
    EXPECT_EQ(acrescenta_conjunto(caminho, CONJUNTO),
              caminho + ": não foi possível pôr o arquivo novo no lugar do antigo (sem permissão para escrever "
                        "ali); o arquivo ficou como estava");
    poe_imutavel(caminho, false);
    imutavel.clear();
    EXPECT_EQ(le(caminho), antigo);
    EXPECT_EQ(nomes(), "pasta\nposes.txt\n");
}

// XDG_DATA_HOME when absolute, else HOME's .local/share, else an error.
TEST(CaminhoPoses, RegraXdg)
{
    const struct {
        const char *xdg, *home;
        std::string caminho;
    } casos[] = {
        {"/x/dados", "/home/u", "/x/dados/quat/poses.txt"},
        {"/x/dados/", "/home/u", "/x/dados/quat/poses.txt"},
        {"/", "/home/u", "/quat/poses.txt"},
        {"dados", "/home/u", "/home/u/.local/share/quat/poses.txt"},
        {"", "/home/u/", "/home/u/.local/share/quat/poses.txt"},
        {nullptr, "/home/u", "/home/u/.local/share/quat/poses.txt"},
        {nullptr, nullptr, ""},
        {"rel", "rel", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        std::string erro;
        EXPECT_EQ(caminho_poses_padrao(c.xdg, c.home, &erro), c.caminho) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(erro.empty(), !c.caminho.empty()) << erro;
    }
}

}  // namespace
