// The command line's parsing and its usage text.
#include "app/plataforma/opcoes.h"

#include <cstring>

namespace {

const char USO[] =
    "uso: quat [--estudo] [--escala N]\n"
    "\n"
    "Animação com quatérnios: posicione a letra E em três poses-chave e veja o\n"
    "movimento que passa por elas.\n"
    "\n"
    "  --estudo     modo de estudo: os números do movimento, o rastro, o método\n"
    "               comum ao lado e o controle da reprodução (F4 na ajuda)\n"
    "  --escala N   janela N vezes maior (N de 1 a %d; 1 é o normal)\n"
    "  --ajuda, --help\n"
    "               mostra este texto e termina\n"
    "\n"
    "Status de saída: 0 ao sair (Esc no editor ou o botão de fechar da janela),\n"
    "1 se os dados ou o modo gráfico falharem,\n"
    "2 se a linha de comando estiver errada.\n";

// The scale from its text: one digit from 1 to ESCALA_MAXIMA and nothing else, so that
// "2x", "02" or " 2" are refused rather than read as something the user did not type.
bool le_escala(const char* texto, int* escala)
{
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
    std::fprintf(erro, formato, arg, ESCALA_MAXIMA);
    std::fprintf(erro, "\n\n");
    escreve_uso(erro);
    return OPCOES_ERRO;
}

}  // namespace

void escreve_uso(std::FILE* saida)
{
    std::fprintf(saida, USO, ESCALA_MAXIMA);
}

resultado_opcoes le_opcoes(int argc, char** argv, opcoes* o, std::FILE* erro)
{
    *o = {false, 1};
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--ajuda") == 0 || std::strcmp(arg, "--help") == 0)
            return OPCOES_AJUDA;
        if (std::strcmp(arg, "--estudo") == 0) {
            o->estudo = true;
        } else if (std::strcmp(arg, "--escala") == 0) {
            if (i + 1 >= argc)
                return erro_de(erro, "falta o valor de %s (de 1 a %d)", arg);
            if (!le_escala(argv[++i], &o->escala))
                return erro_de(erro, "escala inválida: '%s' (use de 1 a %d)", argv[i]);
        } else if (std::strncmp(arg, "--escala=", 9) == 0) {
            if (!le_escala(arg + 9, &o->escala))
                return erro_de(erro, "escala inválida: '%s' (use de 1 a %d)", arg + 9);
        } else {
            return erro_de(erro, "opção desconhecida: '%s'", arg);
        }
    }
    return OPCOES_RODA;
}
