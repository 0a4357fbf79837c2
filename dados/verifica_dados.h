// The check that a datafile is complete and holds the five objects the program uses,
// made before the file is handed to the library's loader.
#ifndef DADOS_VERIFICA_DADOS_H
#define DADOS_VERIFICA_DADOS_H

#include <allegro.h>

#include <string>

#include "render/medidas.h"

// Indexes of the datafile objects, in the order the file holds them.
enum {
    DADO_TITULO = 0,  // title picture, top-left 418x278 used
    DADO_FUNDO = 1,   // background picture, 640x480
    DADO_AJUDA1 = 2,  // help page 1, top-left 418x444 used
    DADO_AJUDA2 = 3,  // help page 2, top-left 418x444 used
    DADO_PALETA = 4,  // the palette, 256 entries
    N_DADOS = 5
};

// The part of a bitmap object that the program shows, the smallest size it may have.
struct parte_usada {
    int largura, altura;
};
// For the bitmap objects DADO_TITULO..DADO_AJUDA2, in that order.
constexpr parte_usada PARTE_USADA[DADO_AJUDA2 + 1] = {
    {TITULO_L, TITULO_A}, {TELA_L, TELA_A}, {AJUDA_L, AJUDA_A}, {AJUDA_L, AJUDA_A}};

// Most bytes that loading a datafile may take, counted before the loader runs: for each
// property its string, for each object the largest of its stored bytes, its unpacked
// bytes and what the loader allocates for it (a bitmap of 15 to 32 bits per pixel takes
// its pixels at 2 or 4 bytes each, then once more at 1 byte when the loader converts it
// to the 8 bits of the program's screen), and for every entry CUSTO_ENTRADA_DADOS.
// The program's own file counts 0.80 MB and its five pictures have fixed sizes, so a
// real datafile of this program stays near that; 2 MiB is 2.6 times as much. The
// slowest contents to load are pixels of 15 or 16 bits, which the loader converts at
// about 0.4 us a pixel: with 4 MiB a 16-bit picture beside the five objects took the
// start to the title from 0.05 s to 0.50 s (median of 5, one run 0.97 s), with 64 MiB
// 17-20 s. At 2 MiB the slowest files accepted, measured from the start to the title
// (median of 5 starts, slowest start): a 16-bit picture of 1024x416, the most that
// fits, 0.21 s (0.23 s), the same compressed on its own 0.23 s (0.39 s) and in a file
// compressed whole 0.24 s (0.38 s); at 24 or 32 bits, 0.15-0.17 s; the 4,091 objects of
// the limit of entries, 0.07 s (0.10 s).
constexpr long LIMITE_BYTES_DADOS = 2L * 1024 * 1024;
// What the loader keeps for each entry beside its contents: its slot in the list of
// objects or of properties and the allocator's own bytes (measured: 64 for an empty
// object, 72 on average with a name), doubled for the copy a list makes as it grows.
constexpr long CUSTO_ENTRADA_DADOS = 128;
// Most entries, objects and properties together: the program's file has 10 (five
// objects, each with its name), and the loader allocates each one on its own. So the
// limit counts properties with the objects: a file whose objects all have names holds
// at most 2,048 objects; with only the five standard ones named, 4,091 objects are
// accepted and 4,092 refused.
constexpr long LIMITE_ENTRADAS_DADOS = 4096;

// True when caminho names a regular file that is a complete datafile within the limits
// above, whose objects 0-3 are 8-bit bitmaps at least as large as the part of each that
// is used, whose object 4 is a palette, and whose further objects are all of kinds the
// library's loader reads without failing.
bool verifica_dados(const char* caminho);

// The file of a path of any length opened for reading, when it is a regular file (and
// not a FIFO, a device or a folder, which are never opened for reading); -1 otherwise.
int abre_dados(const char* caminho);

// The same for the file of that name in the folder open on pasta.
int abre_dados_em(int pasta, const char* nome);

// The name by which the library reads the file open on fd, /proc/self/fd/N: the same
// file whatever becomes of its path, and a name without '#', which the library would
// read as a reference to an object inside another datafile. "" without /proc. In the
// browser, where that name opens nothing, the path of the file.
std::string nome_do_aberto(int fd);

// verifica_dados for the file that the library reads by that name.
bool verifica_dados_por_nome(const std::string& nome);

// True when a loaded datafile holds those same five objects (a second look, after loading).
bool dados_utilizaveis(const DATAFILE* dados);

#endif
