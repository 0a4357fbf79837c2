// The files an export writes, by name, and the check that none of them is the pose file
// it reads: writing one over it would destroy the sets it was made from.
#ifndef APP_INICIO_SAIDA_E_ENTRADA_H
#define APP_INICIO_SAIDA_E_ENTRADA_H

#include <string>

#include "app/inicio/opcoes.h"

// The path of PNG frame i of the output `saida` (NAME.png): NAME-000.png onwards.
std::string caminho_do_quadro(const std::string& saida, int i);

// Study mode's stills at the playback's end (--grafico, --vista-quat).
enum foto_estudo {
    FOTO_GRAFICO,    // the speed plot, as G shows it at the menu
    FOTO_VISTA_QUAT  // the quaternion view, as V shows it at the menu
};

// The path of a still beside the output `saida` (NAME.gif, NAME.png or NAME.csv):
// NAME-grafico.png or NAME-vista-quat.png.
std::string caminho_da_foto(const std::string& saida, foto_estudo foto);

// The output of op's export that is op's pose file, "" when none is: the file of
// --exporta, or for PNG frames any of the frames a playback can make, or a still asked
// for. One file is the
// other when both are the same device and inode, whatever the paths that lead to it (a
// symbolic link, a relative path beside an absolute one, another hard link): as two
// equal resolved paths name one file, this holds for them too. An output not there yet
// is no file read.
std::string saida_que_e_a_entrada(const opcoes& op);

#endif
