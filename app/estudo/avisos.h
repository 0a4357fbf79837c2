// What study mode warns of at a frame of a play, in the readout's line that names the
// case, and in the editor's heading: the letter past the eye, the letter outside the
// work area (with the size of its path), and the program's surprises
// (app/estudo/surpresas.h) over their frames.
#ifndef APP_ESTUDO_AVISOS_H
#define APP_ESTUDO_AVISOS_H

#include "app/editor.h"
#include "app/estudo/play.h"
#include "app/estudo/surpresas.h"
#include "app/gravacao.h"

// The warnings of one play, found once after its set-up.
struct avisos_play {
    surpresas_play surpresas;  // the program's surprises
    bool alem[MAX_GRAVADOS];   // at each frame, the letter at or past the eye's plane
    bool fora[MAX_GRAVADOS];   // at each frame, the letter wholly outside the work area
    bool reta;                 // the path is the straight segment
    float raio;                // the circle's radius, model units
    float comprimento;         // the segment's length, model units
};

// Fills *a for play p of the key poses of r, right after the player's set-up for them.
void prepara_avisos(avisos_play* a, const estado_reproducao* r, const play_estudo* p);

// The warning at frame i into d (tam bytes), and true; false and d empty for none. With
// zoom the whole path is in view, so the letter is never said to be outside.
bool aviso_do_quadro(const avisos_play* a, int i, bool zoom, char* d, int tam);

// The editor's warning: the pose being made past the eye, else the last key pose
// captured past it; false and d empty for none.
bool aviso_do_editor(const estado_editor* e, char* d, int tam);

#endif
