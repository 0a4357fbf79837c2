// The command line's parsing and its usage text.
#include "app/plataforma/opcoes.h"

#include <cstdlib>
#include <cstring>

namespace {

// Turns the command line into an opcoes record and a verdict: run, show help, or error. One pass
// over argv checks each value as it is read, and a last check then requires the export options to
// come together. The first bad argument ends the parsing with a message and the usage on the
// caller's stream; a help request returns without printing, leaving that to the caller.
const char USO[] =
    "uso: quat [--estudo] [--escala N]\n"
    "     quat [--estudo] --poses ARQUIVO --conjunto N --exporta SAIDA\n"
    "\n"
    "Animação com quatérnios: posicione a letra E em três poses-chave e veja o\n"
    "movimento que passa por elas.\n"
    "\n"
    "  --estudo     modo de estudo: os números do movimento, o rastro, o método\n"
    "               comum ao lado e o controle da reprodução (F4 na ajuda)\n"
    "  --escala N   janela N vezes maior (N de 1 a %d; 1 é o normal)\n"
    "  --poses ARQUIVO --conjunto N --exporta SAIDA\n"
    "               sem abrir janela, grava a reprodução do conjunto N (de 1 em\n"
    "               diante) do arquivo de poses: SAIDA.gif um GIF animado,\n"
    "               SAIDA.png um PNG por quadro (SAIDA-000.png em diante),\n"
    "               SAIDA.csv os números de cada quadro\n"
    "  --ajuda, --help\n"
    "               mostra este texto e termina\n"
    "\n"
    "Status de saída: 0 ao sair (Esc no editor ou o botão de fechar da janela)\n"
    "ou ao fim da exportação,\n"
    "1 se os dados, o modo gráfico ou a gravação falharem,\n"
    "2 se a linha de comando estiver errada.\n";

// The scale from its text: one digit from 1 to ESCALA_MAXIMA and nothing else, so that
// "2x", "02" or " 2" are refused rather than read as something the user did not type.
bool le_escala(const char* texto, int* escala)
{
    // The length test also refuses empty text. Comparing a single character works only while
    // ESCALA_MAXIMA is at most 9.
    if (std::strlen(texto) != 1 || texto[0] < '1' || texto[0] > '0' + ESCALA_MAXIMA)
        return false;
    *escala = texto[0] - '0';
    return true;
}

// A line naming the bad argument, then the usage. The formats take the argument, then
// ESCALA_MAXIMA where they name the range.
resultado_opcoes erro_de(std::FILE* erro, const char* formato, const char* arg)
{
    std::fprintf(erro, "quat: ");
    // A format with no %d leaves ESCALA_MAXIMA unread, which fprintf allows.
    std::fprintf(erro, formato, arg, ESCALA_MAXIMA);
    std::fprintf(erro, "\n\n");
    escreve_uso(erro);
    return OPCOES_ERRO;
}

// The set's number: decimal digits only, from 1, at most 9 of them.
bool le_conjunto(const char* texto, int* n)
{
    const size_t tam = std::strlen(texto);
    // Nine digits keep atoi within a 32-bit int (999999999 at most). Refusing a leading zero keeps
    // 0 free to mean that no set was given.
    if (tam == 0 || tam > 9 || texto[0] == '0' || std::strspn(texto, "0123456789") != tam)
        return false;
    *n = std::atoi(texto);
    return true;
}

// The format of an output by its extension, SAIDA_NENHUMA for any other.
formato_saida formato_de(const char* caminho)
{
    const char* ponto = std::strrchr(caminho, '.');
    const char* barra = std::strrchr(caminho, '/');
    // A dot before the last slash belongs to a folder, as in "a.d/b", and a bare ".gif" or
    // "a/.gif" has no name before its extension. Testing ponto == caminho first keeps ponto[-1]
    // inside the string.
    if (!ponto || (barra && ponto < barra) || ponto == caminho || ponto[-1] == '/')
        return SAIDA_NENHUMA;
    // The comparison is case-sensitive: ".GIF" is refused.
    if (std::strcmp(ponto, ".gif") == 0)
        return SAIDA_GIF;
    if (std::strcmp(ponto, ".png") == 0)
        return SAIDA_PNG;
    if (std::strcmp(ponto, ".csv") == 0)
        return SAIDA_CSV;
    return SAIDA_NENHUMA;
}

// The export's options together: each needs the other two.
resultado_opcoes confere_exporta(const opcoes* o, std::FILE* erro)
{
    if (!o->exporta && !o->poses && !o->conjunto)
        return OPCOES_RODA;
    // With both other options present, the message names --poses.
    if (!o->exporta)
        return erro_de(erro, "%s: falta --exporta SAIDA", o->poses ? "--poses" : "--conjunto");
    if (!o->poses)
        return erro_de(erro, "%s: falta --poses ARQUIVO", "--exporta");
    if (!o->conjunto)
        return erro_de(erro, "%s: falta --conjunto N", "--exporta");
    return OPCOES_RODA;
}

}  // namespace

void escreve_uso(std::FILE* saida)
{
    // USO is itself the format, so a literal percent sign added to it must be doubled.
    std::fprintf(saida, USO, ESCALA_MAXIMA);
}

// On an error or a help request, o may hold only the options read so far. A repeated option keeps
// its last value.
resultado_opcoes le_opcoes(int argc, char** argv, opcoes* o, std::FILE* erro)
{
    *o = {false, 1, nullptr, 0, nullptr, SAIDA_NENHUMA};
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        // Arguments after the help option are never examined, but an error before it wins.
        if (std::strcmp(arg, "--ajuda") == 0 || std::strcmp(arg, "--help") == 0)
            return OPCOES_AJUDA;
        if (std::strcmp(arg, "--estudo") == 0) {
            o->estudo = true;
        } else if (std::strcmp(arg, "--escala") == 0) {
            if (i + 1 >= argc)
                return erro_de(erro, "falta o valor de %s (de 1 a %d)", arg);
            // The increment consumes the value, so argv[i] in the message is already the value,
            // not the option.
            if (!le_escala(argv[++i], &o->escala))
                return erro_de(erro, "escala inválida: '%s' (use de 1 a %d)", argv[i]);
        } else if (std::strncmp(arg, "--escala=", 9) == 0) {
            // 9 is the length of "--escala=": "--escala=3" passes "3", and "--escala=" passes an
            // empty text, which is refused.
            if (!le_escala(arg + 9, &o->escala))
                return erro_de(erro, "escala inválida: '%s' (use de 1 a %d)", arg + 9);
        } else if (std::strcmp(arg, "--poses") == 0 || std::strcmp(arg, "--exporta") == 0 ||
                   std::strcmp(arg, "--conjunto") == 0) {
            if (i + 1 >= argc)
                return erro_de(erro, "falta o valor de %s", arg);
            // Whatever follows is taken as the value, even another option's name.
            const char* valor = argv[++i];
            // The letter after the dashes tells the three names apart: p, c, or e in the last
            // branch.
            if (arg[2] == 'p') {
                o->poses = valor;
            } else if (arg[2] == 'c') {
                if (!le_conjunto(valor, &o->conjunto))
                    return erro_de(erro, "conjunto inválido: '%s' (use um número de 1 em diante)", valor);
            } else {
                o->formato = formato_de(valor);
                if (o->formato == SAIDA_NENHUMA)
                    return erro_de(erro, "extensão desconhecida em '%s' (use .gif, .png ou .csv)", valor);
                o->exporta = valor;
            }
        } else {
            return erro_de(erro, "opção desconhecida: '%s'", arg);
        }
    }
    // Checked after the loop, so the three options may come in any order.
    return confere_exporta(o, erro);
}
