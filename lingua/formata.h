// A message built whole from one printf format, so that a translation can put its
// fields in the order its own language needs (lingua/traducao.h) and a field may be
// a path of any length.
#ifndef LINGUA_FORMATA_H
#define LINGUA_FORMATA_H

#include <string>

// The text that printf would write for formato and the arguments that follow it.
std::string formata(const char* formato, ...) __attribute__((format(printf, 1, 2)));

#endif
