// The command line's parsing and its usage text.
#include "app/inicio/opcoes.h"

#include <cstring>

#include "app/inicio/lingua_pedida.h"
#include "lingua/traducao.h"

namespace {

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

// What argv[*i] gives of the option `nome`.
struct valor_opcao {
    bool e_ela;        // argv[*i] is the option
    const char* v;     // its value; null when the next argument is missing
};

// The option `nome` at argv[*i] with its value: "nome VALUE", the value the next
// argument (and *i moved onto it), or, where igual, "nome=VALUE".
valor_opcao opcao(const char* nome, bool igual, int argc, char** argv, int* i)
{
    const char* arg = argv[*i];
    const size_t n = std::strlen(nome);
    if (std::strcmp(arg, nome) == 0)
        return {true, *i + 1 < argc ? argv[++*i] : nullptr};
    if (igual && std::strncmp(arg, nome, n) == 0 && arg[n] == '=')
        return {true, arg + n + 1};
    return {false, nullptr};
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

}  // namespace

std::string lingua_da_linha(int argc, char** argv)
{
    std::string lingua = "pt";
    for (int i = 1; i < argc; i++) {
        const valor_opcao v = opcao("--lingua", true, argc, argv, &i);
        if (v.e_ela && v.v)
            lingua = lingua_valida(v.v) ? v.v : "";
    }
    return lingua;
}

void escreve_uso(std::FILE* saida)
{
    std::fprintf(saida, tr_mensagem(
        "uso: quat [--estudo] [--escala N] [--poses ARQUIVO] [--conjunto N] [--lingua L]\n"
        "     quat [--estudo] [--lingua L] --poses ARQUIVO --conjunto N --exporta SAIDA\n"
        "\n"
        "Animação com quatérnios: posicione a letra E em três poses-chave e veja o\n"
        "movimento que passa por elas.\n"
        "\n"
        "  --estudo     modo de estudo: os números do movimento, o rastro, o método\n"
        "               comum ao lado e o controle da reprodução (F4 na ajuda)\n"
        "  --escala N   janela N vezes maior (N de 1 a %d; 1 é o normal)\n"
        "  --poses ARQUIVO\n"
        "               conjuntos de poses-chave: no editor, as teclas 1 a 9 tocam\n"
        "               um deles, PgUp e PgDn passam de um a outro; P no fim do\n"
        "               movimento (modo de estudo) grava o conjunto nele\n"
        "  --conjunto N toca o conjunto N logo depois do título (com --poses, ou\n"
        "               com --estudo, da lição que vem com o programa)\n"
        "  --comparar METODO\n"
        "               no modo de estudo, a letra de outro método ao lado desde o\n"
        "               início: slerp, nlerp, squad, euler ou nenhum (C passa de um\n"
        "               a outro)\n"
        "  --exporta SAIDA\n"
        "               sem abrir janela, grava a reprodução do conjunto N do\n"
        "               arquivo de poses: SAIDA.gif um GIF animado, SAIDA.png um\n"
        "               PNG por quadro (SAIDA-000.png em diante), SAIDA.csv os\n"
        "               números de cada quadro\n"
        "  --lingua L   a língua dos textos: pt (o normal), en, ou auto, a da área\n"
        "               de trabalho (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), em\n"
        "               português onde não há textos nela\n"
        "  --ajuda, --help\n"
        "               mostra este texto e termina\n"
        "\n"
        "Status de saída: 0 ao sair (Esc no editor ou o botão de fechar da janela)\n"
        "ou ao fim da exportação,\n"
        "1 se os dados, o modo gráfico ou a gravação falharem,\n"
        "2 se a linha de comando ou o arquivo de poses estiverem errados.\n"),
                 ESCALA_MAXIMA);
}

resultado_opcoes le_opcoes(int argc, char** argv, opcoes* o, std::FILE* erro)
{
    *o = {false, 1, nullptr, 0, nullptr, SAIDA_NENHUMA, interp::METODO_NENHUM, "pt"};
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--ajuda") == 0 || std::strcmp(arg, "--help") == 0)
            return OPCOES_AJUDA;
        valor_opcao v;
        if (std::strcmp(arg, "--estudo") == 0) {
            o->estudo = true;
        } else if ((v = opcao("--escala", true, argc, argv, &i)).e_ela) {
            if (!v.v)
                return erro_de(erro, tr_mensagem("falta o valor de %s (de 1 a %d)"), arg);
            if (!le_escala(v.v, &o->escala))
                return erro_de(erro, tr_mensagem("escala inválida: '%s' (use de 1 a %d)"), v.v);
        } else if ((v = opcao("--poses", true, argc, argv, &i)).e_ela) {
            if (!v.v || v.v[0] == '\0')
                return erro_de(erro, tr_mensagem("falta o arquivo de %s"), "--poses");
            o->poses = v.v;
        } else if ((v = opcao("--conjunto", true, argc, argv, &i)).e_ela) {
            if (!v.v)
                return erro_de(erro, tr_mensagem("falta o número de %s"), arg);
            if (!le_conjunto(v.v, &o->conjunto))
                return erro_de(erro, tr_mensagem("conjunto inválido: '%s' (use um número a partir de 1)"), v.v);
        } else if ((v = opcao("--comparar", false, argc, argv, &i)).e_ela) {
            // The letter study mode compares with: one of the common methods, or none.
            if (!v.v)
                return erro_de(erro, tr_mensagem("falta o método de %s (slerp, nlerp, squad, euler ou nenhum)"), arg);
            if (!interp::metodo_do_nome(v.v, &o->comparar))
                return erro_de(erro, tr_mensagem("método desconhecido: '%s' (use slerp, nlerp, squad, euler ou nenhum)"),
                               v.v);
        } else if ((v = opcao("--lingua", true, argc, argv, &i)).e_ela) {
            if (!v.v)
                return erro_de(erro, tr_mensagem("falta a língua de %s (pt, en ou auto)"), arg);
            if (!lingua_valida(v.v))
                return erro_de(erro, tr_mensagem("língua inválida: '%s' (use pt, en ou auto)"), v.v);
            o->lingua = v.v;
        } else if ((v = opcao("--exporta", false, argc, argv, &i)).e_ela) {
            if (!v.v)
                return erro_de(erro, tr_mensagem("falta a saída de %s"), arg);
            o->exporta = v.v;
            o->formato = formato_de(o->exporta);
            if (o->formato == SAIDA_NENHUMA)
                return erro_de(erro, tr_mensagem("extensão desconhecida em '%s' (use .gif, .png ou .csv)"), o->exporta);
        } else {
            return erro_de(erro, tr_mensagem("opção desconhecida: '%s'"), arg);
        }
    }
    // An export renders one set of a file; without a file the default mode has no sets.
    if (o->exporta && !o->poses)
        return erro_de(erro, tr_mensagem("%s: falta --poses ARQUIVO"), "--exporta");
    if (o->exporta && !o->conjunto)
        return erro_de(erro, tr_mensagem("%s: falta --conjunto N"), "--exporta");
    if (o->comparar != interp::METODO_NENHUM && !o->estudo)
        return erro_de(erro, tr_mensagem("%s precisa de --estudo"), "--comparar");
    if (o->conjunto > 0 && !o->poses && !o->estudo)
        return erro_de(erro, tr_mensagem("%s precisa de --poses ARQUIVO, ou de --estudo"), "--conjunto");
    return OPCOES_RODA;
}
