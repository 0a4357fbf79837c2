// A playback composed without a display: the session set up from three key poses as the
// editor captures them, and each frame composed by the mode's own hook into a memory
// bitmap, then taken as the file writers' picture.
#ifndef APP_EXPORTA_QUADROS_SEM_TELA_H
#define APP_EXPORTA_QUADROS_SEM_TELA_H

#include <allegro.h>

#include "app/sessao.h"
#include "imagem/quadro_indexado.h"

// Sets *s up for mode m on the background fundo (screen-sized, the datafile's picture;
// its work area is wiped and gets the key imprints) and the blank work area limpo, with
// set n (from 0) of licao captured as the session captures a set at its key, and the
// play recorded, at one time. The letter's vertices P are left at the third pose.
void prepara_sem_tela(sessao* s, const modo* m, BITMAP* fundo, BITMAP* limpo, conjuntos_da_licao* licao, int n);

// Frame i of the play into quadro (screen-sized) as the screen shows it while the
// playback runs.
void compoe_quadro(const sessao* s, BITMAP* quadro, int i);

// The pixels of b (8-bit) as a frame of palette indices.
quadro_indexado quadro_de(BITMAP* b);

// The palette in use, each 6-bit component scaled to 8 bits as the display shows it
// (v * 255 / 63, the library's own table).
paleta_arquivo paleta_em_uso();

#endif
