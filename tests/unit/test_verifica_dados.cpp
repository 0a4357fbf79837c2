// Tests of the datafile check: which files it lets through to the library's loader,
// and that every file it lets through loads.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "allegro_sem_tela.h"
#include "dados/verifica_dados.h"

namespace {

using bytes = std::vector<unsigned char>;

struct objeto {
    int32_t tipo;
    bytes conteudo;
    bool com_nome = true;  // a NAME property before it, as the packing tool writes
    bool comprimido_sozinho = false;
    int32_t id_do_nome = DAT_NAME;  // the id of that property
};

void poe16(bytes* b, int v)
{
    b->push_back((unsigned char)((v >> 8) & 0xFF));
    b->push_back((unsigned char)(v & 0xFF));
}

void poe32(bytes* b, long v)
{
    poe16(b, (int)((v >> 16) & 0xFFFF));
    poe16(b, (int)(v & 0xFFFF));
}

// Bytes of a pixel in a bitmap chunk, as the packing tool writes them: 15 and 16 bits
// in two, 24 and 32 in three (no alpha), -32 in four (with alpha).
size_t bytes_do_pixel(int bits)
{
    return bits == 8 ? 1 : bits == 15 || bits == 16 ? 2 : bits == 24 || bits == 32 ? 3 : 4;
}

// A bitmap chunk (or one of the same layout under another type): depth, width,
// height, then every pixel.
objeto bitmap(int bits, int w, int h, int32_t tipo = DAT_BITMAP)
{
    objeto o{tipo, {}};
    poe16(&o.conteudo, bits);
    poe16(&o.conteudo, w);
    poe16(&o.conteudo, h);
    o.conteudo.resize(6 + (size_t)(w > 0 ? w : 0) * (h > 0 ? h : 0) * bytes_do_pixel(bits), 3);
    return o;
}

// A sample: bits (negative for stereo), frequency, length in frames, then the frames.
objeto amostra(int bits, int quadros)
{
    objeto o{DAT_SAMPLE, {}};
    poe16(&o.conteudo, bits);
    poe16(&o.conteudo, 11025);
    poe32(&o.conteudo, quadros);
    int b = bits < 0 ? -bits : bits;
    o.conteudo.resize(8 + (size_t)quadros * (bits < 0 ? 2 : 1) * (b / 8), 0x80);
    return o;
}

// A MIDI piece: the beat divisions, then 32 tracks, each its length and its bytes.
objeto midi(const std::vector<int>& faixas)
{
    objeto o{DAT_MIDI, {}};
    poe16(&o.conteudo, 96);
    for (int k = 0; k < 32; k++) {
        int n = k < (int)faixas.size() ? faixas[k] : 0;
        poe32(&o.conteudo, n);
        o.conteudo.resize(o.conteudo.size() + (n > 0 ? n : 0), 0x90);
    }
    return o;
}

// The same object one byte shorter than its layout says.
objeto curto(objeto o)
{
    o.conteudo.pop_back();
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
                pack_mputl(o.id_do_nome, f);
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

    // What the program does with the file: check, and load only what passes. The
    // number of objects loaded goes to `carregados`.
    int carregados = 0;
    bool aceita_e_carrega()
    {
        carregados = 0;
        if (!verifica_dados(caminho.c_str()))
            return false;
        DATAFILE* d = load_datafile(caminho.c_str());
        EXPECT_NE(d, nullptr) << "the check let through a file that does not load";
        bool ok = dados_utilizaveis(d);
        EXPECT_TRUE(ok) << "the check let through a file whose objects do not serve";
        if (d) {
            while (d[carregados].type != DAT_END)
                carregados++;
            unload_datafile(d);
        }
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
        {"bitmap com menos pixels que diz", com(0,
                                                [] {
                                                    objeto o = bitmap(8, 418, 278);
                                                    o.conteudo.pop_back();
                                                    return o;
                                                }())},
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
    enum {
        PLANO,
        INTEIRO,
        CADA_UM
    };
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
            EXPECT_FALSE(verifica_dados(caminho.c_str()))
                << "modo " << modo << ", " << n << " de " << inteiro.size() << " bytes";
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

// A chunk compressed on its own is read by the loader only as far as its stream goes,
// whatever its stored length says: 16 bytes of 16 different values take 18, stored here
// as 30, the last 12 the header of an object claiming 2 GB. A layout read by the stored
// length saw a small object 6 there instead, and the loader then asked for 2,147,483,647
// bytes and aborted the program. Refused; the same file without the hidden header loads.
TEST_F(VerificaDados, PedacoComprimidoNaoEscondeObjeto)
{
    std::vector<objeto> objs = padrao();
    objeto curtinho{DAT_DATA, {}, false, true};
    for (int k = 0; k < 16; k++)
        curtinho.conteudo.push_back((unsigned char)(7 * k + 1));
    objs.push_back(curtinho);
    objs.push_back(objeto{DAT_DATA, bytes(4, 9), false});
    grava(objs);
    bytes b = le_arquivo();
    // Object 6 (16 bytes) is at the end; object 5's 18 stored bytes and its 12 bytes of
    // header before it.
    const size_t seis = b.size() - 16, dados5 = seis - 18, guardado5 = dados5 - 8;
    ASSERT_EQ(b[guardado5 + 3], 18) << "the compressed stream is not 18 bytes long";
    bytes cabecalho_grande;
    poe32(&cabecalho_grande, DAT_DATA);
    poe32(&cabecalho_grande, 0x7FFFFFFF);
    poe32(&cabecalho_grande, 0x7FFFFFFF);

    bytes escondido = b;
    escondido[guardado5 + 3] = 30;
    escondido.insert(escondido.begin() + (long)seis, cabecalho_grande.begin(), cabecalho_grande.end());
    escondido[11] = 7;  // seven objects
    escreve_arquivo(escondido, escondido.size());
    EXPECT_FALSE(verifica_dados(caminho.c_str())) << "a 2 GB object behind a stored length";

    escreve_arquivo(b, b.size());
    EXPECT_TRUE(aceita_e_carrega()) << "the same file without the hidden header";
}

// A property with the id FF FF FF FF, the mark that ends the loader's list of
// properties, is refused: the loader keeps it past that mark and never frees it.
TEST_F(VerificaDados, PropriedadeDeIdFinal)
{
    for (int i : {0, 4, 5}) {
        std::vector<objeto> objs = padrao();
        objs.push_back(objeto{DAT_DATA, bytes(3, 1)});
        objs[i].id_do_nome = DAT_END;
        grava(objs);
        EXPECT_FALSE(verifica_dados(caminho.c_str())) << "before object " << i;
    }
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
        aceita_e_carrega();  // either refused, or loaded and usable
    }

    bytes aleatorio(5000);
    for (unsigned char& c : aleatorio)
        c = (unsigned char)gerador();
    escreve_arquivo(aleatorio, aleatorio.size());
    EXPECT_FALSE(verifica_dados(caminho.c_str()));
    EXPECT_FALSE(verifica_dados("/tmp"));
    EXPECT_FALSE(verifica_dados("/nao/existe/quat.dat"));
}

// A sixth object, which the program never reads, is let through when the loader keeps
// it as bytes, or when it is of a decoded type whose whole layout the check reads: a
// bitmap of any depth, a sample, a MIDI piece. The file then loads with all six.
TEST_F(VerificaDados, ObjetoAMaisVerificado)
{
    struct caso {
        const char* o_que;
        objeto extra;
    };
    objeto sobrando = bitmap(8, 5, 3);
    sobrando.conteudo.resize(sobrando.conteudo.size() + 9, 0);
    objeto comprimido = bitmap(16, 30, 20);
    comprimido.comprimido_sozinho = true;
    const caso casos[] = {
        {"bytes de um tipo desconhecido", objeto{DAT_ID('X', 'Y', 'Z', 'W'), bytes(9, 4)}},
        {"bytes vazios, sem nome", objeto{DAT_DATA, {}, false}},
        {"mais uma paleta", paleta()},
        {"bitmap de 8 bits", bitmap(8, 40, 30)},
        {"bitmap de 15 bits", bitmap(15, 40, 30)},
        {"bitmap de 16 bits", bitmap(16, 40, 30)},
        {"bitmap de 24 bits", bitmap(24, 40, 30)},
        {"bitmap de 32 bits", bitmap(32, 40, 30)},
        {"bitmap de 32 bits com alfa", bitmap(-32, 40, 30)},
        {"bitmap de um pixel", bitmap(8, 1, 1)},
        {"bitmap com bytes depois dos pixels", sobrando},
        {"bitmap comprimido sozinho", comprimido},
        {"amostra de 8 bits", amostra(8, 100)},
        {"amostra de 16 bits", amostra(16, 100)},
        {"amostra de 8 bits estereo", amostra(-8, 100)},
        {"amostra de 16 bits estereo", amostra(-16, 100)},
        {"amostra vazia", amostra(8, 0)},
        {"MIDI", midi({0, 5, 1, 0, 200, 3})},
    };
    for (const caso& c : casos) {
        std::vector<objeto> objs = padrao();
        objs.push_back(c.extra);
        grava(objs);
        EXPECT_TRUE(aceita_e_carrega()) << c.o_que;
        EXPECT_EQ(carregados, 6) << c.o_que;
    }
}

// A sixth object is refused when the loader has no routine for its type, when it is of
// a decoded type the check does not read, or when its layout is not whole: any of these
// could fail the loader or crash it. The unused slots of the loader's type table hold
// the type FF FF FF FF and no routine, so an empty object of that type, 12 bytes after
// a count raised from 5 to 6, made it call through a null pointer.
TEST_F(VerificaDados, ObjetoAMaisRecusado)
{
    struct caso {
        std::string o_que;
        objeto extra;
    };
    objeto largura_negativa = bitmap(8, 3, 2);
    largura_negativa.conteudo[2] = largura_negativa.conteudo[3] = 0xFF;
    objeto faixa_negativa = midi({4});
    for (int k = 2; k < 6; k++)
        faixa_negativa.conteudo[k] = 0xFF;
    std::vector<caso> casos = {
        {"tipo FF FF FF FF, vazio e sem nome", objeto{DAT_END, {}, false}},
        {"tipo FF FF FF FF com bytes", objeto{DAT_END, bytes(8, 0)}},
        {"datafile dentro do datafile", objeto{DAT_FILE, bytes(4, 0)}},
        {"sprite RLE", bitmap(8, 5, 3, DAT_RLE_SPRITE)},
        {"sprite compilado", bitmap(8, 5, 3, DAT_C_SPRITE)},
        {"sprite compilado para mode-X", bitmap(8, 5, 3, DAT_XC_SPRITE)},
        {"bitmap de 7 bits", bitmap(7, 5, 3)},
        {"bitmap de largura 0", bitmap(8, 0, 3)},
        {"bitmap de altura 0", bitmap(8, 3, 0)},
        {"bitmap de largura negativa", largura_negativa},
        {"amostra de 12 bits", amostra(12, 10)},
        {"MIDI com uma faixa de tamanho negativo", faixa_negativa},
        {"MIDI sem as 32 faixas", objeto{DAT_MIDI, bytes(2 + 4 * 31, 0)}},
    };
    for (int bits : {8, 15, 16, 24, 32, -32})
        casos.push_back(
            {"bitmap de " + std::to_string(bits) + " bits sem o ultimo byte", curto(bitmap(bits, 7, 5))});
    for (int bits : {8, 16, -8, -16})
        casos.push_back(
            {"amostra de " + std::to_string(bits) + " bits sem o ultimo byte", curto(amostra(bits, 9))});
    casos.push_back({"MIDI sem o ultimo byte", curto(midi({0, 5, 1}))});
    for (const caso& c : casos) {
        std::vector<objeto> objs = padrao();
        objs.push_back(c.extra);
        grava(objs);
        EXPECT_FALSE(aceita_e_carrega()) << c.o_que;
    }
}

// What a file may claim is bounded, so that neither the check nor the loader reads or
// allocates more than this program's datafile could need: at each limit the file loads,
// one byte or one entry past it, or a claim of 2 GB whose bytes are a hole of a sparse
// file, it is refused before it is read (read through, those 2 GB took 19 s and the
// loader 2.1 GB of memory before the window opened).
TEST_F(VerificaDados, Limites)
{
    // The standard objects and their names, counted as the limit counts them: a name's
    // 4 bytes, an 8-bit bitmap's rows with each row's address, the palette's bytes, and
    // for each entry its cost; `resta` is left for a sixth object.
    long usados = 0;
    for (const objeto& o : padrao()) {
        long conteudo = (long)o.conteudo.size();
        if (o.tipo == DAT_BITMAP) {
            long w = (o.conteudo[2] << 8) | o.conteudo[3], h = (o.conteudo[4] << 8) | o.conteudo[5];
            conteudo = h * (w + (long)sizeof(void*));
        }
        usados += 4 + conteudo + 2 * CUSTO_ENTRADA_DADOS;
    }
    const long resta = LIMITE_BYTES_DADOS - usados - CUSTO_ENTRADA_DADOS;
    std::vector<objeto> no_limite = padrao();
    no_limite.push_back(objeto{DAT_DATA, bytes(resta, 0), false});
    grava(no_limite);
    EXPECT_TRUE(aceita_e_carrega()) << "objects taking " << LIMITE_BYTES_DADOS << " bytes";
    no_limite.back().conteudo.push_back(0);
    grava(no_limite);
    EXPECT_FALSE(verifica_dados(caminho.c_str())) << "one byte past the limit";

    // A bitmap counts what the loader allocates, more than its bytes in the file: a
    // 32-bit pixel is 3 bytes there and 4 in memory, then 1 more in the 8-bit copy it is
    // converted to; each of the two bitmaps keeps its rows' addresses. Checked at the
    // largest height that fits and one row more, whose file bytes would still fit.
    const long w = 1000, por_linha = (4 * w + (long)sizeof(void*)) + (w + (long)sizeof(void*));
    const long h = resta / por_linha;
    for (long altura : {h, h + 1}) {
        std::vector<objeto> com_bitmap = padrao();
        com_bitmap.push_back(bitmap(32, (int)w, (int)altura));
        com_bitmap.back().com_nome = false;
        ASSERT_LT((long)com_bitmap.back().conteudo.size(), resta);
        grava(com_bitmap);
        if (altura == h)
            EXPECT_TRUE(aceita_e_carrega()) << "a 32-bit bitmap at the limit";
        else
            EXPECT_FALSE(verifica_dados(caminho.c_str())) << "a 32-bit bitmap one row past the limit";
    }

    // Five objects with five names, then empty objects up to the limit of entries.
    std::vector<objeto> entradas = padrao();
    while ((long)entradas.size() + N_DADOS < LIMITE_ENTRADAS_DADOS)
        entradas.push_back(objeto{DAT_DATA, {}, false});
    grava(entradas);
    EXPECT_TRUE(aceita_e_carrega()) << LIMITE_ENTRADAS_DADOS << " entries";
    entradas.push_back(objeto{DAT_DATA, {}, false});
    grava(entradas);
    EXPECT_FALSE(verifica_dados(caminho.c_str())) << "one entry past the limit";

    // The two size fields of a sixth, empty object raised to 2 GB, and the file made as
    // long as they say.
    std::vector<objeto> seis = padrao();
    seis.push_back(objeto{DAT_DATA, {}, false});
    grava(seis);
    bytes b = le_arquivo();
    const uint32_t grande = 0x7FFFFFF0u;
    for (size_t campo : {b.size() - 8, b.size() - 4})
        for (int k = 0; k < 4; k++)
            b[campo + k] = (unsigned char)((grande >> (24 - 8 * k)) & 0xFF);
    escreve_arquivo(b, b.size());
    ASSERT_EQ(truncate(caminho.c_str(), (off_t)(b.size() + grande)), 0);
    EXPECT_FALSE(verifica_dados(caminho.c_str())) << "a sparse file claiming 2 GB";
}

// Only a regular file is a datafile: a directory, a FIFO, a device, also through a
// link, are refused without being opened for reading, where a FIFO with no writer
// blocks for ever. Each check runs in a child process, killed after 20 s.
TEST_F(VerificaDados, SoArquivoRegular)
{
    grava(padrao());
    char modelo[] = "/tmp/quat-nao-regulares-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    const std::string pasta = modelo;
    const std::string fifo = pasta + "/fifo", link_fifo = pasta + "/link-fifo",
                      link_dispositivo = pasta + "/link-zero", link_bom = pasta + "/link-bom";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink(fifo.c_str(), link_fifo.c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", link_dispositivo.c_str()), 0);
    ASSERT_EQ(symlink(caminho.c_str(), link_bom.c_str()), 0);

    struct caso {
        const char* o_que;
        std::string caminho;
        bool aceito;
    };
    const caso casos[] = {
        {"uma pasta", pasta, false},
        {"um FIFO sem quem escreva", fifo, false},
        {"um link para o FIFO", link_fifo, false},
        {"um dispositivo", "/dev/null", false},
        {"um link para um dispositivo", link_dispositivo, false},
        {"um link para um arquivo bom", link_bom, true},
    };
    for (const caso& c : casos) {
        pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            alarm(20);
            _exit(verifica_dados(c.caminho.c_str()) ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        EXPECT_TRUE(WIFEXITED(estado)) << c.o_que << ": the check hung or crashed (signal "
                                       << (WIFSIGNALED(estado) ? WTERMSIG(estado) : 0) << ")";
        if (WIFEXITED(estado)) {
            EXPECT_EQ(WEXITSTATUS(estado), c.aceito ? 0 : 1) << c.o_que;
        }
    }
    for (const std::string& f : {link_bom, link_dispositivo, link_fifo, fifo})
        std::remove(f.c_str());
    rmdir(pasta.c_str());
}

}  // namespace
