// A stand-in reader of the pose-set file, enough for the export and its tests: it reads
// the three poses of one set and checks little else. The full reader, with its own
// messages for every fault of the file, takes its place.
//
//     quat-poses 1
//     conjunto "nome"
//     pose x y z  w x y z      (three of these a set)
#ifndef APP_EXPORTA_POSES_PROVISORIAS_H
#define APP_EXPORTA_POSES_PROVISORIAS_H

#include <string>

#include "app/editor.h"
#include "quat/tipos.h"

// The three key poses of one set, in capture order.
struct poses_chave {
    ponto pos[N_CHAVES];
    quat ori[N_CHAVES];
};

// Reads set number `conjunto` (from 1) of the file into *p; false with a message in
// *erro when the file cannot be read, is not a pose file or has no such set.
bool le_poses_provisorias(const char* caminho, int conjunto, poses_chave* p, std::string* erro);

#endif
