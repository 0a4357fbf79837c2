// The check that a datafile is complete and holds the five objects the program uses,
// made before the file is handed to the library's loader.
#ifndef APP_VERIFICA_DADOS_H
#define APP_VERIFICA_DADOS_H

#include <allegro.h>

// Indexes of the datafile objects, in the order the file holds them.
enum {
    DADO_TITULO = 0,   // title picture, top-left 418x278 used
    DADO_FUNDO = 1,    // background picture, 640x480
    DADO_AJUDA1 = 2,   // help page 1, top-left 418x444 used
    DADO_AJUDA2 = 3,   // help page 2, top-left 418x444 used
    DADO_PALETA = 4,   // the palette, 256 entries
    N_DADOS = 5
};

// Smallest width and height of bitmap object i (0..3) that the program can use.
int largura_minima(int i);
int altura_minima(int i);

// True when the file at caminho is a complete datafile whose objects 0-3 are 8-bit
// bitmaps at least as large as the part of each that is used and whose object 4 is a
// palette, so that the library's loader can read it without failing.
bool verifica_dados(const char* caminho);

// True when a loaded datafile holds those same five objects (a second look, after loading).
bool dados_utilizaveis(const DATAFILE* dados);

#endif
