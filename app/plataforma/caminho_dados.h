// Where the program's datafile is: beside the executable's real path.
#ifndef APP_PLATAFORMA_CAMINHO_DADOS_H
#define APP_PLATAFORMA_CAMINHO_DADOS_H

#include <string>

// "quat.dat" beside the executable's real path, so that a start through PATH or through
// a symlink in another folder still finds it, at any length of that path; the library's
// own guess at the executable, then argv0, only when the system does not tell the path.
std::string caminho_dos_dados(const char* argv0);

#endif
