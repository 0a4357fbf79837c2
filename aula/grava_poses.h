// Saving a set of key poses: the set added to the end of its file, the file replaced
// whole so that a crash or a full disk never leaves half of it.
#ifndef AULA_GRAVA_POSES_H
#define AULA_GRAVA_POSES_H

#include <string>

#include "aula/poses.h"

// Puts conteudo in the file at caminho through a new file beside it, in the same
// folder (arquivos/saida_temporaria.h): written, flushed to the disk, renamed over the
// old one, and the folder's entry flushed as well. "" when done; else why not, in the
// run's language, naming caminho, and the old file is as it was and the new one removed.
// The folder must exist; a file that exists keeps its permission bits, a new one gets
// 0666 less the umask.
std::string substitui_arquivo(const std::string& caminho, const std::string& conteudo);

// A file of key-pose sets read once for a set to be added to it: the number the set
// takes and the text it goes after come from the one reading, so that they agree.
struct acrescimo_poses {
    std::string caminho;   // the file
    bool novo;             // there is none: it is made, and the folders on its way
    std::string conteudo;  // the text the set goes after, ending in a line end
    int conjuntos;         // the sets in it: the one added is the next
    std::string erro;      // why no set can be added to it, "" when one can
};

// The file at caminho read for acrescenta_lido, with nothing written yet.
acrescimo_poses le_para_acrescentar(const std::string& caminho);

// Adds c after the sets of the file a was read from, which keeps every line it had,
// comments and blank lines included; a file that does not exist is made, with its first
// line, and the folders on its way as well (mode 0700, as for a user's data). Saving one
// set twice gives two sets. "" when done; else why not, in the run's language, naming
// the file, with the file as it was: also when c could not be read back the same
// (confere_conjunto), when the file there is not one of these or has a fault (the
// message of its reading), or when the set would take it past TAMANHO_MAXIMO_POSES.
std::string acrescenta_lido(const acrescimo_poses& a, const conjunto_poses& c);

// acrescenta_lido of c for the file at caminho, read now.
std::string acrescenta_conjunto(const std::string& caminho, const conjunto_poses& c);

#endif
