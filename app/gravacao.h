// A play stored as the player produced it, frame by frame, so that a playback shows a
// frame by its number: both modes play from it, and study mode steps back and forth in
// it and plots it.
//
// Conventions: quaternions w, x, y, z; radians; single precision.
#ifndef APP_GRAVACAO_H
#define APP_GRAVACAO_H

#include "app/reproducao.h"
#include "quat/tipos.h"

// Most frames a play has: the loop frames and the final frame of cases 1 and 2.
constexpr int MAX_GRAVADOS = MAX_QUADROS + 1;

// One frame: the fields of estado_reproducao that proximo_quadro filled for it.
struct quadro_gravado {
    tipo_quadro tipo;  // QUADRO_LACO or QUADRO_FINAL
    int barra;         // a loop frame's number from 0, the bar's length; MAX_QUADROS - 1 at the final frame
    float t;           // t_frame
    float peso;        // peso_frame
    float s;           // s_frame
    ponto pos;         // pos_frame
    quat ori;          // ori_frame
};

// A whole play.
struct gravacao {
    int caso;                        // CASO_1, CASO_2 or CASO_3
    int n;                           // frames, 1 .. MAX_GRAVADOS
    int n_laco;                      // of which loop frames
    quadro_gravado q[MAX_GRAVADOS];  // the frames in order
};

// Plays r once from its start (after prepara_reproducao) and stores every frame in *g.
void grava(estado_reproducao* r, gravacao* g);

#endif
