// Paths of any length: the system refuses a path of PATH_MAX (4,096) bytes or more in
// one call, so such a path is followed one folder at a time.
#ifndef DADOS_CAMINHO_LONGO_H
#define DADOS_CAMINHO_LONGO_H

#include <string>

// Opens the folder that holds the last component of caminho (absolute, or relative to
// the current folder), following every link on the way as the system itself would, and
// puts that last component in *nome: a descriptor opened with O_PATH, or -1 when a
// folder on the way cannot be opened or caminho ends in '/'.
int abre_pasta_de(const std::string& caminho, std::string* nome);

#endif
