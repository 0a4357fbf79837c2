// The letter at a given pose, a position and an orientation: its vertices, and its
// drawing. Neither touches the working vertices P, so that several letters can be drawn
// into one frame while the pose editor keeps its own.
//
// Conventions: quaternions w, x, y, z; single precision.
#ifndef RENDER_POSE_H
#define RENDER_POSE_H

#include <allegro.h>

#include "quat/tipos.h"
#include "render/modelo.h"

// The vertices of the letter at a pose: M turned by orientacao (a unit quaternion, not
// normalised here) about the letter's own centre, then moved by posicao.
struct vertices_pose {
    ponto v[N_VERTICES];
};
vertices_pose poe_vertices(ponto posicao, quat orientacao);

// Draws the letter at the pose into bmp in colour cor.
void desenha_frame(BITMAP* bmp, ponto posicao, quat orientacao, int cor);

#endif
