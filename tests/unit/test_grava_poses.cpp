// Tests of saving a set of key poses: the file made with its first line and folders, a
// set added after the others with every old byte kept, and every failure leaving the
// old file byte for byte as it was and no new file beside it. The default path.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "aula/arquivo_poses.h"
#include "aula/caminho_poses.h"
#include "aula/formato_poses.h"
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

// A file that does not exist is made with its first line. No folder is made for it but
// the program's own, private as a user's data, and only in a data folder that exists
// (nor a whole missing HOME); a save that fails after making it removes it again.
TEST_F(GravaPoses, CriaSoAPastaDoPrograma)
{
    const std::string longe_msg =
        ": o conjunto não pode ser gravado: pose 2: a coordenada x = 2000 passa do limite de ±1000";
    conjunto_poses longe = CONJUNTO;
    longe.pose[1].pos.x = 2000;
    const struct {
        const char* intencao;
        std::string caminho;
        bool proprio;
        const conjunto_poses& c;
        std::string erro;  // "" for a save that is made
    } casos[] = {
        {"a file's missing folders", em("a/b/poses.txt"), false, CONJUNTO,
         ": a pasta " + em("a/b") + " não existe"},
        {"the program's folder in a missing data folder", em("casa/.local/share/quat/poses.txt"), true, CONJUNTO,
         ": a pasta " + em("casa/.local/share") + " não existe (só a pasta " + em("casa/.local/share/quat") +
             " é criada nela)"},
        {"a file in the way", em("f/x/poses.txt"), false, CONJUNTO,
         ": não foi possível travar a pasta " + em("f/x") +
             " para gravar (o caminho passa por um arquivo que não é pasta)"},
        {"the program's folder made, then the save refused", em("dados/quat/poses.txt"), true, longe, longe_msg},
    };
    escreve(em("f"), "");
    ASSERT_EQ(mkdir(em("dados").c_str(), 0700), 0);
    for (const auto& c : casos)
        EXPECT_EQ(acrescenta_conjunto(c.caminho, c.c, c.proprio), c.caminho + c.erro) << c.intencao;
    EXPECT_EQ(nomes(), "dados\nf\n");
    EXPECT_TRUE(std::filesystem::is_empty(em("dados")));

    // The program's folder made, and the file in it.
    const std::string caminho = em("dados/quat/poses.txt");
    EXPECT_EQ(acrescenta_conjunto(caminho, CONJUNTO, true), "");
    EXPECT_EQ(le(caminho), texto_poses({CONJUNTO}));
    EXPECT_EQ(modo(em("dados/quat")), 0700u);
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

// A set saved with a note: into a file of version 1 the first line's version becomes 2
// and every other byte stays, the old sets' lines as they were; the notes of the file's
// sets stay through later saves; a new file with a note starts at version 2, one
// without at 1.
TEST_F(GravaPoses, NotasGuardadas)
{
    const std::string caminho = arquivo_antigo();
    const std::string antigo = le(caminho);
    conjunto_poses com_nota = CONJUNTO;
    com_nota.nota = "O círculo passa pela 2ª orientação.";
    ASSERT_EQ(acrescenta_conjunto(caminho, com_nota), "");
    std::string novo = le(caminho);
    EXPECT_EQ(novo, "quat-poses 2" + antigo.substr(12) + texto_conjunto(com_nota));
    ASSERT_EQ(acrescenta_conjunto(caminho, CONJUNTO), "");
    EXPECT_EQ(le(caminho), novo + texto_conjunto(CONJUNTO));
    poses_lidas r = le_arquivo_poses(caminho);
    ASSERT_EQ(r.erro, "");
    ASSERT_EQ(r.conjuntos.size(), 3u);
    EXPECT_EQ(r.conjuntos[0].nota, "");
    EXPECT_EQ(r.conjuntos[1].nota, com_nota.nota);
    EXPECT_EQ(r.conjuntos[2].nota, "");

    // A byte-order mark and CR LF before the version.
    const std::string bom = em("bom.txt");
    escreve(bom, "\xEF\xBB\xBF quat-poses\t1 \r\n# x\r\n");
    ASSERT_EQ(acrescenta_conjunto(bom, com_nota), "");
    EXPECT_EQ(le(bom), "\xEF\xBB\xBF quat-poses\t2 \r\n# x\r\n" + texto_conjunto(com_nota));

    ASSERT_EQ(acrescenta_conjunto(em("novo.txt"), com_nota), "");
    EXPECT_EQ(le(em("novo.txt")), "quat-poses 2\n" + texto_conjunto(com_nota));
    ASSERT_EQ(acrescenta_conjunto(em("sem.txt"), CONJUNTO), "");
    EXPECT_EQ(le(em("sem.txt")), "quat-poses 1\n" + texto_conjunto(CONJUNTO));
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

// A link that leads to no file yet: the save makes the file where it points, as the
// export writes through one, and the link stays.
TEST_F(GravaPoses, LinkSemArquivoFazOArquivo)
{
    ASSERT_EQ(symlink("novo.txt", em("link.txt").c_str()), 0);
    EXPECT_EQ(acrescenta_conjunto(em("link.txt"), CONJUNTO), "");
    struct stat st;
    ASSERT_EQ(lstat(em("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(le(em("novo.txt")), texto_poses({CONJUNTO}));
}

// A file of only its first line, perhaps with comments, is a lesson with no set yet:
// the set saved is its first, after every byte it had.
TEST_F(GravaPoses, SoAPrimeiraLinhaRecebeOPrimeiroConjunto)
{
    for (const std::string antigo : {"quat-poses 1", "quat-poses 1\r\n# a aula de amanhã\r\n\r\n"}) {
        SCOPED_TRACE(antigo);
        const std::string caminho = em("so_cabecalho.txt");
        escreve(caminho, antigo);
        int n = 0;
        EXPECT_EQ(acrescenta_numerado(
                      caminho, false, [](int) { return CONJUNTO; }, &n),
                  "");
        EXPECT_EQ(n, 1);
        const std::string fim = antigo.back() == '\n' ? "" : "\n";
        EXPECT_EQ(le(caminho), antigo + fim + texto_conjunto(CONJUNTO));
    }
}

// A file whose mode gives its owner no write permission is refused, whoever runs the
// program (root too: the mode bits are what is checked), and stays as it was, its mode
// too; the rename alone would have replaced it.
TEST_F(GravaPoses, ArquivoSoDeLeituraFicaComoEstava)
{
    for (mode_t m : {0444, 0464, 0077}) {
        SCOPED_TRACE(m);
        const std::string caminho = arquivo_antigo();
        const std::string antigo = le(caminho);
        ASSERT_EQ(chmod(caminho.c_str(), m), 0);
        EXPECT_EQ(acrescenta_conjunto(caminho, CONJUNTO),
                  caminho +
                      ": o arquivo é só de leitura (o seu dono não tem permissão de escrita); ficou como estava");
        EXPECT_EQ(le(caminho), antigo);
        EXPECT_EQ(modo(caminho), m);
        EXPECT_EQ(nomes(), "poses.txt\n");
        ASSERT_EQ(chmod(caminho.c_str(), 0600), 0);
    }
}

// A save killed (kill -9) at any moment leaves the file old or new, whole. The new file
// has no name until it is complete; the one moment SIGKILL leaves a second name, between
// the link aside and the rename, that name is the process's own and holds the whole
// file, and the next save in the folder removes it. 12 kills at random moments (a fixed
// seed) of a process that replaces a file of about 0.9 MB over and over.
TEST_F(GravaPoses, GravacaoMortaNaoDeixaArquivo)
{
    const std::string caminho = em("poses.txt");
    std::vector<conjunto_poses> muitos(3800, CONJUNTO);
    const std::string texto = texto_poses(muitos);
    ASSERT_GT(texto.size(), 800000u);
    escreve(caminho, texto);
    std::srand(23);
    for (int vez = 0; vez < 12; vez++) {
        SCOPED_TRACE(vez);
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            for (;;)
                if (!substitui_arquivo(caminho, texto).empty())
                    _exit(1);
        }
        usleep(1000 + std::rand() % 20000);
        kill(filho, SIGKILL);
        int status = -1;
        ASSERT_EQ(waitpid(filho, &status, 0), filho);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saves failed before the kill: " << status;
        EXPECT_EQ(le(caminho), texto);
        const std::string do_filho = ".quat-" + std::to_string(filho) + "-";
        for (const auto& e : std::filesystem::directory_iterator(pasta)) {
            const std::string nome = e.path().filename().string();
            if (nome == "poses.txt")
                continue;
            EXPECT_EQ(nome.rfind(do_filho, 0), 0u) << nome;
            EXPECT_EQ(nome.size(), do_filho.size() + 6) << nome;
            EXPECT_EQ(le(e.path().string()), texto) << nome;
        }
        ASSERT_EQ(substitui_arquivo(caminho, texto), "");
        EXPECT_EQ(nomes(), "poses.txt\n");
    }
}

// A write aside removes the names aside of processes that are gone, and only those: not
// a living process's, nor a name of another shape, nor a folder.
TEST_F(GravaPoses, RestosDeProcessosMortosSaoRemovidos)
{
    const pid_t morto = fork();
    ASSERT_GE(morto, 0);
    if (morto == 0)
        _exit(0);
    ASSERT_EQ(waitpid(morto, nullptr, 0), morto);
    const std::string vivo = std::to_string(getppid());
    const std::string do_morto = ".quat-" + std::to_string(morto);
    for (const std::string& n : std::vector<std::string>{
             do_morto + "-abcDE1", ".quat-" + vivo + "-abcDE1", ".quat-abcDE1", do_morto + "-abcDE",
             do_morto + "-abcDE12", do_morto + "x-abcDE1", "quat-1-abcDE1"})
        escreve(em(n), "resto");
    ASSERT_EQ(mkdir(em(do_morto + "-pasta1").c_str(), 0700), 0);
    ASSERT_EQ(substitui_arquivo(em("poses.txt"), texto_poses({CONJUNTO})), "");
    std::vector<std::string> esperados = {
        ".quat-" + vivo + "-abcDE1", ".quat-abcDE1",        do_morto + "-abcDE", do_morto + "-abcDE12",
        do_morto + "-pasta1",        do_morto + "x-abcDE1", "poses.txt",         "quat-1-abcDE1"};
    std::sort(esperados.begin(), esperados.end());
    std::string r;
    for (const std::string& n : esperados)
        r += n + "\n";
    EXPECT_EQ(nomes(), r);
}

// Two processes that save 20 sets each into one file at once: all 40 are kept, each
// numbered by its place in the file, 1 to 40 with none twice, for each save counts the
// sets only once the other's is in.
TEST_F(GravaPoses, DuasGravacoesAoMesmoTempoGuardamTudo)
{
    const std::string caminho = em("poses.txt");
    constexpr int VEZES = 20;
    pid_t filhos[2];
    for (int k = 0; k < 2; k++) {
        filhos[k] = fork();
        ASSERT_GE(filhos[k], 0);
        if (filhos[k] == 0) {
            int ruins = 0;
            for (int i = 0; i < VEZES; i++) {
                int n = 0;
                const std::string erro = acrescenta_numerado(
                    caminho, false,
                    [k](int numero) {
                        conjunto_poses c = CONJUNTO;
                        c.nome = std::to_string(numero) + " de " + std::to_string(k);
                        return c;
                    },
                    &n);
                ruins += !erro.empty();
            }
            _exit(ruins == 0 ? 0 : 1);
        }
    }
    for (pid_t f : filhos) {
        int status = -1;
        ASSERT_EQ(waitpid(f, &status, 0), f);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    poses_lidas r = le_arquivo_poses(caminho);
    ASSERT_EQ(r.erro, "");
    ASSERT_EQ(r.conjuntos.size(), 2u * VEZES);
    int de[2] = {0, 0};
    for (size_t i = 0; i < r.conjuntos.size(); i++) {
        const std::string& nome = r.conjuntos[i].nome;
        EXPECT_EQ(nome.substr(0, nome.find(' ')), std::to_string(i + 1)) << nome;
        de[nome.back() - '0']++;
    }
    EXPECT_EQ(de[0], VEZES);
    EXPECT_EQ(de[1], VEZES);
    EXPECT_EQ(nomes(), "poses.txt\n");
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
