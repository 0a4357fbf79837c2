// The player: the set-up of a motion through three key poses and the sequence of its
// frames (case, parameter, pose, progress bar), computed without drawing.
//
// Conventions: quaternions w, x, y, z; radians; single precision.
#ifndef APP_REPRODUCAO_H
#define APP_REPRODUCAO_H

#include "app/editor.h"
#include "quat/tipos.h"

// Most loop frames one playback draws: the normal run is 100 or 101.
constexpr int MAX_QUADROS = 101;

// How the orientation is interpolated, from which key orientations are equal.
enum caso_reproducao {
    CASO_1 = 1,  // first two equal: hold, then slerp to the third, weighted by H
    CASO_2 = 2,  // last two equal: slerp from the first to the second by G, then hold
    CASO_3 = 3   // otherwise: the circle through all three, timed by h and g
};

// What a call to proximo_quadro produced.
enum tipo_quadro {
    QUADRO_LACO,   // a loop frame: draw it, then the progress bar for frame `barra`
    QUADRO_FINAL,  // the final frame of cases 1 and 2: draw it, no bar
    QUADRO_FIM     // the playback is over
};

// The player's state for one set of key poses; a replay reuses it unchanged but for
// the fields that each play resets.
struct estado_reproducao {
    ponto pos_chave[N_CHAVES];  // the key positions, copied from the editor
    quat ori_chave[N_CHAVES];   // the key orientations, copied from the editor
    float passo_t;              // (ang2 - ang1) / 100, the step of cases 1 and 2
    int caso;                   // the case of the current play
    float t;                    // the playback parameter of the next loop frame
    int n_frames;               // loop frames produced so far in this play
    bool parado;                // the last step left t unchanged: no further loop frame
    bool final_feito;           // the final frame of cases 1 and 2 has been produced
    ponto pos_frame;            // position of the frame just produced
    quat ori_frame;             // orientation of the frame just produced
    int barra;                  // for a loop frame, its number from 0: the bar's length
    float t_frame;  // the playback parameter t of the frame just produced (a final frame: its loop's last)
    float peso_frame;  // what turned it: g(t) in case 3, the slerp weight H(t) or G(t) in cases 1 and 2, 1 at a final frame
    float s_frame;  // the path parameter its position was taken at: h(t) in case 3, t in cases 1 and 2, ang2 at a final frame
};

// The case for three key orientations: neighbours are equal when x, y and z compare
// equal with == (w never is), or when they are one rotation up to rounding.
int escolhe_caso(const quat ori_chave[N_CHAVES]);

// The set-up, once per set of key poses: position path, orientation interpolation and
// passo_t, from the editor's captures.
void prepara_reproducao(estado_reproducao* r, const estado_editor* e);

// Starts a play (the first and every replay): n_frames 0, the case, the first t.
void inicia_play(estado_reproducao* r);

// Produces the next frame of the play into pos_frame, ori_frame and barra.
tipo_quadro proximo_quadro(estado_reproducao* r);

#endif
