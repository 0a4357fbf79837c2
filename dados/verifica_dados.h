// The check that a datafile is complete and holds the five objects the program uses,
// made before the file is handed to the library's loader.
#ifndef DADOS_VERIFICA_DADOS_H
#define DADOS_VERIFICA_DADOS_H

#include <allegro.h>

#include "render/tela.h"

// Indexes of the datafile objects, in the order the file holds them.
enum {
    DADO_TITULO = 0,   // title picture, top-left 418x278 used
    DADO_FUNDO = 1,    // background picture, 640x480
    DADO_AJUDA1 = 2,   // help page 1, top-left 418x444 used
    DADO_AJUDA2 = 3,   // help page 2, top-left 418x444 used
    DADO_PALETA = 4,   // the palette, 256 entries
    N_DADOS = 5
};

// The part of a bitmap object that the program shows, the smallest size it may have.
struct parte_usada {
    int largura, altura;
};
// For the bitmap objects DADO_TITULO..DADO_AJUDA2, in that order.
constexpr parte_usada PARTE_USADA[DADO_AJUDA2 + 1] = {
    {TITULO_L, TITULO_A}, {TELA_L, TELA_A}, {AJUDA_L, AJUDA_A}, {AJUDA_L, AJUDA_A}};

// Most bytes the objects of a datafile may claim: the lengths of all property strings
// and of all objects' contents (of a compressed object, the larger of its stored and
// unpacked lengths). The program's own file claims 0.8 MB, and a 640x480 picture takes
// 1.2 MB at the largest depth; the loader allocates whatever is claimed, so a claim of
// 2 GB took 19 s and 2.1 GB of memory before the window opened. 64 MiB is 80 times the
// program's file.
constexpr long LIMITE_BYTES_DADOS = 64L * 1024 * 1024;
// Most objects and properties together: the program's file has 10, and the loader
// allocates each one on its own.
constexpr long LIMITE_ENTRADAS_DADOS = 4096;

// True when caminho names a regular file that is a complete datafile within the limits
// above, whose objects 0-3 are 8-bit bitmaps at least as large as the part of each that
// is used, whose object 4 is a palette, and whose further objects are all of kinds the
// library's loader reads without failing.
bool verifica_dados(const char* caminho);

// True when a loaded datafile holds those same five objects (a second look, after loading).
bool dados_utilizaveis(const DATAFILE* dados);

#endif
