// Tests of the datafile check: which files it lets through to the library's loader,
// and that every file it lets through loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "allegro_sem_tela.h"
#include "app/verifica_dados.h"

namespace {

using bytes = std::vector<unsigned char>;

struct objeto {
    int32_t tipo;
    bytes conteudo;
    bool com_nome = true;           // a NAME property before it, as the packing tool writes
    bool comprimido_sozinho = false;
};

void poe16(bytes* b, int v)
{
    b->push_back((unsigned char)((v >> 8) & 0xFF));
    b->push_back((unsigned char)(v & 0xFF));
}

objeto bitmap(int bits, int w, int h)
{
    objeto o{DAT_BITMAP, {}};
    poe16(&o.conteudo, bits);
    poe16(&o.conteudo, w);
    poe16(&o.conteudo, h);
    o.conteudo.resize(6 + (size_t)w * h * (bits == 8 ? 1 : 4), 3);
    return o;
}

objeto paleta(size_t tamanho = 1024)
{
    return objeto{DAT_PALETTE, bytes(tamanho, 21)};
}

// The five objects the program uses, each at its smallest usable size.
std::vector<objeto> padrao()
{
    return {bitmap(8, 418, 278), bitmap(8, 640, 480), bitmap(8, 418, 444), bitmap(8, 418, 444), paleta()};
}

class VerificaDados : public ::testing::Test {
protected:
    std::string caminho;
    void SetUp() override
    {
        inicia_allegro_sem_tela();
        char modelo[] = "/tmp/quat-dados-XXXXXX";
        int fd = mkstemp(modelo);
        ASSERT_GE(fd, 0);
        close(fd);
        caminho = modelo;
    }
    void TearDown() override { std::remove(caminho.c_str()); }

    // Writes the objects as a datafile, uncompressed or compressed as a whole.
    void grava(const std::vector<objeto>& objs, bool comprimido = false)
    {
        PACKFILE* f = pack_fopen(caminho.c_str(), comprimido ? F_WRITE_PACKED : F_WRITE_NOPACK);
        ASSERT_NE(f, nullptr);
        pack_mputl(DAT_MAGIC, f);
        pack_mputl((long)objs.size(), f);
        for (const objeto& o : objs) {
            if (o.com_nome) {
                pack_mputl(DAT_PROPERTY, f);
                pack_mputl(DAT_NAME, f);
                pack_mputl(4, f);
                pack_fwrite("NOME", 4, f);
            }
            pack_mputl(o.tipo, f);
            long n = (long)o.conteudo.size();
            if (o.comprimido_sozinho) {
                // The library's chunk writer compresses the chunk and writes both sizes.
                PACKFILE* pedaco = pack_fopen_chunk(f, TRUE);
                ASSERT_NE(pedaco, nullptr);
                pack_fwrite(o.conteudo.data(), n, pedaco);
                pack_fclose_chunk(pedaco);
            } else {
                pack_mputl(n, f);
                pack_mputl(n, f);
                pack_fwrite(o.conteudo.data(), n, f);
            }
        }
        pack_fclose(f);
    }

    bytes le_arquivo()
    {
        bytes b;
        FILE* f = std::fopen(caminho.c_str(), "rb");
        int c;
        while ((c = std::fgetc(f)) != EOF)
            b.push_back((unsigned char)c);
        std::fclose(f);
        return b;
    }

    void escreve_arquivo(const bytes& b, size_t n)
    {
        FILE* f = std::fopen(caminho.c_str(), "wb");
        std::fwrite(b.data(), 1, n, f);
        std::fclose(f);
    }

    // What the program does with the file: check, and load only what passes.
    bool aceita_e_carrega()
    {
        if (!verifica_dados(caminho.c_str()))
            return false;
        DATAFILE* d = load_datafile(caminho.c_str());
        EXPECT_NE(d, nullptr) << "the check let through a file that does not load";
        bool ok = dados_utilizaveis(d);
        EXPECT_TRUE(ok) << "the check let through a file whose objects do not serve";
        if (d)
            unload_datafile(d);
        return ok;
    }
};

// The usable files: the five objects at their smallest sizes, with or without names,
// larger pictures, compressed as a whole, with an extra object the loader keeps as bytes.
TEST_F(VerificaDados, ArquivosUsaveis)
{
    struct caso {
        const char* o_que;
        std::vector<objeto> objs;
        bool comprimido;
    };
    std::vector<objeto> sem_nomes = padrao();
    for (objeto& o : sem_nomes)
        o.com_nome = false;
    std::vector<objeto> maiores = padrao();
    maiores[0] = bitmap(8, 640, 480);
    maiores[2] = bitmap(8, 500, 450);
    std::vector<objeto> cada_um_comprimido = padrao();
    for (objeto& o : cada_um_comprimido)
        o.comprimido_sozinho = true;
    std::vector<objeto> com_extra = padrao();
    com_extra.push_back(objeto{DAT_DATA, bytes(17, 1)});
    const caso casos[] = {
        {"os cinco objetos", padrao(), false},
        {"sem nomes", sem_nomes, false},
        {"figuras maiores que o usado", maiores, false},
        {"comprimido por inteiro", padrao(), true},
        {"cada objeto comprimido sozinho", cada_um_comprimido, false},
        {"um objeto a mais, de bytes", com_extra, false},
    };
    for (const caso& c : casos) {
        grava(c.objs, c.comprimido);
        EXPECT_TRUE(aceita_e_carrega()) << c.o_que;
    }
}

// Files the loader would fail on, or whose objects the program cannot use, are refused.
TEST_F(VerificaDados, ArquivosRecusados)
{
    struct caso {
        const char* o_que;
        std::vector<objeto> objs;
    };
    auto com = [](int i, objeto o) {
        std::vector<objeto> v = padrao();
        v[i] = o;
        return v;
    };
    std::vector<objeto> quatro = padrao();
    quatro.pop_back();
    std::vector<objeto> fonte_extra = padrao();
    fonte_extra.push_back(objeto{DAT_FONT, bytes(40, 0)});
    const caso casos[] = {
        {"so quatro objetos", quatro},
        {"paleta no lugar de um bitmap", com(1, paleta())},
        {"bitmap no lugar da paleta", com(4, bitmap(8, 418, 444))},
        {"titulo estreito demais", com(0, bitmap(8, 417, 278))},
        {"fundo baixo demais", com(1, bitmap(8, 640, 479))},
        {"ajuda 2 pequena", com(3, bitmap(8, 418, 443))},
        {"bitmap de 32 bits", com(2, bitmap(32, 418, 444))},
        {"paleta curta", com(4, paleta(1023))},
        {"bitmap com menos pixels que diz", com(0, [] { objeto o = bitmap(8, 418, 278); o.conteudo.pop_back(); return o; }())},
        {"fonte extra, que o carregador interpreta", fonte_extra},
    };
    for (const caso& c : casos) {
        grava(c.objs);
        EXPECT_FALSE(aceita_e_carrega()) << c.o_que;
    }
}

// A file cut short anywhere is refused, stored plain, compressed as a whole or object by
// object (the loader crashes on every such file): every length of the headers, the
// bytes around its end, and lengths spread over the rest.
TEST_F(VerificaDados, TruncadoEmQualquerPonto)
{
    enum { PLANO, INTEIRO, CADA_UM };
    for (int modo : {PLANO, INTEIRO, CADA_UM}) {
        std::vector<objeto> objs = padrao();
        for (objeto& o : objs)
            o.comprimido_sozinho = modo == CADA_UM;
        grava(objs, modo == INTEIRO);
        bytes inteiro = le_arquivo();
        std::vector<size_t> cortes;
        for (size_t n = 0; n < 80 && n < inteiro.size(); n++)
            cortes.push_back(n);
        for (size_t k = 1; k <= 40; k++)
            cortes.push_back(inteiro.size() * k / 41);
        for (size_t n = inteiro.size() - 40; n < inteiro.size(); n++)
            cortes.push_back(n);
        for (size_t n : cortes) {
            escreve_arquivo(inteiro, n);
            EXPECT_FALSE(verifica_dados(caminho.c_str())) << "modo " << modo << ", " << n << " de " << inteiro.size() << " bytes";
        }
        escreve_arquivo(inteiro, inteiro.size());
        EXPECT_TRUE(aceita_e_carrega()) << "modo " << modo;
    }
}

// A chunk compressed on its own that expands to fewer bytes than its header promises is
// refused: the loader would read past its end.
TEST_F(VerificaDados, PedacoComprimidoQuePrometeMais)
{
    std::vector<objeto> objs = padrao();
    objs[0].comprimido_sozinho = true;
    objs[0].com_nome = false;
    grava(objs);
    bytes b = le_arquivo();
    // Magic, "ALL.", the count and the type come first; then the stored size, and at
    // offset 20 the negated full size, here made 1000 bytes larger.
    int32_t prometido = -(int32_t)(objs[0].conteudo.size() + 1000);
    for (int k = 0; k < 4; k++)
        b[20 + k] = (unsigned char)(((uint32_t)prometido >> (24 - 8 * k)) & 0xFF);
    escreve_arquivo(b, b.size());
    EXPECT_FALSE(verifica_dados(caminho.c_str()));
}

// Random damage to the headers never lets through a file that fails to load; random
// bytes and odd paths are refused.
TEST_F(VerificaDados, DanosAleatoriosECaminhosEstranhos)
{
    grava(padrao());
    bytes inteiro = le_arquivo();
    std::mt19937 gerador(20261231);
    for (int k = 0; k < 300; k++) {
        bytes b = inteiro;
        int n_danos = 1 + (int)(gerador() % 3);
        for (int j = 0; j < n_danos; j++)
            b[gerador() % 120] = (unsigned char)gerador();
        escreve_arquivo(b, b.size());
        aceita_e_carrega();   // either refused, or loaded and usable
    }

    bytes aleatorio(5000);
    for (unsigned char& c : aleatorio)
        c = (unsigned char)gerador();
    escreve_arquivo(aleatorio, aleatorio.size());
    EXPECT_FALSE(verifica_dados(caminho.c_str()));
    EXPECT_FALSE(verifica_dados("/tmp"));
    EXPECT_FALSE(verifica_dados("/nao/existe/quat.dat"));
}

}  // namespace
