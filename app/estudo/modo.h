// Study mode (quat --estudo): what it adds to the session's loops. The pose editor with a
// readout of the pose; a playback that can be paused, stepped and sped up, with its
// trail and the letter of a common method beside it; paused and after it the plot of
// the angular speeds of the program and of every common method, and the quaternion view;
// the pointer's arcball in the editor and its choice of frame on the bar; and a help
// page of its own.
#ifndef APP_ESTUDO_MODO_H
#define APP_ESTUDO_MODO_H

#include "app/estudo/cores_estudo.h"
#include "app/estudo/estado_estudo.h"
#include "app/sessao.h"
#include "interp/metodos.h"

// Study mode's record bound to the state e, whose page is its third help page: its
// hooks change e alone, which must outlive the record's use.
modo registro_estudo(estado_estudo* e);

// Study mode as made for a run: its record for the session, bound to the state beside
// it. The run owns it, from prepara_modo_estudo to libera_modo_estudo.
struct estudo_da_execucao {
    modo registro;         // what the session's loops are handed
    estado_estudo estado;  // what its hooks change
};

// Makes study mode for the run, its state and its bitmaps, the comparison letter's
// method at the start `comparar` (none unless the command line asks for one,
// --comparar), and sets its colours of palette `paleta` (--paleta) after the datafile's
// palette; null when the bitmaps cannot be made.
estudo_da_execucao* prepara_modo_estudo(interp::metodo_comparacao comparar, paleta_estudo paleta);

// Releases what prepara_modo_estudo made; null: nothing.
void libera_modo_estudo(estudo_da_execucao* r);

#endif
