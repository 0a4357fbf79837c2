// Where the letter at a pose leaves the fixed view: wholly outside the work area, or at
// or past the eye's plane, where the projection divides by zero or less and draws it
// through the eye, from behind and mirrored (render/projecao.h: the eye at x = 30).
#ifndef APP_ESTUDO_FORA_DE_VISTA_H
#define APP_ESTUDO_FORA_DE_VISTA_H

#include "aula/poses.h"
#include "quat/tipos.h"

// Some vertex of the letter at the pose lies at or past the eye's plane, X_DO_OLHO.
bool alem_do_olho(ponto posicao, quat orientacao);

// No pixel of the letter at the pose falls in the work area: the box of its projected
// vertices misses it. A letter partly past the eye is not said to be outside.
bool fora_da_area(ponto posicao, quat orientacao);

#endif
