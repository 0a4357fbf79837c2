// Tests of reading a file of key-pose sets from its path: what is not a regular file
// of at most 1 MiB is refused with a message, at once, and a FIFO never blocks it.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "aula/arquivo_poses.h"
#include "pasta_temporaria.h"

namespace {

const std::string UM_CONJUNTO = "conjunto \"A\"\npose 0 0 0 1 0 0 0\npose 0 1 0 1 0 0 0\npose 0 2 0 1 0 0 0\n";

using ArquivoPoses = ComPasta;

// Each kind of path that is not a readable file has its own message naming it.
TEST_F(ArquivoPoses, OQueNaoEArquivoComum)
{
    escreve(em("bom.txt"), "quat-poses 1\n" + UM_CONJUNTO);
    ASSERT_EQ(mkdir(em("pasta").c_str(), 0755), 0);
    const struct {
        std::string caminho, erro;
    } casos[] = {
        {em("nao.txt"), em("nao.txt") + ": o arquivo não existe"},
        {em("pasta"), em("pasta") + ": é uma pasta, não um arquivo"},
        {em("bom.txt/x"), em("bom.txt/x") + ": uma parte do caminho não é uma pasta"},
        {"/dev/null", "/dev/null: não é um arquivo comum"},
        {"", ": o arquivo não existe"},
    };
    for (const auto& c : casos) {
        poses_lidas r = le_arquivo_poses(c.caminho);
        EXPECT_EQ(r.erro, c.erro);
        EXPECT_TRUE(r.conjuntos.empty()) << c.caminho;
    }
    EXPECT_EQ(le_arquivo_poses(em("bom.txt")).conjuntos.size(), 1u);
}

// A FIFO with no writer is refused at once: the reading neither waits for a writer to
// open it nor for data.
TEST_F(ArquivoPoses, FifoNaoBloqueia)
{
    const std::string fifo = em("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto r = std::async(std::launch::async, [&] { return le_arquivo_poses(fifo); });
    if (r.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Frees the blocked reading, so that the test fails instead of hanging.
        int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            close(fd);
        FAIL() << "the reading of a FIFO blocked";
    }
    EXPECT_EQ(r.get().erro, fifo + ": não é um arquivo comum");
}

// 1 MiB is read, one byte more is refused before it is read; the message of a fault in
// the text names the file by its path.
TEST_F(ArquivoPoses, LimiteDeTamanhoEMensagemComOCaminho)
{
    std::string texto = "quat-poses 1\n" + UM_CONJUNTO;
    texto += "#" + std::string(TAMANHO_MAXIMO_POSES - texto.size() - 2, 'x') + "\n";
    ASSERT_EQ(texto.size(), (size_t)TAMANHO_MAXIMO_POSES);
    escreve(em("1mib.txt"), texto);
    poses_lidas r = le_arquivo_poses(em("1mib.txt"));
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.conjuntos.size(), 1u);

    escreve(em("grande.txt"), texto + "\n");
    r = le_arquivo_poses(em("grande.txt"));
    EXPECT_EQ(r.erro, em("grande.txt") + ": o arquivo tem 1048577 bytes, mais que o limite de 1 MiB");
    EXPECT_TRUE(r.conjuntos.empty());

    escreve(em("ruim.txt"), "quat-poses 1\nconjunto \"A\"\npose 0 0 0 1 0 0\n");
    EXPECT_EQ(le_arquivo_poses(em("ruim.txt")).erro, em("ruim.txt") + ":3: esperava 7 números, li 6");
}

}  // namespace
