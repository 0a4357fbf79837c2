// The files an export writes, by name, and the check that none of them is the pose file
// it reads: writing one over it would destroy the sets it was made from.
#ifndef APP_INICIO_SAIDA_E_ENTRADA_H
#define APP_INICIO_SAIDA_E_ENTRADA_H

#include <string>

#include "app/inicio/opcoes.h"

// The path of PNG frame i of the output `saida` (NAME.png): NAME-000.png onwards.
std::string caminho_do_quadro(const std::string& saida, int i);

// The output of op's export that is op's pose file, "" when none is: the file of
// --exporta, or for PNG frames any of the frames a playback can make. One file is the
// other when both are the same device and inode, whatever the paths that lead to it (a
// symbolic link, a relative path beside an absolute one, another hard link): as two
// equal resolved paths name one file, this holds for them too. An output not there yet
// is no file read.
std::string saida_que_e_a_entrada(const opcoes& op);

#endif
