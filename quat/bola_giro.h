// The arcball: a turn given by dragging a point over a ball drawn on the screen. A drag
// from the ball point p0 to p1 turns by the unit quaternion (p0·p1, p0 × p1): twice the
// arc's angle, about the arc's normal, so that a drag that comes back to its start
// gives no turn at all, whatever its path.
//
// Conventions: the screen's axes are the model's, the camera looking down -x: screen
// right is +y, up is +z, and the viewer is at +x. Screen points are in pixels, rows
// growing downwards. Every value a double, every formula evaluated in double.
#ifndef QUAT_BOLA_GIRO_H
#define QUAT_BOLA_GIRO_H

#include "quat/quat_duplo.h"

// The ball's radius on the 640x480 frame, in pixels.
constexpr double RAIO_BOLA = 160.0;

// The ball on the screen: its centre, in pixels.
struct bola_giro {
    double cx, cy;
};

// A point on the ball, of unit length: x towards the viewer.
struct ponto_bola {
    double x, y, z;
};

// The ball point under the screen point (sx, sy): with u = (sx - cx)/R and
// w = (cy - sy)/R, inside the circle (sqrt(1 - u² - w²), u, w); on or outside it
// (0, u, w)/sqrt(u² + w²), on the rim, so that a drag outside the circle turns about
// the line of sight.
ponto_bola ponto_na_bola(bola_giro b, double sx, double sy);

// The turn of the arc from p0 to p1: (p0·p1, p0 × p1), of unit length when both are.
quatd giro_do_arco(ponto_bola p0, ponto_bola p1);

// The orientation a drag from p0 to p1 gives, composed on the left of the orientation
// at the press: giro_do_arco(p0, p1) · na_pressao. Computed from the press each time,
// never from the motion before, so that the end does not depend on the path.
quatd orientacao_do_arrasto(quatd na_pressao, ponto_bola p0, ponto_bola p1);

// The angle of the arc from p0 to p1, in radians: atan2(|p0 × p1|, p0·p1), 0 to pi.
double angulo_do_arco(ponto_bola p0, ponto_bola p1);

// The point a fraction t (0 to 1) along the arc from p0 to p1, on the great circle
// through them: for drawing the arc. Two points opposite each other have no one arc:
// then the straight mix, as for two points together.
ponto_bola ponto_do_arco(ponto_bola p0, ponto_bola p1, double t);

#endif
