// The command line: what each argument list asks for, and what a bad one writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/plataforma/opcoes.h"

namespace {

struct resultado {
    resultado_opcoes r;
    opcoes o;            // its poses taken out into `poses`: it points into the arguments
    std::string poses;   // the file of --poses, "" for none
    std::string erro;
};

resultado analisa(std::vector<std::string> args)
{
    std::vector<char*> argv;
    static char nome[] = "quat";
    argv.push_back(nome);
    for (std::string& a : args)
        argv.push_back(a.data());
    std::FILE* erro = std::tmpfile();
    resultado res;
    res.r = le_opcoes((int)argv.size(), argv.data(), &res.o, erro);
    res.poses = res.r == OPCOES_RODA && res.o.poses ? res.o.poses : "";
    res.o.poses = nullptr;
    std::rewind(erro);
    char buf[4096];
    size_t n = std::fread(buf, 1, sizeof buf, erro);
    std::fclose(erro);
    res.erro.assign(buf, n);
    return res;
}

// Every accepted form, with the options it gives; nothing is written.
TEST(Opcoes, AceitasDaoAsOpcoes)
{
    struct {
        std::vector<std::string> args;
        bool estudo;
        int escala;
    } casos[] = {
        {{}, false, 1},
        {{"--estudo"}, true, 1},
        {{"--escala", "1"}, false, 1},
        {{"--escala", "4"}, false, 4},
        {{"--escala=3"}, false, 3},
        {{"--escala", "2", "--estudo"}, true, 2},
        {{"--estudo", "--escala=2", "--escala", "3"}, true, 3},   // the last one counts
    };
    for (auto& c : casos) {
        resultado res = analisa(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(res.r, OPCOES_RODA);
        EXPECT_EQ(res.o.estudo, c.estudo);
        EXPECT_EQ(res.o.escala, c.escala);
        EXPECT_EQ(res.erro, "");
    }
}

// The file of sets and the set played at once: the default mode needs the file for a
// set, study mode has its own lesson.
TEST(Opcoes, PosesEConjunto)
{
    struct {
        std::vector<std::string> args;
        const char* poses;
        int conjunto;
    } casos[] = {
        {{"--poses", "aula.txt"}, "aula.txt", 0},
        {{"--poses=a b.txt", "--conjunto", "12"}, "a b.txt", 12},
        {{"--estudo", "--conjunto=8"}, nullptr, 8},
        {{"--conjunto", "99999", "--poses", "x"}, "x", 99999},
    };
    for (auto& c : casos) {
        resultado res = analisa(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        ASSERT_EQ(res.r, OPCOES_RODA) << res.erro;
        EXPECT_EQ(res.poses, c.poses ? c.poses : "");
        EXPECT_EQ(res.o.conjunto, c.conjunto);
    }
}

// Help wins over the other options; a bad argument before it is still an error.
TEST(Opcoes, AjudaEErros)
{
    EXPECT_EQ(analisa({"--ajuda"}).r, OPCOES_AJUDA);
    EXPECT_EQ(analisa({"--estudo", "--help"}).r, OPCOES_AJUDA);

    // Each bad list, and the text its message must contain: the argument itself.
    struct {
        std::vector<std::string> args;
        const char* nomeado;
    } ruins[] = {
        {{"-x"}, "'-x'"},
        {{"estudo"}, "'estudo'"},
        {{"--estudo=1"}, "'--estudo=1'"},
        {{"--escala"}, "--escala"},
        {{"--escala", "0"}, "'0'"},
        {{"--escala", "5"}, "'5'"},
        {{"--escala", "2x"}, "'2x'"},
        {{"--escala", "02"}, "'02'"},
        {{"--escala", ""}, "''"},
        {{"--escala=-1"}, "'-1'"},
        {{"--bad", "--help"}, "'--bad'"},
        {{"--poses"}, "--poses"},
        {{"--poses="}, "--poses"},
        {{"--poses", "a.txt", "--conjunto", "0"}, "'0'"},
        {{"--poses", "a.txt", "--conjunto", "03"}, "'03'"},
        {{"--poses", "a.txt", "--conjunto=+3"}, "'+3'"},
        {{"--poses", "a.txt", "--conjunto", "100000"}, "'100000'"},
        {{"--conjunto", "2"}, "--conjunto precisa de --poses"},
    };
    for (auto& c : ruins) {
        resultado res = analisa(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(res.r, OPCOES_ERRO);
        EXPECT_NE(res.erro.find(c.nomeado), std::string::npos) << res.erro;
        // The usage follows the message.
        EXPECT_NE(res.erro.find("uso: quat"), std::string::npos);
    }
}

}  // namespace
