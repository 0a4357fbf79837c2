// The keys of study mode's playback and what they ask of it.
#ifndef APP_ESTUDO_TECLAS_H
#define APP_ESTUDO_TECLAS_H

#include "app/controle_play.h"

// The command of a key as readkey gave it, its scancode and its character: Space
// pauses and resumes, Right and Left step, + and - (of the main keyboard or the keypad)
// change the speed, R starts again; any other key asks nothing.
comando_play comando_da_tecla(int scancode, int caractere);

#endif
