// A message built whole from one printf format rather than glued from pieces, so that
// its catalogue holds the whole sentence to translate (lingua/traducao.h), and a field
// may be a path of any length; and the program's one way to say a line on standard error.
#ifndef LINGUA_FORMATA_H
#define LINGUA_FORMATA_H

#include <string>

// The text that printf would write for formato and the arguments that follow it.
std::string formata(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// A line of the program on standard error: "quat: O_QUE".
void diz_erro(const std::string& o_que);

#endif
