// A message built whole from one printf format rather than glued from pieces, so that
// its catalogue holds the whole sentence to translate (lingua/traducao.h), and a field
// may be a path of any length.
#ifndef LINGUA_FORMATA_H
#define LINGUA_FORMATA_H

#include <string>

// The text that printf would write for formato and the arguments that follow it.
std::string formata(const char* formato, ...) __attribute__((format(printf, 1, 2)));

#endif
