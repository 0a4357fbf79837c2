// The letter model: the 24 vertices of a solid capital E, its 14 faces, and the three
// vertex arrays through which the program poses and draws it.
//
// Model units; x is the depth axis towards the viewer, y points right, z points up.
// The letter is 1 unit thick (x 0..1), 3 wide (y 0..3) and 5 tall (z 0..5).
#ifndef RENDER_MODELO_H
#define RENDER_MODELO_H

#include "quat/tipos.h"

// Number of vertices of the letter, the same in p, M and P.
constexpr int N_VERTICES = 24;
// Number of faces of the letter: two caps and twelve sides.
constexpr int N_FACES = 14;
// Most vertices one face may have: the projection keeps one face's points in a table this size.
constexpr int MAX_VERTICES_FACE = 12;

// One face: an ordered loop of vertex indices; the last joins back to the first.
struct poligono {
    int n_vertices;  // entries in indices: 12 for the caps, 4 for the sides
    int* indices;    // the face's index list, static data not owned here
};

// The model as stored: 0-11 the outline on the back cap (x = 0), from the bottom of the
// spine upwards; 12-23 the same on the front cap (x = 1). After start-up it is only
// scratch space of the pose editor, which copies P into it at every pass.
extern ponto p[N_VERTICES];
// The centred model, p moved by (-0.5, -1.5, -2.5): its bounding box is centred on the
// origin. Filled once at start-up and never changed afterwards.
extern ponto M[N_VERTICES];
// The working vertices in world coordinates: the letter in the pose it is drawn in next.
extern ponto P[N_VERTICES];

// The index lists of the faces: m1 back cap, m2 front cap, m3..m14 the side faces.
extern int m1[12], m2[12];
extern int m3[4], m4[4], m5[4], m6[4], m7[4], m8[4], m9[4], m10[4], m11[4], m12[4], m13[4], m14[4];
// The 14 faces in drawing order, m1 first and m14 last.
extern poligono face[N_FACES];

// Fills P and M with the centred model (start-up).
void centra_modelo();

#endif
