// Study mode's pointer: in the editor the arcball (quat/bola_giro.h) turns the letter
// with the left button, the right button (or the left with Shift) moves it in the
// screen's plane, the wheel moves it in depth and the middle button captures the pose;
// while a playback is paused, or at the menu, a press or a drag on the progress bar
// goes to the frame under the pointer.
//
// Conventions: quaternions w, x, y, z; positions in model units; pointer positions in
// the 640x480 frame's pixels.
#ifndef APP_ESTUDO_ARRASTO_H
#define APP_ESTUDO_ARRASTO_H

#include <allegro.h>

#include "app/editor.h"
#include "app/plataforma/plataforma.h"
#include "app/sessao.h"
#include "quat/bola_giro.h"

// What the button held does.
enum tipo_arrasto {
    ARRASTO_NENHUM,  // no drag: nothing held, or a button that started none
    ARRASTO_GIRO,    // the left button turns the letter
    ARRASTO_MOVE,    // the right button, or the left with Shift, moves it
    ARRASTO_BARRA    // the left button on the progress bar chooses the frame
};

// A turn under way as it is shown: the ball, its arc and the turn in the readout.
struct giro_em_curso {
    bola_giro bola;  // the ball, centred on the letter's centre on the screen
    ponto_bola p0;   // the press's point on the ball
    ponto_bola p1;   // the pointer's point on the ball now
    quatd giro;      // the arc's turn, (p0·p1, p0 × p1)
    ponto centro;    // the letter's centre, which the turn's axis runs through
};

struct arrasto_estudo {
    tipo_arrasto tipo;            // the drag under way
    int botoes;                   // the buttons held after the last event
    int x0, y0;                   // the press's point
    ponto pos0;                   // the letter's position at the press
    quat ori_pressao;             // its orientation at the press, as the editor kept it
    quatd ori0;                   // the same normalised, once for the drag
    ponto vertices0[N_VERTICES];  // its vertices at the press, which a move moves
    giro_em_curso giro;           // the turn, while tipo is ARRASTO_GIRO
};

// No drag; the buttons as none held.
void esquece_arrasto(arrasto_estudo* a);

// A pointer event in the editor e, whose capture imprints into fundo; shift: Shift is
// held. True when the editor's frame is to be composed again.
bool ponteiro_no_editor(arrasto_estudo* a, estado_editor* e, evento_ponteiro ev, bool shift, BITMAP* fundo);

// The position that a move from the press at pos0 to the pointer moved by (dx, dy)
// pixels gives: the letter's centre follows the pointer, a pixel being (30 - x)/525
// units at the press's depth x.
ponto posicao_movida(ponto pos0, int dx, int dy);

// A pointer event during a playback of n frames of which n_laco loop frames, in phase
// fase: the frame a press or drag on the bar asks for (while paused or at the menu),
// or -1. A press off the bar, or while playing, asks for none.
int ponteiro_na_barra(arrasto_estudo* a, evento_ponteiro ev, fase_play fase, int n, int n_laco);

// The frame under column x of the bar, of a play of n frames of which n_laco loop
// frames: the one whose bar ends there; past the bar's end the last frame.
int quadro_da_coluna(int x, int n, int n_laco);

#endif
