// The pose editor's rotation steps and key actions.
#include "app/editor.h"

#include <cmath>

#include "app/bitmaps_programa.h"
#include "quat/algebra.h"
#include "quat/rotacao.h"
#include "render/modelo.h"
#include "render/pose.h"
#include "render/projecao.h"

float ang_passo;
quat rot_z_mais, rot_z_menos, rot_y_menos, rot_y_mais;

void prepara_passos()
{
    ang_passo = (float)(M_PI / 24);
    // Cosine and sine in double on the float angle (or its negation), stored as floats:
    // the very values that rotate_z and rotate_y compute for the same angle, so the
    // vertices and the orientation always take the same turn.
    float a = ang_passo;
    rot_z_mais = {(float)cos((double)a), 0, 0, (float)sin((double)a)};
    rot_z_menos = {(float)cos((double)-a), 0, 0, (float)sin((double)-a)};
    rot_y_menos = {(float)cos((double)-a), 0, (float)sin((double)-a), 0};
    rot_y_mais = {(float)cos((double)a), 0, (float)sin((double)a), 0};
}

void reinicia_editor(estado_editor* e)
{
    for (int i = 0; i < N_VERTICES; i++)
        P[i] = M[i];
    e->pos_atual = {0, 0, 0};
    e->ori_atual = {1, 0, 0, 0};
    e->n_chaves = 0;
}

namespace {

// Turns the letter about the line through its current position parallel to an axis.
void gira(estado_editor* e, ponto (*eixo)(ponto, float), float angulo, quat passo)
{
    ponto c = e->pos_atual;
    for (int i = 0; i < N_VERTICES; i++) {
        p[i] = translacao(p[i], -c.x, -c.y, -c.z);
        P[i] = eixo(p[i], angulo);
        P[i] = translacao(P[i], c.x, c.y, c.z);
    }
    // The step is the left factor: a turn about the fixed world axis, after the
    // orientation reached so far.
    e->ori_atual = MultQuat(passo, e->ori_atual);
}

void move(estado_editor* e, float dx, float dy, float dz)
{
    for (int i = 0; i < N_VERTICES; i++)
        P[i] = translacao(p[i], dx, dy, dz);
    e->pos_atual = translacao(e->pos_atual, dx, dy, dz);
}

void captura(estado_editor* e, BITMAP* fundo)
{
    set_clip_rect(fundo, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    desenha_letra(fundo, COR_EDITOR);
    e->pos_chave[e->n_chaves] = e->pos_atual;
    e->ori_chave[e->n_chaves] = e->ori_atual;
    e->n_chaves++;
}

}  // namespace

acao_editor passo_editor(estado_editor* e, int tecla, BITMAP* fundo)
{
    for (int i = 0; i < N_VERTICES; i++)
        p[i] = P[i];

    switch (tecla) {
    case KEY_RIGHT: gira(e, rotate_z, ang_passo, rot_z_mais); break;
    case KEY_LEFT: gira(e, rotate_z, -ang_passo, rot_z_menos); break;
    case KEY_UP: gira(e, rotate_y, -ang_passo, rot_y_menos); break;
    case KEY_DOWN: gira(e, rotate_y, ang_passo, rot_y_mais); break;
    case KEY_S: move(e, -passo_trans, 0, 0); break;
    case KEY_C: move(e, passo_trans, 0, 0); break;
    case KEY_A: move(e, 0, -passo_trans, 0); break;
    case KEY_D: move(e, 0, passo_trans, 0); break;
    case KEY_X: move(e, 0, 0, -passo_trans); break;
    case KEY_W: move(e, 0, 0, passo_trans); break;
    case KEY_ENTER:
        // A capture beyond the third cannot happen: the player takes over right after
        // the redraw that follows the third.
        if (e->n_chaves < N_CHAVES)
            captura(e, fundo);
        break;
    case KEY_H: return EDITOR_AJUDA;
    case KEY_ESC: return EDITOR_SAI;
    default: break;
    }
    return EDITOR_SEGUE;
}

void poe_pose(estado_editor* e, ponto pos, quat ori)
{
    // The vertices from the quaternion, as the player poses its letter: typed, they are
    // the steps' rotations of the vertices instead, which can differ in the last bit.
    const vertices_pose v = poe_vertices(pos, ori);
    for (int i = 0; i < N_VERTICES; i++)
        p[i] = P[i] = v.v[i];
    e->pos_atual = pos;
    e->ori_atual = ori;
}

void captura_pose(estado_editor* e, ponto pos, quat ori, BITMAP* fundo)
{
    poe_pose(e, pos, ori);
    if (e->n_chaves < N_CHAVES)
        captura(e, fundo);
}
