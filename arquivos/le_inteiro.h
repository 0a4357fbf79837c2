// The whole of a file read at once, up to a size cap, without ever blocking on it: what
// the pose files and the catalogues are read with. It says what went wrong as a kind
// and an errno, for the caller to put in its own words, in the run's language.
#ifndef ARQUIVOS_LE_INTEIRO_H
#define ARQUIVOS_LE_INTEIRO_H

#include <cstddef>
#include <string>

// How a reading ended.
enum class fim_leitura {
    LIDO,       // bytes holds the whole file
    NAO_ABRIU,  // open failed: errno in erro (a missing file, a part of the path not a folder)
    NAO_LEU,    // fstat or read failed: errno in erro
    PASTA,      // a folder
    NAO_COMUM,  // neither a folder nor a regular file: a FIFO, a device, a socket
    GRANDE,     // over the cap before a byte was read: its size in tamanho
    CRESCEU,    // grew past the cap while it was read
};

// What a reading gives.
struct leitura_inteira {
    std::string bytes;  // the file's content when fim is LIDO, else empty
    fim_leitura fim;
    int erro;           // the errno of NAO_ABRIU and NAO_LEU, else 0
    long long tamanho;  // the size fstat gave, once the file was open
};

// The file at caminho, relative to the folder open on pasta (AT_FDCWD for the current
// one, or an absolute path), read whole if it is a regular file of at most maximo bytes.
// It is opened with O_NONBLOCK, so that a FIFO without a writer opens at once (and is
// then refused as NAO_COMUM); a read interrupted by a signal is retried; the file is
// read to its end, up to one byte past the cap, for it may grow after its size was
// taken.
leitura_inteira le_inteiro(int pasta, const std::string& caminho, std::size_t maximo);

#endif
