// The pose editor: its state, its rotation steps, and what each key does to the pose.
//
// Conventions: quaternions w, x, y, z; radians; single precision.
#ifndef APP_EDITOR_H
#define APP_EDITOR_H

#include <allegro.h>

#include "quat/tipos.h"

// The step angle of a turn key: the float nearest pi/24. A rotation by half-angle
// ang_passo turns by 2 * ang_passo = 15 degrees.
extern float ang_passo;
// Step quaternions (cos, 0, 0, sin) of +ang_passo and -ang_passo about z: Right, Left.
extern quat rot_z_mais, rot_z_menos;
// Step quaternions (cos, 0, sin, 0) of -ang_passo and +ang_passo about y: Up, Down.
extern quat rot_y_menos, rot_y_mais;

// The movement step of the six move keys, in model units.
constexpr float passo_trans = 0.6f;

// What the editor keeps between passes.
struct estado_editor {
    ponto pos_atual;            // displacement of the centred letter; (0,0,0) at each start
    quat ori_atual;             // product of the steps applied so far, never normalised
    ponto pos_chave[N_CHAVES];  // captured key positions, in capture order
    quat ori_chave[N_CHAVES];   // captured key orientations, in capture order
    int n_chaves;               // key poses captured since the editor started, 0..3
};

// What a key asks of the loop around the editor.
enum acao_editor {
    EDITOR_SEGUE,  // go on: redraw and poll again
    EDITOR_AJUDA,  // show the help pages, then redraw
    EDITOR_SAI     // leave the program, without a redraw
};

// Sets ang_passo and builds the four step quaternions (start-up, before anything else).
void prepara_passos();

// Resets the pose: P from M, position (0,0,0), orientation (1,0,0,0), no key poses.
void reinicia_editor(estado_editor* e);

// One pass of the editor before its redraw: copies P into p, then carries out the key
// with scancode `tecla` (a KEY_* constant), or nothing when tecla is 0. A capture
// imprints the letter into `fundo`, clipped to the work area.
acao_editor passo_editor(estado_editor* e, int tecla, BITMAP* fundo);

// Puts the letter at the pose (pos, ori), its vertices made from the quaternion as the
// player's are, as if the keys had brought it there: the next capture takes it.
void poe_pose(estado_editor* e, ponto pos, quat ori);

// Captures the pose (pos, ori) as if it had been typed: the letter is put there, its
// imprint drawn into fundo, and it becomes the next key pose (when fewer than three).
void captura_pose(estado_editor* e, ponto pos, quat ori, BITMAP* fundo);

#endif
