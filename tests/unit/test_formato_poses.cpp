// Tests of the text of a file of key-pose sets: which texts are read and with what
// message each other one is refused, the numbers read back bit for bit in any locale,
// the orientations' normalisation and the limits, and random damage to good texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "aula/formato_poses.h"
#include "pasta_temporaria.h"
#include "quat/algebra.h"

namespace {

const std::string CAB = "quat-poses 1\n";
// One set with its three poses, as the README shows the format.
const std::string CASO_3 = "conjunto \"Caso 3: três giros diferentes\"\n"
                           "pose  0.0 -2.4 1.2   0.95771 -0.03378 -0.12608 0.25660\n"
                           "pose  0.0  0.0 0.0   0.77617  0.24667  0.18141 0.55108\n"
                           "pose  0.0  2.4 1.2   0.82852  0.08130 -0.34969 0.42958\n";
// A pose that breaks no rule, the identity orientation at the origin, used to bring a set up to
// its three poses when the case is about something else.
const std::string POSE = "pose 0 0 0  1 0 0 0\n";

// Comparing the representation tells -0 from 0, which == on floats takes as equal. The copy
// through memcpy is the defined way to read a float's bytes as an integer; a pointer cast would
// break the aliasing rule.
uint32_t bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The sum is done in double so that the tight tolerances below measure the rounding of the stored
// floats, not that of this calculation. One cast in a product is enough, as the other factor is
// then converted too.
double norma(quat q)
{
    return std::sqrt((double)q.w * q.w + (double)q.x * q.x + (double)q.y * q.y + (double)q.z * q.z);
}

struct caso_texto {
    // Printed when a check fails, to tell which row of the table it was.
    const char* intencao;
    std::string texto;
    std::string erro;  // "" for a text that reads
    // Not looked at when erro is filled in: a refused text is expected to give 0 sets whatever
    // stands here.
    int conjuntos;     // sets read, when it reads
};

// Every fault names the file and the line, and says what is wrong; good texts in the
// forms a person or another system's editor writes them read whole.
TEST(FormatoPoses, TabelaDeTextosBonsERuins)
{
    const std::vector<caso_texto> casos = {
        {"the example", CAB + "# a comment\n" + CASO_3 + "conjunto \"B\"\n" + POSE + POSE + POSE, "", 2},
        {"CR LF, a byte-order mark, tabs, blank lines, a comment after the sets",
         "\xEF\xBB\xBFquat-poses 1\r\n\r\n\t# c\r\nconjunto\t\"A\"\t\r\npose\t1\t2\t3\t1\t0\t0\t0\r\n" + POSE +
             POSE + "# end",
         "", 1},
        {"a leading plus, exponents and the limits themselves",
         CAB + "conjunto \"A\"\npose -1e3 +1000 0.5e-3  +1 -0 0 0\n" + POSE + POSE, "", 1},
        {"just in front of the eye", CAB + "conjunto \"A\"\npose 29.99 0 0 1 0 0 0\n" + POSE + POSE, "", 1},
        {"no line end after the last line", CAB + "conjunto \"A\"\n" + POSE + POSE + "pose 0 0 0 1 0 0 0", "", 1},
        {"a name that is all UTF-8", CAB + "conjunto \"ação, 四元数 😀\"\n" + POSE + POSE + POSE, "", 1},

        {"empty", "", "aula.txt: o arquivo está vazio", 0},
        {"blank lines only", "\n  \r\n\t\n", "aula.txt: o arquivo está vazio", 0},
        {"a header alone", CAB, "aula.txt: o arquivo não tem nenhum conjunto de poses", 0},
        {"a header and comments", CAB + "# nada\n\n", "aula.txt: o arquivo não tem nenhum conjunto de poses", 0},
        {"an unknown version", "quat-poses 3\n" + CASO_3,
         "aula.txt:1: versão '3' do formato, que este programa não conhece: ele lê as versões 1 e 2", 0},
        {"another format", "quat-pose 1\n" + CASO_3, "aula.txt:1: esperava a primeira linha \"quat-poses 1\"", 0},
        {"a header without its version", "quat-poses\n" + CASO_3,
         "aula.txt:1: esperava a primeira linha \"quat-poses 1\"", 0},
        {"a comment before the header", "# c\n" + CAB + CASO_3,
         "aula.txt:1: esperava a primeira linha \"quat-poses 1\"", 0},
        {"a second header", CAB + CASO_3 + CAB,
         "aula.txt:6: esperava uma linha conjunto, pose ou # (comentário), li 'quat-poses'", 0},
        {"six numbers", CAB + CASO_3 + "conjunto \"B\"\npose 0 0 0 1 0 0\n",
         "aula.txt:7: esperava 7 números, li 6", 0},
        {"eight numbers", CAB + "conjunto \"A\"\npose 0 0 0 1 0 0 0 0\n", "aula.txt:3: esperava 7 números, li 8",
         0},
        {"a trailing comment on a pose", CAB + "conjunto \"A\"\npose 0 0 0 1 0 0 0 # x\n",
         "aula.txt:3: esperava 7 números, li 9", 0},
        {"a decimal comma", CAB + "conjunto \"A\"\npose 0 1,5 0 1 0 0 0\n",
         "aula.txt:3: '1,5' não é um número: as casas decimais vão depois de um ponto, não de uma vírgula", 0},
        {"a word", CAB + "conjunto \"A\"\npose 0 0 abc 1 0 0 0\n", "aula.txt:3: 'abc' não é um número", 0},
        {"hexadecimal", CAB + "conjunto \"A\"\npose 0x1 0 0 1 0 0 0\n", "aula.txt:3: '0x1' não é um número", 0},
        {"two signs", CAB + "conjunto \"A\"\npose +-1 0 0 1 0 0 0\n", "aula.txt:3: '+-1' não é um número", 0},
        {"infinity", CAB + "conjunto \"A\"\npose inf 0 0 1 0 0 0\n", "aula.txt:3: 'inf' não é um número finito", 0},
        {"not a number", CAB + "conjunto \"A\"\npose 0 0 0 nan 0 0 0\n",
         "aula.txt:3: 'nan' não é um número finito", 0},
        {"past a float", CAB + "conjunto \"A\"\npose 0 0 0 1e39 0 0 0\n",
         "aula.txt:3: o número '1e39' está fora do alcance de um float", 0},
        {"a coordinate past the limit", CAB + "conjunto \"A\"\npose 0 -1000.5 0 1 0 0 0\n",
         "aula.txt:3: a coordenada y = -1000.5 passa do limite de ±1000", 0},
        {"a pose at the eye", CAB + "conjunto \"A\"\n" + POSE + "pose 30 0 0 1 0 0 0\n",
         "aula.txt:4: a coordenada x = 30 não fica à frente do olho, que está em x = 30", 0},
        {"a pose behind the eye, drawn upside down", CAB + "conjunto \"A\"\npose 60 1 0 1 0 0 0\n",
         "aula.txt:3: a coordenada x = 60 não fica à frente do olho, que está em x = 30", 0},
        {"a zero quaternion", CAB + "conjunto \"A\"\npose 0 0 0 0 0 0 0\n",
         "aula.txt:3: o quatérnio é nulo, não dá uma orientação", 0},
        {"a quaternion 2% long", CAB + "conjunto \"A\"\npose 0 0 0 0 0 1.02 0\n",
         "aula.txt:3: a norma do quatérnio é 1.020000, mais de 1% longe de 1", 0},
        {"two poses, then another set", CAB + "conjunto \"A\"\n" + POSE + POSE + "\nconjunto \"B\"\n",
         "aula.txt:2: o conjunto \"A\" tem 2 poses, precisa de 3", 0},
        {"one pose, then the end", CAB + CASO_3 + "conjunto \"B\"\n" + POSE,
         "aula.txt:6: o conjunto \"B\" tem 1 pose, precisa de 3", 0},
        {"a set without poses", CAB + "conjunto \"A\"\n", "aula.txt:2: o conjunto \"A\" tem 0 poses, precisa de 3",
         0},
        {"four poses", CAB + CASO_3 + POSE,
         "aula.txt:6: o conjunto \"Caso 3: três giros diferentes\" já tem 3 poses", 0},
        {"a pose before any set", CAB + POSE, "aula.txt:2: pose antes de qualquer linha conjunto", 0},
        {"a name without quotes", CAB + "conjunto A\n",
         "aula.txt:2: o nome do conjunto vai entre aspas duplas: conjunto \"nome\"", 0},
        {"a set without a name", CAB + "conjunto\n",
         "aula.txt:2: o nome do conjunto vai entre aspas duplas: conjunto \"nome\"", 0},
        {"a name without its closing quote", CAB + "conjunto \"A\n" + POSE,
         "aula.txt:2: falta a aspa que fecha o nome do conjunto", 0},
        {"text after the closing quote", CAB + "conjunto \"A\" \"B\"\n",
         "aula.txt:2: texto depois da aspa que fecha o nome: '\"B\"'", 0},
        {"an empty name", CAB + "conjunto \"\"\n", "aula.txt:2: o nome do conjunto está vazio", 0},
        {"a tab in the name", CAB + "conjunto \"a\tb\"\n",
         "aula.txt:2: o nome do conjunto tem um caractere de controle", 0},
        {"a Latin-1 name", CAB + "conjunto \"a\xE7\xE3o\"\n", "aula.txt:2: o nome do conjunto não é texto UTF-8",
         0},
        {"an overlong '/'", CAB + "conjunto \"\xC0\xAF\"\n", "aula.txt:2: o nome do conjunto não é texto UTF-8", 0},
        {"a surrogate", CAB + "conjunto \"\xED\xA0\x80\"\n", "aula.txt:2: o nome do conjunto não é texto UTF-8", 0},
        {"a name cut inside a character", CAB + "conjunto \"a\xC3\"\n",
         "aula.txt:2: o nome do conjunto não é texto UTF-8", 0},
        {"an unknown line, quoted in part and without its control characters",
         CAB + "posicao\x1b" + std::string(40, 'x') + " 1\n",
         "aula.txt:2: esperava uma linha conjunto, pose ou # (comentário), li 'posicao?" + std::string(24, 'x') +
             "...'",
         0},
        {"a NUL byte", CAB + std::string("conjunto \"A\0\"\n", 15),
         "aula.txt:2: o nome do conjunto tem um caractere de controle", 0},
    };
    // The checks in the loop are EXPECT, so one wrong row does not hide the results of those after
    // it.
    for (const caso_texto& c : casos) {
        poses_lidas r = le_texto_poses(c.texto, "aula.txt");
        EXPECT_EQ(r.erro, c.erro) << c.intencao;
        // A refused text must hand back no sets at all, even when some were complete before the
        // fault: "six numbers" has the whole of CASO_3 ahead of its bad line.
        EXPECT_EQ((int)r.conjuntos.size(), c.erro.empty() ? c.conjuntos : 0) << c.intencao;
    }
}

// A set's note: version 2 only, one a set, anywhere after its conjunto line, with the
// rules of a name and a length; each fault at its line. A note is written after its
// set's conjunto line, and a file with one under version 2, one without under 1.
TEST(FormatoPoses, Notas)
{
    const std::string CAB2 = "quat-poses 2\n";
    const std::string NOTA = "nota \"Veja a parada: a letra só gira na segunda perna.\"\n";
    // The limit counts characters, not bytes. The accepted row has NOTA_MAXIMA - 1 letters and an
    // é, which takes two bytes in UTF-8, so it is one byte over the limit and still reads. The
    // refusal's text spells out 500, so a change to NOTA_MAXIMA has to be made in these messages
    // as well. The list of known lines in the last row names nota, which the same message under
    // version 1 does not.
    const std::vector<caso_texto> casos = {
        {"a note after the conjunto line", CAB2 + "conjunto \"A\"\n" + NOTA + POSE + POSE + POSE, "", 1},
        {"a note among the poses, CR LF and tabs",
         CAB2 + "conjunto \"A\"\r\n" + POSE + "\tnota\t\"x\"\t\r\n" + POSE + POSE, "", 1},
        {"version 2 without notes", CAB2 + CASO_3, "", 1},
        {"a note at the limit",
         CAB2 + "conjunto \"A\"\nnota \"" + std::string(NOTA_MAXIMA - 1, 'a') + "é\"\n" + POSE + POSE + POSE, "",
         1},
        {"a note in a file of version 1", CAB + "conjunto \"A\"\n" + NOTA + POSE + POSE + POSE,
         "aula.txt:3: uma linha nota precisa da versão 2 do formato: a primeira linha \"quat-poses 2\"", 0},
        {"a note before any set", CAB2 + NOTA, "aula.txt:2: nota antes de qualquer linha conjunto", 0},
        {"two notes", CAB2 + "conjunto \"A\"\n" + NOTA + POSE + NOTA,
         "aula.txt:5: o conjunto \"A\" já tem uma nota", 0},
        {"a note past the limit", CAB2 + "conjunto \"A\"\nnota \"" + std::string(NOTA_MAXIMA + 1, 'a') + "\"\n",
         "aula.txt:3: a nota passa de 500 caracteres", 0},
        {"a note without quotes", CAB2 + "conjunto \"A\"\nnota veja\n",
         "aula.txt:3: a nota vai entre aspas duplas: nota \"texto\"", 0},
        {"a note without its closing quote", CAB2 + "conjunto \"A\"\nnota \"veja\n",
         "aula.txt:3: falta a aspa que fecha a nota", 0},
        {"text after the note", CAB2 + "conjunto \"A\"\nnota \"a\" b\n",
         "aula.txt:3: texto depois da aspa que fecha a nota: 'b'", 0},
        {"an empty note", CAB2 + "conjunto \"A\"\nnota \"\"\n", "aula.txt:3: a nota está vazia", 0},
        {"a control character", CAB2 + "conjunto \"A\"\nnota \"a\x1b\"\n",
         "aula.txt:3: a nota tem um caractere de controle", 0},
        {"Latin-1 bytes", CAB2 + "conjunto \"A\"\nnota \"a\xE7\xE3o\"\n", "aula.txt:3: a nota não é texto UTF-8",
         0},
        {"an unknown line in version 2", CAB2 + "notas \"a\"\n",
         "aula.txt:2: esperava uma linha conjunto, nota, pose ou # (comentário), li 'notas'", 0},
    };
    for (const caso_texto& c : casos) {
        poses_lidas r = le_texto_poses(c.texto, "aula.txt");
        EXPECT_EQ(r.erro, c.erro) << c.intencao;
        EXPECT_EQ((int)r.conjuntos.size(), c.erro.empty() ? c.conjuntos : 0) << c.intencao;
    }
    // Here the note stands between the first and the second pose, to show that it still goes to
    // the set that is open.
    poses_lidas r = le_texto_poses(CAB2 + "conjunto \"A\"\n" + POSE + NOTA + POSE + POSE, "aula.txt");
    // Has to stop the test on failure, since a refused text leaves conjuntos empty and the lines
    // below index its first element.
    ASSERT_EQ(r.erro, "");
    EXPECT_EQ(r.versao, 2);
    EXPECT_EQ(r.conjuntos[0].nota, "Veja a parada: a letra só gira na segunda perna.");

    // Written and read back; a note that could not be read back is refused before.
    conjunto_poses com = r.conjuntos[0], sem = r.conjuntos[0];
    // The pair differs in the note alone, so whatever changes in the written text comes from it.
    sem.nota = "";
    // 13 is the length of the conjunto line with its line end: 8 letters, a space, "A" in quotes
    // and the line end. The note was read after a pose, yet is written straight after that line,
    // so a file read and saved again may have its note moved.
    EXPECT_EQ(texto_conjunto(com).substr(0, 13 + NOTA.size()), "conjunto \"A\"\n" + NOTA);
    // The version written follows from the contents, not from the file the set was read from: this
    // one came from a version 2 text and goes out under version 1.
    EXPECT_EQ(texto_poses({sem}).substr(0, CAB.size()), CAB);
    // A single note is enough to put the whole file under version 2. With the set without a note
    // first, the reading below also shows that the second set's note is not given to its
    // neighbour.
    const std::string os_dois = texto_poses({sem, com});
    EXPECT_EQ(os_dois.substr(0, CAB2.size()), CAB2);
    poses_lidas volta = le_texto_poses(os_dois, "x");
    ASSERT_EQ(volta.erro, "");
    EXPECT_EQ(volta.conjuntos[0].nota, "");
    EXPECT_EQ(volta.conjuntos[1].nota, com.nota);
    // Either character would break the written line: the quote would close the note early, and the
    // line end would cut it in two.
    for (const char* ruim : {"a \" b", "a\nb"}) {
        // A copy, so that com keeps its good note for what follows.
        conjunto_poses c = com;
        c.nota = ruim;
        EXPECT_NE(confere_conjunto(c), "") << ruim;
    }
    // Plain ASCII, so characters and bytes agree here and the length is just one past the limit.
    com.nota = std::string(NOTA_MAXIMA + 1, 'a');
    EXPECT_EQ(confere_conjunto(com), "a nota passa de 500 caracteres");
}

// The numbers land in the fields the readout names: position x y z, then w x y z.
TEST(FormatoPoses, OsCamposNaOrdemDaLeitura)
{
    // The three coordinates differ, so a swap between them shows. The signs of the orientation
    // alternate, so reading it as x y z w, one place off, would turn the sign of every component.
    // Its length is exactly 1, as 4 * 0.25 = 1, and these values are exact in binary, which is why
    // the comparisons below can ask for equality.
    poses_lidas r = le_texto_poses(CAB + "conjunto \"A\"\npose 1 2 3  0.5 -0.5 0.5 -0.5\n" + POSE + POSE, "a");
    ASSERT_EQ(r.erro, "");
    const pose_chave& p = r.conjuntos[0].pose[0];
    EXPECT_EQ(r.conjuntos[0].nome, "A");
    EXPECT_EQ(p.pos.x, 1.0f);
    EXPECT_EQ(p.pos.y, 2.0f);
    EXPECT_EQ(p.pos.z, 3.0f);
    EXPECT_EQ(p.ori.w, 0.5f);
    EXPECT_EQ(p.ori.x, -0.5f);
    EXPECT_EQ(p.ori.y, 0.5f);
    EXPECT_EQ(p.ori.z, -0.5f);
}

// An orientation comes back at unit length, pointing the same way, for any length
// within 1% of 1; past that it is refused, at either side.
TEST(FormatoPoses, NormalizacaoEORegraDe1PorCento)
{
    // The scales lie 0.0001 to either side of the 1% limits, far more than the rounding of a
    // float, so no row depends on how the last bit falls. 1.00001 is for a small error that must
    // still be corrected, and 100 for a quaternion that points the right way but is far too long.
    struct {
        double escala;
        bool lido;
    } casos[] = {{1.0099, true}, {0.9901, true}, {1.00001, true}, {1.0101, false}, {0.9899, false}, {100, false}};
    // Four components of different sizes and mixed signs, so that a swapped, negated or unscaled
    // one shows in the comparisons below.
    const quat q = normalize_quat({0.3f, -0.5f, 0.7f, 0.1f});
    for (const auto& c : casos) {
        // Scaled in double and rounded once to float, which keeps the length as close as it can be
        // to the scale in the table.
        quat e = {(float)(q.w * c.escala), (float)(q.x * c.escala), (float)(q.y * c.escala),
                  (float)(q.z * c.escala)};
        // The same orientation goes into all three poses, so the set is accepted or refused for
        // that reason alone.
        conjunto_poses s{"A", {}};
        for (pose_chave& p : s.pose)
            p = {{0, 0, 0}, e};
        // The quaternion's own text, not the set's, which confere_conjunto would refuse.
        poses_lidas r = le_texto_poses(texto_poses({s}), "a");
        // Stops the test on a mismatch, because the rows that read go on to index the first set.
        // The writer puts out a set that breaks the rules without refusing it, so the refusal seen
        // here is the reader's.
        ASSERT_EQ(r.erro.empty(), c.lido) << c.escala << ": " << r.erro;
        // The check made before saving has to draw the line at the same lengths as the reader.
        EXPECT_EQ(confere_conjunto(s).empty(), c.lido) << c.escala;
        if (!c.lido)
            continue;
        quat l = r.conjuntos[0].pose[0].ori;
        // 2e-7 is less than two steps of a float just above 1, which are about 1.19e-7 each. The
        // scale of 1.00001 would miss it by far if the reader left it as it was.
        EXPECT_NEAR(norma(l), 1, 2e-7) << c.escala;
        // Compared with q, the orientation before scaling, with its sign: the opposite quaternion
        // stands for the same rotation but would fail here.
        EXPECT_NEAR(l.w, q.w, 1e-6) << c.escala;
        EXPECT_NEAR(l.x, q.x, 1e-6) << c.escala;
        EXPECT_NEAR(l.y, q.y, 1e-6) << c.escala;
        EXPECT_NEAR(l.z, q.z, 1e-6) << c.escala;
    }
    // As the readout prints it, four decimals: 1.1e-5 short of unit length, so scaled.
    poses_lidas r = le_texto_poses(CAB + "conjunto \"A\"\npose 0 0 0  0.7071 0.7071 0 0\n" + POSE + POSE, "a");
    ASSERT_EQ(r.erro, "");
    // Four decimals are well inside the 1% rule but outside this tolerance, so the line passes
    // because the components were rescaled.
    EXPECT_NEAR(norma(r.conjuntos[0].pose[0].ori), 1, 2e-7);
    // Both started as the same float and are scaled by the same factor, so they must stay equal to
    // the last bit.
    EXPECT_EQ(r.conjuntos[0].pose[0].ori.w, r.conjuntos[0].pose[0].ori.x);
}

// What the reader refuses the writer's check refuses too, so that no saved set is
// one that cannot be read.
TEST(FormatoPoses, OConferidoDoGravadorEODoLeitor)
{
    // The limits themselves are allowed.
    const conjunto_poses bom{
        "A", {{{0, 0, 0}, {1, 0, 0, 0}}, {{-1000, 1000, 0}, {0, 0, 0, 1}}, {{0, 0, 0}, {1, 0, 0, 0}}}};
    // The second pose has x = -1000 and y = 1000, so both ends of the range count as inside. The
    // positive end is tried on y because an x of 1000 would be behind the eye.
    EXPECT_EQ(confere_conjunto(bom), "");
    // The rows take their other poses from bom, so that a set has one fault and one possible
    // reason.
    struct {
        const char* intencao;
        conjunto_poses c;
        // Has no file or line in front, as the set comes from memory. A faulty pose is named by
        // its place counted from 1: the one at index 2 is "pose 3".
        std::string motivo;
    } casos[] = {
        {"a quote in the name",
         {"a\"b", {bom.pose[0], bom.pose[1], bom.pose[2]}},
         "o nome do conjunto tem uma aspa dupla"},
        {"a line end in the name",
         {"a\nb", {bom.pose[0], bom.pose[1], bom.pose[2]}},
         "o nome do conjunto tem um caractere de controle"},
        {"no name", {"", {bom.pose[0], bom.pose[1], bom.pose[2]}}, "o nome do conjunto está vazio"},
        {"a coordinate past the limit",
         {"A", {bom.pose[0], bom.pose[1], {{0, 0, 1000.1f}, {1, 0, 0, 0}}}},
         "pose 3: a coordenada z = 1000.1 passa do limite de ±1000"},
        {"a pose at the eye",
         {"A", {bom.pose[0], {{30, 0, 0}, {1, 0, 0, 0}}, bom.pose[2]}},
         "pose 2: a coordenada x = 30 não fica à frente do olho, que está em x = 30"},
        {"an infinite coordinate",
         {"A", {{{INFINITY, 0, 0}, {1, 0, 0, 0}}, bom.pose[1], bom.pose[2]}},
         "pose 1: a coordenada x não é um número finito"},
        {"a component not a number",
         {"A", {bom.pose[0], {{0, 0, 0}, {1, 0, NAN, 0}}, bom.pose[2]}},
         "pose 2: o componente y do quatérnio não é um número finito"},
        {"a zero quaternion",
         {"A", {bom.pose[0], {{0, 0, 0}, {0, 0, 0, 0}}, bom.pose[2]}},
         "pose 2: o quatérnio é nulo, não dá uma orientação"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(confere_conjunto(c.c), c.motivo) << c.intencao;
        // Asks for a refusal but not for the same words, since the reader meets the fault in
        // another form: the name a"b ends for it at the inner quote, and what it sees wrong is the
        // text after that quote.
        EXPECT_NE(le_texto_poses(texto_poses({c.c}), "a").erro, "") << c.intencao;
    }
}

// Random sets: positions over the whole range down to subnormal numbers and -0,
// orientations normalised in single precision as the program holds them.
std::vector<conjunto_poses> conjuntos_aleatorios(unsigned semente, int n)
{
    // A fixed seed repeats the same sets from run to run. The generator's sequence is set by the
    // standard but the distributions' results are not, so another standard library may give other
    // sets.
    std::mt19937 g(semente);
    std::uniform_real_distribution<float> faixa(-1000, 1000);
    // A power of ten. 10^-44 is far below the smallest normal float, about 1.2e-38, and so is
    // subnormal; 10^3 is the limit of a coordinate.
    std::uniform_real_distribution<float> expoente(-44, 3);
    std::normal_distribution<float> normal;
    // Names that could upset a careless reader: a colon, characters of several bytes, two spaces
    // in a row that must not be merged, and a # that does not start a comment.
    const char* const nomes[] = {"Caso 1: as duas primeiras iguais", "giro de 90°", "四元数", "a b  c", "#1"};
    std::vector<conjunto_poses> r;
    for (int i = 0; i < n; i++) {
        conjunto_poses c{nomes[i % 5], {}};
        for (pose_chave& p : c.pose) {
            float v[3];
            for (float& x : v) {
                // Four kinds of number in equal shares, because a plain uniform draw would hardly
                // ever give a tiny value, a zero or a whole number. The last kind runs from 0 -
                // 1000 to 2000 - 1000, both limits included.
                switch (g() % 4) {
                case 0: x = faixa(g); break;
                case 1: x = (g() % 2 ? -1.0f : 1.0f) * std::pow(10.0f, expoente(g)); break;
                case 2: x = g() % 2 ? -0.0f : 0.0f; break;
                default: x = (float)(int)(g() % 2001) - 1000; break;
                }
            }
            // In front of the eye, as every pose read must be.
            if (!(v[0] < X_DO_OLHO))
                v[0] = -v[0];
            // An x turned round to get in front of the eye, say 500 to -500, is still within
            // ±1000, so the position keeps both rules.
            p.pos = {v[0], v[1], v[2]};
            // Four normal draws favour no direction, so the orientations are spread evenly. Their
            // lengths are off 1 by float rounding, and the reader must leave that alone: scaling
            // them again could change a last bit and fail the comparison bit for bit.
            p.ori = normalize_quat({normal(g), normal(g), normal(g), normal(g)});
        }
        r.push_back(c);
    }
    return r;
}

// Returns void because the ASSERT macros need it. A failed one leaves this function but not the
// test that called it.
void confere_bit_a_bit(const std::vector<conjunto_poses>& a, const std::vector<conjunto_poses>& b)
{
    // Must come first and stop here, or the loop could index past the end of the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_EQ(a[i].nome, b[i].nome);
        for (int k = 0; k < N_CHAVES; k++) {
            const pose_chave &p = a[i].pose[k], &q = b[i].pose[k];
            // Both arrays follow the order of the numbers on a pose line, so the j in the message
            // is the place in that line: 0 to 2 the position, 3 the w.
            const float u[] = {p.pos.x, p.pos.y, p.pos.z, p.ori.w, p.ori.x, p.ori.y, p.ori.z};
            const float v[] = {q.pos.x, q.pos.y, q.pos.z, q.ori.w, q.ori.x, q.ori.y, q.ori.z};
            // The first difference ends the comparison; with 400 sets a general fault would
            // otherwise print up to 8400 messages.
            for (int j = 0; j < 7; j++)
                ASSERT_EQ(bits(u[j]), bits(v[j]))
                    << "set " << i << " pose " << k << " number " << j << ": " << u[j];
        }
    }
}

// The name of a locale whose decimal separator is a comma, or "" when the system has
// none. Where none is installed but the locale sources are, one is compiled into the
// test's folder and LOCPATH set to it.
std::string locale_com_virgula(const std::string& pasta)
{
    // setlocale gives null for a locale that is not installed. The separator is checked as well,
    // since a name that is accepted does not prove that it writes a comma. The locale found is
    // left set for LC_NUMERIC.
    for (const char* nome : {"pt_BR.UTF-8", "de_DE.UTF-8", "pt_BR.utf8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, nome) && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
            return nome;
    // The slash in the output name makes localedef write to that path instead of the system's
    // archive. The last part of the path has to be the name given to setlocale below, which is
    // looked up as a folder inside LOCPATH.
    std::string cmd = "localedef -i pt_BR -f UTF-8 '" + pasta + "/pt_BR.UTF-8' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0 && setenv("LOCPATH", pasta.c_str(), 1) == 0) {
        if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
            return "pt_BR.UTF-8";
        // The compiled locale could not be used, so the variable is taken back before giving up.
        unsetenv("LOCPATH");
    }
    return "";
}

// Restores what the test changes for the whole process, the locale and LOCPATH, so that tests run
// later are not affected. TearDown runs after a skip or a failed ASSERT too, which lines at the
// end of the test body would not.
class IdaEVolta : public ComPasta {
protected:
    void TearDown() override
    {
        // "C" is the locale a program starts in.
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        // Comes last, when nothing in the process points into the folder any longer.
        ComPasta::TearDown();
    }
};

// Written and read back, every float is the same to the bit; under a locale that writes
// decimals with a comma the text is the very same, and reads back the same.
TEST_F(IdaEVolta, BitABitEmQualquerLocale)
{
    const std::vector<conjunto_poses> c = conjuntos_aleatorios(20260101, 400);
    // Written before the locale is changed, so this is the reference text for the second half.
    const std::string texto = texto_poses(c);
    poses_lidas r = le_texto_poses(texto, "a");
    ASSERT_EQ(r.erro, "");
    confere_bit_a_bit(c, r.conjuntos);

    std::string nome = locale_com_virgula(pasta);
    // The first half, under the starting locale, has been checked by now; the skip gives up only
    // the part with the comma.
    if (nome.empty())
        GTEST_SKIP() << "no locale with a decimal comma is installed, nor can one be compiled";
    // Sets all categories, where the search above set LC_NUMERIC alone, as a program that takes
    // the user's locale would.
    ASSERT_NE(std::setlocale(LC_ALL, nome.c_str()), nullptr) << nome;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << nome;
    // Comparing the whole text would show a decimal comma and also any grouping of thousands.
    EXPECT_EQ(texto_poses(c), texto) << nome;
    // Reads the reference text, not one written under this locale, so a file saved on one system
    // is shown to read on another.
    r = le_texto_poses(texto, "a");
    ASSERT_EQ(r.erro, "") << nome;
    confere_bit_a_bit(c, r.conjuntos);
}

// Random damage to good texts, a few thousand: every one is read or refused with a
// message naming the file, never a crash (run under the sanitizers as well), and one
// that reads holds only what the format allows.
TEST(FormatoPoses, DanoAleatorio)
{
    // The fixed seed lets a failure be repeated. The damage uses the generator's integers
    // directly, with no distribution in between.
    std::mt19937 g(7);
    const std::string base = texto_poses(conjuntos_aleatorios(3, 3));
    // Pieces that mean something to the reader: separators, line ends, signs, keywords, numbers it
    // must refuse, half a UTF-8 character and a byte-order mark away from the start. The NUL is
    // built by count, as a string made from "\0" would be empty.
    const std::string pecas[] = {" ",    "\n",          "\"",       "#",  ",",  ".",
                                 "-",    "+",           "e",        "0",  "9",  "1e39",
                                 "nan",  "pose",        "conjunto", "\r", "\t", std::string(1, '\0'),
                                 "\xC3", "\xEF\xBB\xBF"};
    int lidos = 0;
    for (int i = 0; i < 4000; i++) {
        std::string t = base;
        // One to four changes on a fresh copy: few enough that some texts still read, while
        // several faults can also meet in one.
        int n = 1 + (int)(g() % 4);
        for (int k = 0; k < n; k++) {
            // The end of the text is a possible place, which insertion allows. The kinds of damage
            // that need a byte at pos check for it themselves.
            size_t pos = t.empty() ? 0 : g() % (t.size() + 1);
            switch (g() % 5) {
            case 0:
                // Removes 1 to 8 bytes, or fewer near the end, where erase stops by itself.
                if (pos < t.size())
                    t.erase(pos, 1 + g() % 8);
                break;
            case 1: t.insert(pos, pecas[g() % (sizeof pecas / sizeof pecas[0])]); break;
            case 2:
                if (pos < t.size())
                    t[pos] = (char)(g() % 256);
                break;
            case 3:
                // Flips one bit, which often turns a character into a near one, such as '0' into
                // '1', or breaks a UTF-8 sequence.
                if (pos < t.size())
                    t[pos] ^= (char)(1u << (g() % 8));
                break;
            default:
                // Repeats up to 39 bytes in place, which can double a digit, a field or a line
                // end. substr makes a copy first, so the text is not inserted from itself while it
                // moves.
                if (pos < t.size())
                    t.insert(pos, t.substr(pos, g() % 40));
                break;
            }
        }
        poses_lidas r = le_texto_poses(t, "d.txt");
        if (r.erro.empty()) {
            lidos++;
            ASSERT_FALSE(r.conjuntos.empty()) << t;
            for (const conjunto_poses& c : r.conjuntos) {
                // What the reader accepts must also pass the check made before saving, so that a
                // file that was read can be saved again.
                ASSERT_EQ(confere_conjunto(c), "") << t;
                // A length within TOLERANCIA_UNITARIO of 1 may come back as it was read, so that
                // much is allowed, with 2e-7 more for rounding.
                for (const pose_chave& p : c.pose)
                    ASSERT_LE(std::fabs(norma(p.ori) - 1), TOLERANCIA_UNITARIO + 2e-7) << t;
            }
        } else {
            // rfind with position 0 looks at the start of the string and nowhere else, so this
            // asks whether the message begins with the file's name.
            ASSERT_EQ(r.erro.rfind("d.txt:", 0), 0u) << r.erro;
            ASSERT_TRUE(r.conjuntos.empty()) << r.erro;
        }
    }
    // Damage that misses every significant byte leaves some texts readable.
    EXPECT_GT(lidos, 0);
    // With the check above, makes sure that both branches of the loop were taken; if all the texts
    // read, the damage would have tested no refusal.
    EXPECT_LT(lidos, 4000);
}

}  // namespace
