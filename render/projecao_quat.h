// The mathematics of study mode's quaternion view, with no drawing: the stereographic
// projection of unit quaternions from -1 into 3-D space, the sign a path's samples take,
// the points too far out to show, and the view's turn by yaw and pitch.
//
// p = (x, y, z) / (1 + w). A turn by angle a about the unit axis u, q = (cos a/2,
// u sin a/2), goes to u tan(a/4): its direction is the axis, its length tan(a/4), 0 for
// no turn, 1 for a half turn (the sphere |p| = 1), and it grows without bound towards
// the full turn, -1, which has no image. q and -q, one rotation, go to p and -p/|p|²:
// the inversion through the unit sphere.
//
// Conventions: quaternions w, x, y, z; radians; computed in double, stored in float.
#ifndef RENDER_PROJECAO_QUAT_H
#define RENDER_PROJECAO_QUAT_H

#include "quat/tipos.h"

// Farthest a point is shown from the centre: tan(a/4) = 3 at a = 4 atan 3, 286.3°.
constexpr double DISTANCIA_MAXIMA_VISTA = 3.0;

// The image of q; for 1 + w = 0 (the full turn) its components are not finite.
ponto projeta_estereo(quat q);

// True when p is finite and at most DISTANCIA_MAXIMA_VISTA from the centre.
bool dentro_da_vista(ponto p);

// q, or -q when its inner product with ref is negative: the one of the two on ref's side.
quat do_lado_de(quat q, quat ref);

// The n samples q of a path, each taken on the side of the one before it and the first
// on ref's side, into lado (null: not kept), projected into p; dentro[i] tells whether
// p[i] is shown. Returns how many are not. A path that turns on keeps one sign
// throughout, so that it is drawn as one curve, not as pieces swapped by the inversion.
int projeta_caminho(const quat* q, int n, quat ref, quat* lado, ponto* p, bool* dentro);

// How the view is turned: first by guinada about the z axis (the vertical), then by
// arfagem about the screen's horizontal, positive looking from above.
struct angulos_vista {
    float guinada, arfagem;
};

// p in the view's frame: x across the screen to the right, y up it, z towards the
// viewer. Turned by nothing, the view is the letter's own: its eye on +x, y to the
// right and z up, so that an axis reads here the way the letter turns about it.
ponto gira_vista(ponto p, angulos_vista v);

#endif
