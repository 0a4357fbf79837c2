// Saving a set of key poses: the set added to the end of its file, the file replaced
// whole so that a crash or a full disk never leaves half of it.
#ifndef AULA_GRAVA_POSES_H
#define AULA_GRAVA_POSES_H

#include <functional>
#include <string>

#include "aula/poses.h"

// Puts conteudo in the file at caminho through a new file beside it, in the same
// folder (arquivos/saida_temporaria.h): written, flushed to the disk, renamed over the
// old one, and the folder's entry flushed as well. "" when done; else why not, in the
// run's language, naming caminho, and the old file is as it was and the new one removed.
// The folder must exist; a file that exists keeps its permission bits, a new one gets
// 0666 less the umask. A file whose mode gives its owner no write permission is refused
// whoever runs the program, root too, as an editor refuses it: the rename itself needs
// only the folder's permission.
std::string substitui_arquivo(const std::string& caminho, const std::string& conteudo);

// Adds to the file at caminho the set that faz makes from its number, from 1: one past
// the sets the file has. The file is read, the set numbered, made and added, and the
// file replaced, all under an exclusive lock of the file's folder, so that two saves at
// once each number their set after the other's and neither is lost. The file keeps every
// line it had, comments, blank lines and the notes of its sets included (a set with a
// note raises the first line's version to 2, its one change); one that does not exist, or holds
// nothing, or only its first line and comments, takes the set as its first. Saving one
// set twice gives two sets. No folder is made, but for the program's own (proprio: the
// file of aula/caminho_poses.h): its folder, made when missing (mode 0700, as for a
// user's data) in a folder that must exist, and removed again when the save then fails.
// "" when done, with the number in *n; else why not, in the run's language, naming the
// file, with the file as it was: also when the set could not be read back the same
// (confere_conjunto), when the file there is not one of these or has a fault (the
// message of its reading), when its mode gives its owner no write permission, or when
// the set would take it past TAMANHO_MAXIMO_POSES.
std::string acrescenta_numerado(const std::string& caminho, bool proprio,
                                const std::function<conjunto_poses(int n)>& faz, int* n);

// The program's own folder pasta (the folder of aula/caminho_poses.h's file) made when
// missing, mode 0700, in a folder that must exist, and its entry flushed there; *feita
// tells whether this call made it. "" when it is there; else why not, naming caminho, the
// file to be written in it.
std::string cria_pasta_propria(const std::string& pasta, const std::string& caminho, bool* feita);

// acrescenta_numerado of the set c, whatever its number.
std::string acrescenta_conjunto(const std::string& caminho, const conjunto_poses& c, bool proprio = false);

#endif
