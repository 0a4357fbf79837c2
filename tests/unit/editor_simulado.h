// The pose editor's turn and move steps, rebuilt for the tests of the interpolation:
// key poses made exactly as a user makes them, with the same roundings.
#ifndef TESTES_EDITOR_SIMULADO_H
#define TESTES_EDITOR_SIMULADO_H

#include <cmath>

#include "quat/algebra.h"
#include "quat/tipos.h"

namespace editor_simulado {

// The keys: four turns, then the six moves.
enum tecla {
    DIREITA,     // turn +15 degrees about z
    ESQUERDA,    // turn -15 degrees about z
    CIMA,        // turn -15 degrees about y
    BAIXO,       // turn +15 degrees about y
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

// The step quaternion of a turn key: half-angle the float nearest π/24, cosine and
// sine taken in double on the float angle (or its negation) and stored as floats.
inline quat passo_de_giro(int t)
{
    float a = (float)(M_PI / 24);
    float s = (t == DIREITA || t == BAIXO) ? a : -a;
    float c = (float)std::cos((double)s);
    float sn = (float)std::sin((double)s);
    quat q = {c, 0, 0, 0};
    if (t == DIREITA || t == ESQUERDA)
        q.z = sn;
    else
        q.y = sn;
    return q;
}

// One press: a turn multiplies the step on the left, a move adds 0.6 on one axis.
inline pose aperta(pose p, int t)
{
    const float passo = 0.6f;
    switch (t) {
    case MOVE_X_MENOS: p.pos = translacao(p.pos, -passo, 0, 0); break;
    case MOVE_X_MAIS: p.pos = translacao(p.pos, passo, 0, 0); break;
    case MOVE_Y_MENOS: p.pos = translacao(p.pos, 0, -passo, 0); break;
    case MOVE_Y_MAIS: p.pos = translacao(p.pos, 0, passo, 0); break;
    case MOVE_Z_MENOS: p.pos = translacao(p.pos, 0, 0, -passo); break;
    case MOVE_Z_MAIS: p.pos = translacao(p.pos, 0, 0, passo); break;
    default: p.ori = MultQuat(passo_de_giro(t), p.ori); break;
    }
    return p;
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
