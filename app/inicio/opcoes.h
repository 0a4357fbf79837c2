// The command line: the options, their one table, their parsing, and the texts made from
// that table (the usage and its lines, the manual page's synopsis).
//
// quat [--estudo] [--escala N] [--poses ARQUIVO] [--conjunto N] [--comparar METODO]
// [--paleta NOME] [--lingua L]; quat [--estudo] [--escala N] [--comparar METODO]
// [--paleta NOME] [--lingua L] [--area] [--grafico] [--vista-quat] --poses ARQUIVO
// --conjunto N --exporta SAIDA renders a set's playback into files without a display;
// --ajuda or --help prints the usage. Every option with a value takes it as the next
// argument or after '=' (--escala 2, --escala=2). Parsed before the graphics library
// starts, so that asking for help or mistyping an option needs no display and opens no
// window.
#ifndef APP_INICIO_OPCOES_H
#define APP_INICIO_OPCOES_H

#include <cstdio>
#include <string>

#include "app/estudo/cores_estudo.h"
#include "interp/metodos.h"

// Largest window scale: 4 x 640 x 480 = 2560 x 1920, the size of today's largest screens.
constexpr int ESCALA_MAXIMA = 4;

// What an export writes, told by the output's extension.
enum formato_saida {
    SAIDA_NENHUMA,  // no export: the program runs on the display
    SAIDA_GIF,      // .gif: one animated GIF of the frames
    SAIDA_PNG,      // .png: one PNG per frame, NAME-000.png onwards
    SAIDA_CSV       // .csv: one row of numbers per frame
};

// What the command line asks for.
struct opcoes {
    bool estudo;            // study mode: the readout, the trail, the common method, playback control
    int escala;             // the window is escala times 640x480, each pixel a square; 1 to ESCALA_MAXIMA
    const char* poses;      // the file of key-pose sets the editor's keys 1-9 play; null for none
    int conjunto;           // the set, from 1, played straight after the title or exported; 0 for none
    const char* exporta;    // --exporta: the output's path; null when not given
    formato_saida formato;  // from the output's extension; SAIDA_NENHUMA without --exporta
    interp::metodo_comparacao comparar;  // --comparar: study mode's comparison letter at the start
    const char* lingua;                  // --lingua: "pt" (the default), "auto", or a language's code
    bool area;                           // --area: the export's pictures are the work area alone
    bool grafico;                        // --grafico: the export writes the speed plot's still too
    bool vista_quat;                     // --vista-quat: the export writes the quaternion view's still too
    paleta_estudo paleta;                // --paleta: study mode's colours, normal unless asked
};

// Largest set number the command line takes: a file of 1 MiB holds fewer sets.
constexpr int CONJUNTO_MAXIMO = 99999;

// What the parse leaves the program to do.
enum resultado_opcoes {
    OPCOES_RODA,   // run with the options parsed
    OPCOES_AJUDA,  // the usage was asked for: print it on standard output, end with 0
    OPCOES_ERRO    // a bad argument: the message is written, end with OPCOES_STATUS_ERRO
};

// The exit status of a bad command line, apart from the 1 of a failure at start-up.
constexpr int OPCOES_STATUS_ERRO = 2;

// Parses argv[1..argc-1] into *o (the defaults first: no study mode, scale 1, no file
// of sets, no set, no export), in the order typed: the first bad argument is the one
// reported. On a bad argument writes to erro a line naming it, then the usage (for an
// unknown method, the line that says how to see the usage in its place): an unknown
// extension of --exporta, --exporta without --poses and --conjunto, and --area,
// --grafico or --vista-quat without --exporta (the last two without --estudo as well)
// are bad arguments too. An option is only ever its whole name: "--est" is no --estudo.
resultado_opcoes le_opcoes(int argc, char** argv, opcoes* o, std::FILE* erro);

// The value of the last --lingua of the command line, read by the same table as
// le_opcoes, "pt" without one; "" when it is not valid (app/inicio/lingua_pedida.h),
// which le_opcoes then reports. Read before the other options, so that their messages
// and the usage are in that language; every other argument, good or bad, is passed over.
std::string lingua_da_linha(int argc, char** argv);

// Writes the usage text (--help): the usage lines, then each option of the table.
void escreve_uso(std::FILE* saida);

// Writes the manual page's synopsis in groff, one form of the command a line as the
// usage lines give them, and the form that asks for the usage: the text that the
// build puts in place of @SINOPSE@ in pacote/quat.6.in and quat.pt.6.in.
void escreve_sinopse(std::FILE* saida);

#endif
