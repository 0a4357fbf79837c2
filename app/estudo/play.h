// What study mode adds to a recorded play: the key orientations, for each frame the
// fraction of the path run and the orientation of each common method at the same
// position, and where the second key pose falls.
//
// Conventions: quaternions w, x, y, z; radians; single precision.
#ifndef APP_ESTUDO_PLAY_H
#define APP_ESTUDO_PLAY_H

#include "app/editor.h"
#include "app/gravacao.h"
#include "interp/metodos.h"
#include "quat/tipos.h"

// Bytes of the texts a play carries for the readout, with the terminator.
constexpr int TAM_TEXTO_PLAY = 128;
// Bytes of the menu's message of a save: three lines of the readout.
constexpr int TAM_AVISO = 3 * 128;

struct play_estudo {
    const gravacao* g;              // the player's frames
    quat chave[N_CHAVES];           // the key orientations it went through
    char conjunto[TAM_TEXTO_PLAY];  // "N/M: name" of the set played, "" for poses typed
    char aviso[TAM_AVISO];          // what the menu says of a save (P), "" for nothing
    bool reta;                      // the path is the straight segment from the first key position to the third
    float u2;                       // fraction of the run at the second key position
    float u[MAX_GRAVADOS];  // fraction of the run at each frame, 0 at the first key position, 1 at the third
    // Each common method's orientation at each frame, by interp::metodo_comparacao
    // (METODO_NENHUM's row unused); METODO_SLERP's is the per-pair method of the plot.
    quat metodo[interp::NUMERO_DE_METODOS][MAX_GRAVADOS];
    bool gimbal[MAX_GRAVADOS];  // the Euler method's leg has a key whose angles are not unique
};

// Fills *p for the play g of the key orientations ori_chave, right after the player's
// set-up for them (the path's state is read); its texts empty.
void prepara_play_estudo(const gravacao* g, const quat ori_chave[N_CHAVES], play_estudo* play);

// The loop frame that shows the second key pose: the one whose fraction of the run lies
// nearest u2 (the earlier of two as near).
int quadro_da_segunda_chave(const play_estudo* play);

#endif
