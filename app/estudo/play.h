// A play of study mode recorded whole before it is shown: every frame's pose, its
// parameters and the pose of the common method beside it, so that a frame is a function
// of its index alone and stepping back shows exactly the earlier frame.
//
// Conventions: quaternions w, x, y, z; radians; single precision.
#ifndef APP_ESTUDO_PLAY_H
#define APP_ESTUDO_PLAY_H

#include "app/reproducao.h"
#include "quat/tipos.h"

// Most frames a play records: the loop frames and the final frame of cases 1 and 2.
constexpr int MAX_QUADROS_ESTUDO = MAX_QUADROS + 1;

// One frame as the player produced it, with what the readout and the common method need.
struct quadro_estudo {
    tipo_quadro tipo;   // QUADRO_LACO or QUADRO_FINAL
    int barra;          // loop frames: the frame's number from 0, the bar's length
    float t;            // the player's parameter of a loop frame: 0..1 in case 3, the path angle in cases 1 and 2
    float param;        // what drives the orientation: g(t) in case 3, H(t) in case 1, G(t) in case 2; 1 in the final frame
    float u;            // fraction of the path run, 0 at the first key position, 1 at the third
    ponto pos;          // position, shared by both methods
    quat ori;           // the program's orientation
    quat ori_comum;     // the orientation of the common per-pair method
};

// A whole play.
struct play_estudo {
    int caso;                                // CASO_1, CASO_2 or CASO_3
    int n;                                   // frames recorded, 1 .. MAX_QUADROS_ESTUDO
    int n_laco;                              // of which loop frames
    float u2;                                // fraction of the run at the second key position
    quadro_estudo q[MAX_QUADROS_ESTUDO];     // the frames in order
};

// Plays r once from its start (after prepara_reproducao) and records every frame into *p.
void grava_play(estado_reproducao* r, play_estudo* p);

// The frame nearest the second key position: the first loop frame at or past u2.
int quadro_da_segunda_chave(const play_estudo* p);

#endif
