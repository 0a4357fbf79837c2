// The command line: what each argument list asks for, and what a bad one writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/inicio/opcoes.h"

namespace {

struct resultado {
    resultado_opcoes r;
    opcoes o;           // its strings point into the arguments (analisa_em)
    std::string poses;  // the file of --poses, "" for none: a copy that outlives them
    std::string erro;
};

// The parse of args, which the options' strings point into: args must outlive them.
resultado analisa_em(std::vector<std::string>& args)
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
    std::rewind(erro);
    char buf[4096];
    size_t n = std::fread(buf, 1, sizeof buf, erro);
    std::fclose(erro);
    res.erro.assign(buf, n);
    return res;
}

// The same for arguments that go with the call: the options' strings are then left null.
resultado analisa(std::vector<std::string> args)
{
    resultado res = analisa_em(args);
    res.o.poses = res.o.exporta = nullptr;
    return res;
}

// A bad argument list, and the text its message must contain: the argument itself.
struct ruim {
    std::vector<std::string> args;
    const char* nomeado;
};

// Each list is refused with a message naming what is wrong, and the usage follows it.
template <size_t N>
void confere_ruins(const ruim (&ruins)[N])
{
    for (const ruim& c : ruins) {
        resultado res = analisa(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(res.r, OPCOES_ERRO);
        EXPECT_NE(res.erro.find(c.nomeado), std::string::npos) << res.erro;
        EXPECT_NE(res.erro.find("uso: quat"), std::string::npos);
    }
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
        {{"--estudo", "--escala=2", "--escala", "3"}, true, 3},  // the last one counts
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
// set, study mode has its own lesson; the comparison letter at the start.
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
    EXPECT_EQ(analisa({"--estudo", "--comparar", "slerp"}).o.comparar, interp::METODO_SLERP);
    EXPECT_EQ(analisa({"--estudo", "--comparar", "euler"}).o.comparar, interp::METODO_EULER);
    EXPECT_EQ(analisa({"--estudo", "--comparar", "nenhum"}).o.comparar, interp::METODO_NENHUM);
    EXPECT_EQ(analisa({"--estudo"}).o.comparar, interp::METODO_NENHUM);
    for (auto& c : casos) {
        resultado res = analisa(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        ASSERT_EQ(res.r, OPCOES_RODA) << res.erro;
        EXPECT_EQ(res.poses, c.poses ? c.poses : "");
        EXPECT_EQ(res.o.conjunto, c.conjunto);
    }
}

// Every option with a value takes it both as the next argument and after '=', with the
// same result: the value may itself start with '-' or hold '='.
TEST(Opcoes, ValorDepoisDoIgual)
{
    struct {
        std::vector<std::string> separado, junto;
    } casos[] = {
        {{"--escala", "3"}, {"--escala=3"}},
        {{"--poses", "a=b.txt"}, {"--poses=a=b.txt"}},
        {{"--poses", "-p.txt"}, {"--poses=-p.txt"}},
        {{"--estudo", "--conjunto", "7"}, {"--estudo", "--conjunto=7"}},
        {{"--estudo", "--comparar", "slerp"}, {"--estudo", "--comparar=slerp"}},
        {{"--estudo", "--comparar", "squad"}, {"--estudo", "--comparar=squad"}},
        {{"--lingua", "en"}, {"--lingua=en"}},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.gif"},
         {"--poses=p", "--conjunto=1", "--exporta=x.gif"}},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "d/x=1.csv"},
         {"--poses", "p", "--conjunto=1", "--exporta=d/x=1.csv"}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.junto));
        resultado a = analisa_em(c.separado), b = analisa_em(c.junto);
        ASSERT_EQ(a.r, OPCOES_RODA) << a.erro;
        ASSERT_EQ(b.r, OPCOES_RODA) << b.erro;
        EXPECT_EQ(b.erro, "");
        EXPECT_EQ(std::make_tuple(a.o.estudo, a.o.escala, a.o.conjunto, a.o.formato, a.o.comparar),
                  std::make_tuple(b.o.estudo, b.o.escala, b.o.conjunto, b.o.formato, b.o.comparar));
        EXPECT_EQ(a.poses, b.poses);
        EXPECT_STREQ(a.o.lingua, b.o.lingua);
        EXPECT_EQ(std::string(a.o.exporta ? a.o.exporta : "-"), std::string(b.o.exporta ? b.o.exporta : "-"));
    }
    std::vector<std::string> args = {"--poses=p.txt", "--conjunto=2", "--exporta=x.gif"};
    resultado res = analisa_em(args);
    EXPECT_STREQ(res.o.exporta, "x.gif");
    EXPECT_EQ(res.o.formato, SAIDA_GIF);
    EXPECT_EQ(analisa({"--estudo", "--comparar=slerp"}).o.comparar, interp::METODO_SLERP);
}

// An option is its whole name, typed in its place: no beginning of a name, no "--" that
// ends the options, and the first bad argument in the order typed is the one named.
TEST(Opcoes, NomesInteirosNaOrdem)
{
    const ruim ruins[] = {
        {{"--est"}, "'--est'"},
        {{"--esc", "2"}, "'--esc'"},
        {{"--escala2"}, "'--escala2'"},
        {{"--hel"}, "'--hel'"},
        {{"--ajuda=1"}, "'--ajuda=1'"},
        {{"--"}, "'--'"},
        {{"--estudo", "--", "--escala", "2"}, "'--'"},
        {{"-"}, "'-'"},
        {{"-xy"}, "'-xy'"},
        {{"estudo", "--escala", "9"}, "'estudo'"},
        {{"--escala", "9", "estudo"}, "'9'"},
        {{"--poses=", "--help"}, "--poses"},
    };
    confere_ruins(ruins);
    // A value that looks like an option is still the value.
    EXPECT_NE(analisa({"--escala", "--estudo"}).erro.find("escala inválida: '--estudo'"), std::string::npos);
}

// The language read first: the last valid --lingua, in either form, by the same reading
// as the other options (a value is never taken for an option); "" for an invalid one.
TEST(Opcoes, LinguaDaLinha)
{
    struct {
        std::vector<std::string> args;
        const char* lingua;
    } casos[] = {
        {{}, "pt"},
        {{"--lingua", "en"}, "en"},
        {{"--lingua=en", "--x"}, "en"},
        {{"--x", "--lingua=en", "--escala", "9"}, "en"},
        {{"--lingua", "en", "--lingua", "auto"}, "auto"},
        {{"--lingua", "en", "--lingua=e n"}, ""},
        {{"--poses", "--lingua", "en"}, "pt"},
        {{"--lin", "en"}, "pt"},
        {{"--ajuda", "--lingua", "en"}, "en"},
        {{"--lingua"}, "pt"},
    };
    for (auto& c : casos) {
        std::vector<char*> argv;
        static char nome[] = "quat";
        argv.push_back(nome);
        for (std::string& a : c.args)
            argv.push_back(a.data());
        EXPECT_EQ(lingua_da_linha((int)argv.size(), argv.data()), c.lingua) << testing::PrintToString(c.args);
    }
}

// Help wins over the other options; a bad argument before it is still an error.
TEST(Opcoes, AjudaEErros)
{
    EXPECT_EQ(analisa({"--ajuda"}).r, OPCOES_AJUDA);
    EXPECT_EQ(analisa({"--estudo", "--help"}).r, OPCOES_AJUDA);

    // Each bad list, and the text its message must contain: the argument itself.
    const ruim ruins[] = {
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
        {{"--comparar", "slerp"}, "--comparar precisa de --estudo"},
        {{"--estudo", "--comparar"}, "--comparar"},
    };
    confere_ruins(ruins);
}

// --comparar takes each method's name in both languages and any case; a name it does
// not know is said in one line, and the next says how to see the usage, which is not
// written.
TEST(Opcoes, NomesDosMetodos)
{
    const struct {
        const char* nome;
        interp::metodo_comparacao m;
    } bons[] = {{"none", interp::METODO_NENHUM}, {"Nenhum", interp::METODO_NENHUM},
                {"Slerp", interp::METODO_SLERP}, {"NLERP", interp::METODO_NLERP},
                {"squad", interp::METODO_SQUAD}, {"Euler", interp::METODO_EULER}};
    for (const auto& c : bons) {
        resultado res = analisa({"--estudo", std::string("--comparar=") + c.nome});
        EXPECT_EQ(res.r, OPCOES_RODA) << c.nome << res.erro;
        EXPECT_EQ(res.o.comparar, c.m) << c.nome;
    }
    for (const char* nome : {"bezier", "", "slerp2", "nada"}) {
        resultado res = analisa({"--estudo", "--comparar", nome});
        EXPECT_EQ(res.r, OPCOES_ERRO) << nome;
        EXPECT_EQ(res.erro, std::string("quat: método desconhecido: '") + nome +
                                "' (use slerp, nlerp, squad, euler ou nenhum)\nPara ver o uso: quat --ajuda\n");
    }
}

}  // namespace

namespace {

// The export's options: each format by its extension, the three options in any order;
// an unknown extension, a bad set number, or --exporta without the other two is a bad
// command line naming what is wrong.
TEST(Opcoes, Exporta)
{
    std::vector<std::string> args = {"--estudo", "--exporta", "d/x.gif", "--poses", "p.txt", "--conjunto", "12"};
    resultado ok = analisa_em(args);
    EXPECT_EQ(ok.r, OPCOES_RODA);
    EXPECT_STREQ(ok.o.poses, "p.txt");
    EXPECT_STREQ(ok.o.exporta, "d/x.gif");
    EXPECT_EQ(ok.o.conjunto, 12);
    EXPECT_EQ(ok.o.formato, SAIDA_GIF);
    EXPECT_TRUE(ok.o.estudo);
    EXPECT_EQ(analisa({"--poses", "p", "--conjunto", "1", "--exporta", "x.png"}).o.formato, SAIDA_PNG);
    EXPECT_EQ(analisa({"--poses", "p", "--conjunto", "1", "--exporta", "x.csv"}).o.formato, SAIDA_CSV);
    EXPECT_EQ(analisa({}).o.formato, SAIDA_NENHUMA);

    const ruim ruins[] = {
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.jpg"}, "'x.jpg'"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x"}, "'x'"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "pasta.gif/x"}, "'pasta.gif/x'"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", ".gif"},
         "falta o nome do arquivo antes da extensão em '.gif'"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "d/.csv"}, "falta o nome do arquivo antes da extensão"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "d/.txt"}, "extensão desconhecida em 'd/.txt'"},
        {{"--poses", "p", "--conjunto", "0", "--exporta", "x.gif"}, "'0'"},
        {{"--poses", "p", "--conjunto", "1a", "--exporta", "x.gif"}, "'1a'"},
        {{"--poses", "p", "--exporta", "x.gif"}, "falta --conjunto"},
        {{"--conjunto", "1", "--exporta", "x.gif"}, "falta --poses"},
        {{"--poses", "p", "--conjunto", "1", "--exporta"}, "--exporta"},
        {{"--area"}, "--area precisa de --exporta"},
        {{"--estudo", "--grafico"}, "--grafico precisa de --exporta"},
        {{"--estudo", "--poses", "p", "--vista-quat"}, "--vista-quat precisa de --exporta"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.png", "--grafico"}, "--grafico precisa de --estudo"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.gif", "--vista-quat"},
         "--vista-quat precisa de --estudo"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.gif", "--area=1"}, "'--area=1'"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.gif", "--vista"}, "'--vista'"},
        {{"--poses", "p", "--conjunto", "1", "--exporta", "x.gif", "--escala", "5"}, "'5'"},
    };
    confere_ruins(ruins);

    // The pictures' options of an export: none by default, each on its own.
    const struct {
        std::vector<std::string> extra;
        bool area, grafico, vista_quat;
        int escala;
    } casos[] = {
        {{}, false, false, false, 1},
        {{"--area"}, true, false, false, 1},
        {{"--escala", "3", "--area"}, true, false, false, 3},
        {{"--estudo", "--grafico"}, false, true, false, 1},
        {{"--vista-quat", "--estudo", "--escala=2"}, false, false, true, 2},
        {{"--estudo", "--grafico", "--vista-quat", "--area"}, true, true, true, 1},
    };
    for (const auto& c : casos) {
        std::vector<std::string> a = {"--poses", "p", "--conjunto", "1", "--exporta", "x.csv"};
        a.insert(a.end(), c.extra.begin(), c.extra.end());
        resultado res = analisa(a);
        SCOPED_TRACE(testing::PrintToString(a));
        ASSERT_EQ(res.r, OPCOES_RODA) << res.erro;
        EXPECT_EQ(std::make_tuple(res.o.area, res.o.grafico, res.o.vista_quat, res.o.escala),
                  std::make_tuple(c.area, c.grafico, c.vista_quat, c.escala));
    }
}

}  // namespace
