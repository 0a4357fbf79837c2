// An output file written under a temporary name in its own folder and renamed into
// place only once it is whole: a failed export leaves no half-written file, and an
// output that exists is replaced in one step.
#ifndef APP_EXPORTA_SAIDA_TEMPORARIA_H
#define APP_EXPORTA_SAIDA_TEMPORARIA_H

#include <cstdio>
#include <string>

struct saida_temporaria {
    std::string destino;      // the path the file ends up at
    std::string temporario;   // where it is written meanwhile, in the same folder
    std::FILE* f;             // open for writing until fecha_saida; null once closed
};

// Creates the temporary file beside destino, with the permissions a new file of the
// user gets (0666 less the umask); false with errno set when the folder cannot be
// written.
bool abre_saida(const std::string& destino, saida_temporaria* s);

// Closes the file once its bytes are on the disk; false with errno set on a failure.
bool fecha_saida(saida_temporaria* s);

// Renames the closed temporary file to its destination; false with errno set.
bool publica_saida(saida_temporaria* s);

// Closes the file if still open and removes the temporary one.
void descarta_saida(saida_temporaria* s);

#endif
