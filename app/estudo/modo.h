// Study mode (quat --estudo): what it adds to the session's loops. The pose editor with a
// readout of the pose; a playback that can be paused, stepped and sped up, with its
// trail and the letter of a common method beside it; paused and after it the plot of
// the angular speeds of the program and of every common method, and the quaternion view;
// and a help page of its own.
#ifndef APP_ESTUDO_MODO_H
#define APP_ESTUDO_MODO_H

#include "app/estudo/estado_estudo.h"
#include "app/sessao.h"
#include "interp/metodos.h"

// Study mode's record bound to the state e, whose page is its third help page: its
// hooks change e alone, which must outlive the record's use.
modo registro_estudo(estado_estudo* e);

// Makes study mode for the run, its state and its bitmaps, and sets its colours (after
// the datafile's palette): its record for the session, or null when the bitmaps cannot
// be made.
const modo* prepara_modo_estudo();

// The comparison letter's method at the start, before C steps it: none unless the
// command line asks for one (--comparar). After prepara_modo_estudo.
void compara_no_inicio(interp::metodo_comparacao metodo);

// Releases what prepara_modo_estudo made.
void libera_modo_estudo();

#endif
