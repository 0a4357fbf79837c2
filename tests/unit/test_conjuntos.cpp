// Tests of the sets of key poses in a session: the editor's keys that choose one, a set
// typed, saved and played back from its file, in English too, a save that fails, and how
// the readout names the set in the room its line has.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "em_lingua.h"
#include "fixtures.h"
#include "app/conjuntos.h"
#include "app/estudo/leitura.h"
#include "app/estudo/play.h"
#include "app/gravacao.h"

namespace {

// The key each entry presses, the set played before it, the sets there are, and the
// set it asks for (-1: none).
TEST(Conjuntos, TeclasDoEditor)
{
    const struct {
        int tecla, ultimo, n, esperado;
    } casos[] = {
        // clang-format off
        {KEY_1, -1, 8, 0},      {KEY_8, 3, 8, 7},       {KEY_9, -1, 8, -1},   // a digit past the sets
        {KEY_3, -1, 2, -1},     {KEY_1, -1, 0, -1},                           // no sets at all
        {KEY_PGDN, -1, 8, 0},   {KEY_PGDN, 3, 8, 4},    {KEY_PGDN, 7, 8, 0},  // round to the first
        {KEY_PGUP, -1, 8, 7},   {KEY_PGUP, 0, 8, 7},    {KEY_PGUP, 5, 8, 4},  // round to the last
        {KEY_PGDN, 0, 1, 0},    {KEY_0, -1, 8, -1},     {KEY_ENTER, -1, 8, -1},
        {0, 2, 8, -1},
    };
    // clang-format on
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tecla " << c.tecla << " após " << c.ultimo << " de " << c.n);
        EXPECT_EQ(conjunto_da_tecla(c.tecla, c.ultimo, c.n), c.esperado);
    }
}

// The editor with a folder of its own for the file of sets.
class ConjuntoNoArquivo : public ComEditor {
protected:
    std::string pasta;
    void SetUp() override
    {
        ComEditor::SetUp();
        pasta = std::filesystem::temp_directory_path() / ("quat-conjuntos-" + std::to_string(getpid()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(pasta);
        ComEditor::TearDown();
    }
};

bool mesmos_bits(const void* a, const void* b, size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

// A set typed in the editor, saved, read back and captured as the session captures a
// set at its key, gives the player the very same frames, bit for bit; saving it again
// gives a second set, numbered after the first.
TEST_F(ConjuntoNoArquivo, DigitadoGravadoELidoDaOsMesmosQuadros)
{
    estado_reproducao r;
    static gravacao digitado, lido;
    tres_chaves({KEY_A,    KEY_A, KEY_RIGHT, KEY_RIGHT, KEY_UP, 0,     KEY_D,  KEY_W,  KEY_DOWN, KEY_DOWN,
                 KEY_LEFT, 0,     KEY_D,     KEY_D,     KEY_X,  KEY_C, KEY_UP, KEY_UP, KEY_UP,   0},
                &r);
    ASSERT_FALSE(HasFatalFailure());
    grava(&r, &digitado);

    const std::string arquivo = pasta + "/sub/poses.txt";
    std::filesystem::create_directories(pasta + "/sub");
    conjuntos_da_licao a{{}, arquivo, true};
    bool ok = false;
    EXPECT_EQ(grava_conjunto(&e, arquivo, &a, &ok), "conjunto 1 gravado em " + arquivo);
    ASSERT_TRUE(ok);
    EXPECT_EQ(grava_conjunto(&e, arquivo, &a, &ok), "conjunto 2 gravado em " + arquivo);
    ASSERT_EQ(a.conjuntos.size(), 2u);  // the saved sets join the file's own

    conjuntos_da_licao lida;
    std::string erro;
    ASSERT_TRUE(le_aula(arquivo, true, &lida, &erro)) << erro;
    ASSERT_EQ(lida.conjuntos.size(), 2u);
    EXPECT_EQ(lida.conjuntos[1].nome.rfind("conjunto 2, ", 0), 0u) << lida.conjuntos[1].nome;

    estado_editor outro;
    reinicia_editor(&outro);
    for (const pose_chave& k : lida.conjuntos[1].pose)
        captura_pose(&outro, k.pos, k.ori, bmp);
    ASSERT_EQ(outro.n_chaves, 3);
    EXPECT_TRUE(mesmos_bits(outro.pos_chave, e.pos_chave, sizeof e.pos_chave));
    EXPECT_TRUE(mesmos_bits(outro.ori_chave, e.ori_chave, sizeof e.ori_chave));
    prepara_reproducao(&r, &outro);
    grava(&r, &lido);
    ASSERT_EQ(lido.n, digitado.n);
    EXPECT_EQ(lido.caso, digitado.caso);
    for (int i = 0; i < lido.n; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mesmos_bits(&lido.q[i].pos, &digitado.q[i].pos, sizeof(ponto)));
        EXPECT_TRUE(mesmos_bits(&lido.q[i].ori, &digitado.q[i].ori, sizeof(quat)));
    }
}

// In English the line of a set saved, which goes to the screen and to standard output,
// the set's name and the message of a set missing are English, with the whole path
// however long.
TEST_F(ConjuntoNoArquivo, GravadoEmIngles)
{
    for (int k = 0; k < 3; k++)
        passo_editor(&e, KEY_ENTER, bmp);
    EmLingua en("en");
    const std::string arquivo = pasta + "/" + std::string(200, 'p') + "/poses.txt";
    std::filesystem::create_directories(pasta + "/" + std::string(200, 'p'));
    conjuntos_da_licao a{{}, arquivo, true};
    bool ok = false;
    EXPECT_EQ(grava_conjunto(&e, arquivo, &a, &ok), "set 1 saved in " + arquivo);
    EXPECT_TRUE(ok);
    ASSERT_EQ(a.conjuntos.size(), 1u);
    EXPECT_EQ(a.conjuntos[0].nome.rfind("set 1, ", 0), 0u) << a.conjuntos[0].nome;
    std::string erro;
    EXPECT_FALSE(tem_conjunto(a, 2, &erro));
    EXPECT_EQ(erro, arquivo + ": no set 2 (the file has 1)");
}

// Through a symbolic link, the line of a set saved names the file the set went into, as
// the export names the file it wrote; the link stays.
TEST_F(ConjuntoNoArquivo, PorUmLinkNomeiaOArquivo)
{
    for (int k = 0; k < 3; k++)
        passo_editor(&e, KEY_ENTER, bmp);
    std::filesystem::create_directories(pasta + "/sub");
    const std::string link = pasta + "/link.txt";
    ASSERT_EQ(symlink("sub/poses.txt", link.c_str()), 0);
    conjuntos_da_licao a{{}, link, true};
    bool ok = false;
    EXPECT_EQ(grava_conjunto(&e, link, &a, &ok), "conjunto 1 gravado em " + pasta + "/sub/poses.txt");
    EXPECT_TRUE(ok);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_regular_file(pasta + "/sub/poses.txt"));
}

// A save that cannot be made says why, naming the file, and leaves the sets as they
// were: here the folder on the way is a file.
TEST_F(ConjuntoNoArquivo, GravacaoQueFalhaNadaMuda)
{
    for (int k : {0, 0, 0})
        passo_editor(&e, k == 0 ? KEY_ENTER : k, bmp);
    const std::string bloqueio = pasta + "/arquivo";
    std::ofstream(bloqueio) << "não é pasta\n";
    const std::string arquivo = bloqueio + "/poses.txt";
    conjuntos_da_licao a{{}, arquivo, true};
    bool ok = true;
    std::string msg = grava_conjunto(&e, arquivo, &a, &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(msg.find(arquivo), std::string::npos) << msg;
    EXPECT_TRUE(a.conjuntos.empty());
    std::ifstream f(bloqueio);
    std::string conteudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(conteudo, "não é pasta\n");
}

// The file of --poses gets no folder made for it; the program's own file, saved to
// without --poses, gets its one folder, in a data folder that exists.
TEST_F(ConjuntoNoArquivo, SoAPastaDoProgramaECriada)
{
    for (int k = 0; k < 3; k++)
        passo_editor(&e, KEY_ENTER, bmp);
    const std::string do_usuario = pasta + "/minha/poses.txt";
    conjuntos_da_licao a{{}, do_usuario, true};
    bool ok = true;
    EXPECT_EQ(grava_conjunto(&e, do_usuario, &a, &ok), do_usuario + ": a pasta " + pasta + "/minha não existe");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(std::filesystem::exists(pasta + "/minha"));

    const std::string proprio = pasta + "/quat/poses.txt";
    conjuntos_da_licao pronta{{}, pasta + "/licoes.txt", false};
    EXPECT_EQ(grava_conjunto(&e, proprio, &pronta, &ok), "conjunto 1 gravado em " + proprio);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(pronta.conjuntos.empty());  // the ready-made lesson is not the file saved to
}

// Cutting a text to the columns of a line: whole when it fits, else cut at a character
// (never inside one) and ended with "...", within the bytes given.
TEST(Conjuntos, TextoCortadoNaLinha)
{
    const struct {
        const char* s;
        int tam, colunas;
        const char* esperado;
    } casos[] = {
        {"Caso 1", 128, 10, "Caso 1"},
        {"0123456789", 128, 10, "0123456789"},
        {"0123456789A", 128, 10, "0123456..."},
        {"ãããããã", 128, 5, "ãã..."},  // two bytes a character, cut by columns
        {"ãããããã", 9, 10, "ãã..."},   // and by bytes: 4 + 3 + the terminator
        {"", 128, 5, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.s);
        char d[128];
        corta_texto(d, c.tam, c.s, c.colunas);
        EXPECT_STREQ(d, c.esperado);
    }
}

// The readout's heading names the set played after the frame's own text, and never
// runs past the panel's columns, however long the set's name.
TEST_F(ConjuntoNoArquivo, ALeituraNomeiaOConjunto)
{
    estado_reproducao r;
    static gravacao g;
    static play_estudo play;
    tres_chaves({KEY_A, KEY_A, 0, KEY_RIGHT, 0, KEY_D, KEY_UP, 0}, &r);
    ASSERT_FALSE(HasFatalFailure());
    grava(&r, &g);
    prepara_play_estudo(&g, r.ori_chave, &play);
    std::snprintf(play.conjunto, sizeof play.conjunto, "%s",
                  "2/8: Caso 1: as duas primeiras iguais, e mais um nome bem comprido");
    for (fase_play fase : {FASE_TOCANDO, FASE_PAUSADA, FASE_MENU}) {
        for (int i : {0, 50, g.n - 1}) {
            leitura l = leitura_play(&play, i, interp::METODO_NENHUM, 0, fase);
            std::string t = l.l[0].texto;
            SCOPED_TRACE(t);
            EXPECT_NE(t.find("   2/8: Caso"), std::string::npos);
            int colunas = 0;
            for (unsigned char ch : t)
                colunas += (ch & 0xC0) != 0x80;
            EXPECT_LE(colunas, COLUNAS_LEITURA);
        }
    }
    // Typed poses name no set.
    play.conjunto[0] = '\0';
    EXPECT_EQ(std::string(leitura_play(&play, 0, interp::METODO_NENHUM, 0, FASE_TOCANDO).l[0].texto).find("/8"),
              std::string::npos);
}

}  // namespace
