// Key poses made for the tests of the interpolation exactly as a user makes them: each
// press goes through the pose editor's own key handling, with its roundings.
#ifndef TESTES_EDITOR_SIMULADO_H
#define TESTES_EDITOR_SIMULADO_H

#include <allegro.h>

#include "app/editor.h"
#include "quat/tipos.h"

namespace editor_simulado {

// The keys: four turns, then the six moves.
enum tecla {
    DIREITA,   // turn +15 degrees about z
    ESQUERDA,  // turn -15 degrees about z
    CIMA,      // turn -15 degrees about y
    BAIXO,     // turn +15 degrees about y
    MOVE_X_MENOS,
    MOVE_X_MAIS,
    MOVE_Y_MENOS,
    MOVE_Y_MAIS,
    MOVE_Z_MENOS,
    MOVE_Z_MAIS,
    N_TECLAS
};

// A pose as the editor keeps it: position, and orientation never normalised.
struct pose {
    ponto pos;
    quat ori;
};

inline pose pose_inicial()
{
    pose p = {{0, 0, 0}, {1, 0, 0, 0}};
    return p;
}

// The step quaternion of a turn key, as the editor builds it.
inline quat passo_de_giro(int t)
{
    prepara_passos();
    switch (t) {
    case DIREITA: return rot_z_mais;
    case ESQUERDA: return rot_z_menos;
    case CIMA: return rot_y_menos;
    default: return rot_y_mais;
    }
}

// One press of key t in the editor, from pose p. The editor also turns the working
// vertices P, which these tests do not look at.
inline pose aperta(pose p, int t)
{
    static const int teclas[N_TECLAS] = {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN, KEY_S,
                                         KEY_C,     KEY_A,    KEY_D,  KEY_X,    KEY_W};
    prepara_passos();
    estado_editor e;
    e.pos_atual = p.pos;
    e.ori_atual = p.ori;
    e.n_chaves = 0;
    passo_editor(&e, teclas[t], nullptr);
    pose r = {e.pos_atual, e.ori_atual};
    return r;
}

// The key that undoes t: keys come in pairs, each the other's undo.
inline int desfaz(int t)
{
    return t ^ 1;
}

inline pose aperta_varias(pose p, int t, int vezes)
{
    for (int i = 0; i < vezes; i++)
        p = aperta(p, t);
    return p;
}

}  // namespace editor_simulado

#endif
