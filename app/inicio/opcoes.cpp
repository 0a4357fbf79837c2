// The command line's one table of options, its parsing through getopt_long, and the
// usage and synopsis made from the table.
#include "app/inicio/opcoes.h"

#include <getopt.h>

#include <cstring>
#include <vector>

#include "app/inicio/lingua_pedida.h"
#include "lingua/traducao.h"

namespace {

// The forms of the command that the usage and the synopsis show, in their order.
enum forma {
    FORMA_JANELA,   // the program on the display
    FORMA_EXPORTA,  // the export
    FORMA_AJUDA,    // the usage asked for: the synopsis only, as --help prints it
    N_FORMAS
};

// Each option's getopt_long value, past every character a short option could be.
enum id_opcao {
    OP_ESTUDO = 256,
    OP_ESCALA,
    OP_POSES,
    OP_CONJUNTO,
    OP_COMPARAR,
    OP_PALETA,
    OP_EXPORTA,
    OP_LINGUA,
    OP_AJUDA,
    OP_HELP,
    OP_AREA,
    OP_GRAFICO,
    OP_VISTA_QUAT
};

// One option of the command line.
struct opcao_linha {
    const char* nome;  // its name after "--"
    id_opcao id;
    // The name of its value in the usage and the synopsis, marked for the catalogues;
    // null for an option that takes none.
    const char* valor;
    // What the synopsis lists in place of valor, its choices between '|'; null: valor.
    const char* escolhas;
    // Its place in each form, by forma: ' ' absent, 'o' optional, 'r' required, 'a'
    // one of the alternatives that the form requires.
    char formas[N_FORMAS + 1];
    // The line said when the value is missing: a format of the option's name and
    // ESCALA_MAXIMA; null for an option that takes none.
    const char* falta;
    // Its lines of the usage, a format of ESCALA_MAXIMA; null for the second name of an
    // option, which the first one's lines name.
    const char* ajuda;
};

// The options, in the order the usage lists them.
const opcao_linha OPCOES[] = {
    {"estudo", OP_ESTUDO, nullptr, nullptr, "oo ", nullptr,
     /* xgettext:c-format */
     N_MENSAGEM("  --estudo     modo de estudo: os números do movimento, o rastro, o método\n"
                "               comum ao lado e o controle da reprodução (F4 na ajuda)\n")},
    {"escala", OP_ESCALA, N_MENSAGEM("N"), nullptr, "oo ", N_MENSAGEM("falta o valor de %s (de 1 a %d)"),
     N_MENSAGEM("  --escala N   janela N vezes maior (N de 1 a %d; 1 é o normal); com\n"
                "               --exporta, cada pixel das imagens vira N x N\n")},
    {"poses", OP_POSES, N_MENSAGEM("ARQUIVO"), nullptr, "or ", N_MENSAGEM("falta o arquivo de %s"),
     /* xgettext:c-format */
     N_MENSAGEM("  --poses ARQUIVO\n"
                "               conjuntos de poses-chave: no editor, as teclas 1 a 9 tocam\n"
                "               um deles, PgUp e PgDn passam de um a outro; P no fim do\n"
                "               movimento (modo de estudo) grava o conjunto nele\n")},
    {"conjunto", OP_CONJUNTO, N_MENSAGEM("N"), nullptr, "or ", N_MENSAGEM("falta o número de %s"),
     /* xgettext:c-format */
     N_MENSAGEM("  --conjunto N toca o conjunto N logo depois do título (com --poses, ou\n"
                "               com --estudo, da lição que vem com o programa)\n")},
    {"comparar", OP_COMPARAR, N_MENSAGEM("METODO"), nullptr, "oo ",
     N_MENSAGEM("falta o método de %s (slerp, nlerp, squad, euler ou nenhum)"),
     /* xgettext:c-format */
     N_MENSAGEM("  --comparar METODO\n"
                "               no modo de estudo, a letra de outro método ao lado desde o\n"
                "               início: slerp, nlerp, squad, euler ou nenhum (C passa de um\n"
                "               a outro)\n")},
    {"paleta", OP_PALETA, N_MENSAGEM("NOME"), "normal|daltonico", "oo ",
     N_MENSAGEM("falta a paleta de %s (normal ou daltonico)"),
     /* xgettext:c-format */
     N_MENSAGEM("  --paleta NOME\n"
                "               as cores do modo de estudo: normal, ou daltonico, que se\n"
                "               distinguem com qualquer deficiência comum de cores\n")},
    {"exporta", OP_EXPORTA, N_MENSAGEM("SAIDA"), nullptr, " r ", N_MENSAGEM("falta a saída de %s"),
     /* xgettext:c-format */
     N_MENSAGEM("  --exporta SAIDA\n"
                "               sem abrir janela, grava a reprodução do conjunto N do\n"
                "               arquivo de poses (com --estudo sem --poses, da lição que\n"
                "               vem com o programa): SAIDA.gif um GIF animado, SAIDA.png\n"
                "               um PNG por quadro (SAIDA-000.png em diante), SAIDA.csv os\n"
                "               números de cada quadro\n")},
    {"area", OP_AREA, nullptr, nullptr, " o ", nullptr,
     /* xgettext:c-format */
     N_MENSAGEM("  --area       com --exporta, as imagens só da área de trabalho, sem as\n"
                "               faixas das teclas, a leitura e a barra\n")},
    {"grafico", OP_GRAFICO, nullptr, nullptr, " o ", nullptr,
     /* xgettext:c-format */
     N_MENSAGEM("  --grafico    com --estudo e --exporta, grava também o gráfico das\n"
                "               velocidades no fim do movimento, SAIDA-grafico.png\n")},
    {"vista-quat", OP_VISTA_QUAT, nullptr, nullptr, " o ", nullptr,
     /* xgettext:c-format */
     N_MENSAGEM("  --vista-quat com --estudo e --exporta, grava também a vista dos\n"
                "               quatérnios no fim do movimento, SAIDA-vista-quat.png\n")},
    {"lingua", OP_LINGUA, N_MENSAGEM("L"), "pt|en|auto", "ooo", N_MENSAGEM("falta a língua de %s (pt, en ou auto)"),
     /* xgettext:c-format */
     N_MENSAGEM("  --lingua L   a língua dos textos: pt (o normal), en, ou auto, a da área\n"
                "               de trabalho (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), em\n"
                "               português onde não há textos nela\n")},
    {"ajuda", OP_AJUDA, nullptr, nullptr, "  a", nullptr,
     /* xgettext:c-format */
     N_MENSAGEM("  --ajuda, --help\n"
                "               mostra este texto e termina\n")},
    {"help", OP_HELP, nullptr, nullptr, "  a", nullptr, nullptr},
};

// Columns of the terminal the usage is laid out for.
constexpr size_t COLUNAS_USO = 80;

const opcao_linha* opcao_de(int id)
{
    for (const opcao_linha& o : OPCOES)
        if (o.id == id)
            return &o;
    return nullptr;
}

// The scale from its text: one digit from 1 to ESCALA_MAXIMA and nothing else, so that
// "2x", "02" or " 2" are refused rather than read as something the user did not type.
bool le_escala(const char* texto, int* escala)
{
    if (std::strlen(texto) != 1 || texto[0] < '1' || texto[0] > '0' + ESCALA_MAXIMA)
        return false;
    *escala = texto[0] - '0';
    return true;
}

// The set number from its text: digits only, from 1 to CONJUNTO_MAXIMO, so that "+3",
// "3x" or "03" (read as octal by some tools) are refused.
bool le_conjunto(const char* texto, int* conjunto)
{
    size_t n = std::strlen(texto);
    if (n == 0 || n > 5 || texto[0] == '0')
        return false;
    int v = 0;
    for (size_t i = 0; i < n; i++) {
        if (texto[i] < '0' || texto[i] > '9')
            return false;
        v = v * 10 + (texto[i] - '0');
    }
    *conjunto = v;
    return v <= CONJUNTO_MAXIMO;
}

// A line naming the bad argument, then the usage. The formats take the argument, then
// ESCALA_MAXIMA where they name the range.
resultado_opcoes erro_de(std::FILE* erro, const char* formato, const char* arg)
{
    std::fprintf(erro, "quat: ");
    std::fprintf(erro, formato, arg, ESCALA_MAXIMA);
    std::fprintf(erro, "\n\n");
    escreve_uso(erro);
    return OPCOES_ERRO;
}

// A value that the message's own list of choices corrects: the line, then the line
// that says how to see the usage, not the usage's forty lines.
resultado_opcoes erro_curto(std::FILE* erro, const char* formato, const char* arg)
{
    std::fprintf(erro, "quat: ");
    std::fprintf(erro, formato, arg);
    std::fprintf(erro, "\n%s\n", tr_mensagem("Para ver o uso: quat --ajuda"));
    return OPCOES_ERRO;
}

// The format of an output by its extension, SAIDA_NENHUMA for any other.
formato_saida formato_de(const char* caminho)
{
    const char* ponto = std::strrchr(caminho, '.');
    const char* barra = std::strrchr(caminho, '/');
    if (!ponto || (barra && ponto < barra) || ponto == caminho || ponto[-1] == '/')
        return SAIDA_NENHUMA;
    if (std::strcmp(ponto, ".gif") == 0)
        return SAIDA_GIF;
    if (std::strcmp(ponto, ".png") == 0)
        return SAIDA_PNG;
    if (std::strcmp(ponto, ".csv") == 0)
        return SAIDA_CSV;
    return SAIDA_NENHUMA;
}

// The output's name is an extension alone (".csv", "pasta/.gif"): a name is missing
// before it, not another extension.
bool so_a_extensao(const char* caminho)
{
    const char* barra = std::strrchr(caminho, '/');
    const char* nome = barra ? barra + 1 : caminho;
    return std::strcmp(nome, ".gif") == 0 || std::strcmp(nome, ".png") == 0 || std::strcmp(nome, ".csv") == 0;
}

// One argument of the command line as getopt_long reads it from the table.
struct argumento {
    enum {
        OPCAO,
        FALTA_VALOR,
        DESCONHECIDO,
        FIM
    } tipo;
    const opcao_linha* o;  // the option, for OPCAO and FALTA_VALOR
    const char* valor;     // its value, for OPCAO; null for an option that takes none
    const char* texto;     // the argument as typed, for DESCONHECIDO and FALTA_VALOR
};

// The reader of argv by the table, one argument a call, in the order typed (getopt's
// "-" mode: nothing moved, a word that is no option handed back in its place), with no
// message of getopt's own (opterr 0, ':' for a missing value).
class leitor {
public:
    leitor(int argc, char** argv) : argc_(argc), argv_(argv)
    {
        for (const opcao_linha& o : OPCOES)
            longas_.push_back({o.nome, o.valor ? required_argument : no_argument, nullptr, o.id});
        longas_.push_back({nullptr, 0, nullptr, 0});
        opterr = 0;
        optind = 0;  // getopt's state made afresh, for a parse after another
    }

    argumento proximo()
    {
        const int i = optind > 0 ? optind : 1;
        if (i >= argc_)
            return {argumento::FIM, nullptr, nullptr, nullptr};
        // "--", which getopt takes for the end of the options, is no option here.
        if (std::strcmp(argv_[i], "--") == 0) {
            optind = i + 1;
            return {argumento::DESCONHECIDO, nullptr, nullptr, argv_[i]};
        }
        const int c = getopt_long(argc_, argv_, "-:", longas_.data(), nullptr);
        if (c == -1)
            return {argumento::FIM, nullptr, nullptr, nullptr};
        const opcao_linha* o = opcao_de(c == ':' ? optopt : c);
        if (!o || !nome_inteiro(argv_[i], o->nome))
            return {argumento::DESCONHECIDO, nullptr, nullptr, argv_[i]};
        if (c == ':')
            return {argumento::FALTA_VALOR, o, nullptr, argv_[i]};
        return {argumento::OPCAO, o, o->valor ? optarg : nullptr, argv_[i]};
    }

private:
    // arg names the option `nome` whole, "--nome" or "--nome=...": getopt_long would take
    // any unambiguous beginning of it.
    static bool nome_inteiro(const char* arg, const char* nome)
    {
        const size_t n = std::strlen(nome);
        return std::strncmp(arg, "--", 2) == 0 && std::strncmp(arg + 2, nome, n) == 0 &&
               (arg[2 + n] == '\0' || arg[2 + n] == '=');
    }

    int argc_;
    char** argv_;
    std::vector<option> longas_;
};

// The characters of a UTF-8 text, for its width on a terminal.
size_t largura(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The pieces of form f in the order shown: its optional options, then the ones it
// requires, the alternatives together where the first of them stands.
std::vector<std::vector<const opcao_linha*>> pecas_da_forma(forma f)
{
    std::vector<std::vector<const opcao_linha*>> opcionais, exigidas;
    std::vector<const opcao_linha*> alternativas;
    for (const opcao_linha& o : OPCOES) {
        if (o.formas[f] == 'o')
            opcionais.push_back({&o});
        else if (o.formas[f] == 'r')
            exigidas.push_back({&o});
        else if (o.formas[f] == 'a') {
            if (alternativas.empty())
                exigidas.push_back({});
            alternativas.push_back(&o);
        }
    }
    for (auto& p : exigidas)
        if (p.empty())
            p = alternativas;
    opcionais.insert(opcionais.end(), exigidas.begin(), exigidas.end());
    return opcionais;
}

// One piece of a usage line: "[--nome VALOR]", "--nome VALOR", "--ajuda | --help".
std::string peca_de_uso(const std::vector<const opcao_linha*>& peca, char lugar)
{
    std::string s;
    for (const opcao_linha* o : peca) {
        if (!s.empty())
            s += " | ";
        s += std::string("--") + o->nome;
        if (o->valor)
            s += std::string(" ") + tr_mensagem(o->valor);
    }
    return lugar == 'o' ? "[" + s + "]" : s;
}

// An option's name in groff, each '-' escaped.
std::string em_groff(const char* texto)
{
    std::string s;
    for (const char* c = texto; *c; c++)
        s += *c == '-' ? std::string("\\-") : std::string(1, *c);
    return s;
}

// One piece of the synopsis in groff: the names in bold, a value's name in italics.
std::string peca_de_sinopse(const std::vector<const opcao_linha*>& peca, char lugar)
{
    if (peca.size() > 1) {
        std::string s = ".BR";
        for (size_t i = 0; i < peca.size(); i++)
            s += (i ? " \" | \" " : " ") + em_groff((std::string("--") + peca[i]->nome).c_str());
        return s + "\n";
    }
    const opcao_linha* o = peca[0];
    const std::string nome = em_groff((std::string("--") + o->nome).c_str());
    if (lugar != 'o')
        return o->valor ? ".BI " + nome + " \" " + tr_mensagem(o->valor) + "\"\n" : ".B " + nome + "\n";
    if (!o->valor)
        return ".RB [ " + nome + " ]\n";
    if (!o->escolhas)
        return ".RB [ " + nome + "\n.IR " + tr_mensagem(o->valor) + " ]\n";
    std::string escolhas;
    for (const char* c = o->escolhas; *c; c++)
        escolhas += *c == '|' ? std::string(" | ") : std::string(1, *c);
    return ".RB [ " + nome + "\\ " + escolhas + " ]\n";
}

}  // namespace

std::string lingua_da_linha(int argc, char** argv)
{
    std::string lingua = "pt";
    leitor l(argc, argv);
    for (argumento a = l.proximo(); a.tipo != argumento::FIM; a = l.proximo())
        if (a.tipo == argumento::OPCAO && a.o->id == OP_LINGUA)
            lingua = lingua_valida(a.valor) ? a.valor : "";
    return lingua;
}

void escreve_uso(std::FILE* saida)
{
    // The forms' lines, each piece moved to the next line, under the first piece, where
    // it would pass the terminal's last column.
    const std::string comeco = std::string(tr_mensagem("uso:")) + " quat";
    const std::string margem(largura(tr_mensagem("uso:")), ' ');
    for (forma f : {FORMA_JANELA, FORMA_EXPORTA}) {
        std::string linha = f == FORMA_JANELA ? comeco : margem + " quat";
        const std::string recuo(largura(comeco) + 1, ' ');
        bool primeira = true;
        for (const auto& peca : pecas_da_forma(f)) {
            const std::string p = peca_de_uso(peca, peca[0]->formas[f]);
            if (!primeira && largura(linha) + 1 + largura(p) > COLUNAS_USO) {
                std::fprintf(saida, "%s\n", linha.c_str());
                linha = recuo + p;
            } else {
                linha += " " + p;
            }
            primeira = false;
        }
        std::fprintf(saida, "%s\n", linha.c_str());
    }
    std::fputs(tr_mensagem("\n"
                           "Animação com quatérnios: posicione a letra E em três poses-chave e veja o\n"
                           "movimento que passa por elas.\n"
                           "\n"),
               saida);
    for (const opcao_linha& o : OPCOES)
        if (o.ajuda)
            std::fprintf(saida, tr_mensagem(o.ajuda), ESCALA_MAXIMA);
    std::fputs(tr_mensagem("\n"
                           "Status de saída: 0 ao sair (Esc no editor ou o botão de fechar da janela)\n"
                           "ou ao fim da exportação,\n"
                           "1 se os dados, o modo gráfico ou a gravação falharem,\n"
                           "2 se a linha de comando ou o arquivo de poses estiverem errados.\n"),
               saida);
}

void escreve_sinopse(std::FILE* saida)
{
    for (forma f : {FORMA_JANELA, FORMA_EXPORTA, FORMA_AJUDA}) {
        if (f != FORMA_JANELA)
            std::fputs(".br\n", saida);
        std::fputs(".B quat\n", saida);
        for (const auto& peca : pecas_da_forma(f))
            std::fputs(peca_de_sinopse(peca, peca[0]->formas[f]).c_str(), saida);
    }
}

resultado_opcoes le_opcoes(int argc, char** argv, opcoes* o, std::FILE* erro)
{
    *o = {false, 1,     nullptr, 0,     nullptr,      SAIDA_NENHUMA, interp::METODO_NENHUM,
          "pt",  false, false,   false, PALETA_NORMAL};
    leitor l(argc, argv);
    for (argumento a = l.proximo(); a.tipo != argumento::FIM; a = l.proximo()) {
        if (a.tipo == argumento::DESCONHECIDO)
            return erro_de(erro, tr_mensagem("opção desconhecida: '%s'"), a.texto);
        if (a.tipo == argumento::FALTA_VALOR)
            return erro_de(erro, tr_mensagem(a.o->falta), a.texto);
        const char* v = a.valor;
        switch (a.o->id) {
        case OP_AJUDA:
        case OP_HELP: return OPCOES_AJUDA;
        case OP_ESTUDO: o->estudo = true; break;
        case OP_ESCALA:
            if (!le_escala(v, &o->escala))
                return erro_de(erro, tr_mensagem("escala inválida: '%s' (use de 1 a %d)"), v);
            break;
        case OP_POSES:
            // An empty name is no file: said as a missing one.
            if (v[0] == '\0')
                return erro_de(erro, tr_mensagem(a.o->falta), "--poses");
            o->poses = v;
            break;
        case OP_CONJUNTO:
            if (!le_conjunto(v, &o->conjunto))
                return erro_de(erro, tr_mensagem("conjunto inválido: '%s' (use um número a partir de 1)"), v);
            break;
        case OP_COMPARAR:
            // The letter study mode compares with: one of the common methods, or none.
            if (!interp::metodo_do_nome(v, &o->comparar))
                return erro_curto(
                    erro, tr_mensagem("método desconhecido: '%s' (use slerp, nlerp, squad, euler ou nenhum)"), v);
            break;
        case OP_AREA: o->area = true; break;
        case OP_GRAFICO: o->grafico = true; break;
        case OP_VISTA_QUAT: o->vista_quat = true; break;
        case OP_PALETA:
            if (!paleta_do_nome(v, &o->paleta))
                return erro_de(erro, tr_mensagem("paleta desconhecida: '%s' (use normal ou daltonico)"), v);
            break;
        case OP_LINGUA:
            if (!lingua_valida(v))
                return erro_de(erro, tr_mensagem("língua inválida: '%s' (use pt, en ou auto)"), v);
            o->lingua = v;
            break;
        case OP_EXPORTA:
            o->exporta = v;
            o->formato = formato_de(o->exporta);
            if (o->formato == SAIDA_NENHUMA && so_a_extensao(o->exporta))
                return erro_de(erro, tr_mensagem("falta o nome do arquivo antes da extensão em '%s'"), o->exporta);
            if (o->formato == SAIDA_NENHUMA)
                return erro_de(erro, tr_mensagem("extensão desconhecida em '%s' (use .gif, .png ou .csv)"),
                               o->exporta);
            break;
        }
    }
    // An export renders one set of a file; without a file the default mode has no sets,
    // and study mode has the ready-made lesson's, as on the screen.
    if (o->exporta && !o->poses && !o->estudo)
        return erro_de(erro, tr_mensagem("%s: falta --poses ARQUIVO, ou --estudo"), "--exporta");
    if (o->exporta && !o->conjunto)
        return erro_de(erro, tr_mensagem("%s: falta --conjunto N"), "--exporta");
    // The stills and the work area alone are pictures of an export, the stills of study
    // mode's plot and view.
    const struct {
        bool dada;
        const char* nome;
        bool de_estudo;
    } so_exportadas[] = {
        {o->area, "--area", false}, {o->grafico, "--grafico", true}, {o->vista_quat, "--vista-quat", true}};
    for (const auto& x : so_exportadas) {
        if (x.dada && !o->exporta)
            return erro_de(erro, tr_mensagem("%s precisa de --exporta"), x.nome);
        if (x.dada && x.de_estudo && !o->estudo)
            return erro_de(erro, tr_mensagem("%s precisa de --estudo"), x.nome);
    }
    if (o->comparar != interp::METODO_NENHUM && !o->estudo)
        return erro_de(erro, tr_mensagem("%s precisa de --estudo"), "--comparar");
    if (o->paleta != PALETA_NORMAL && !o->estudo)
        return erro_de(erro, tr_mensagem("%s precisa de --estudo"), "--paleta");
    if (o->conjunto > 0 && !o->poses && !o->estudo)
        return erro_de(erro, tr_mensagem("%s precisa de --poses ARQUIVO, ou de --estudo"), "--conjunto");
    return OPCOES_RODA;
}
