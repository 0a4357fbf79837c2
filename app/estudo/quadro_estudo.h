// The frames of study mode, composed in the drawing buffer before they are presented:
// the editor with its readout, and a playback frame with the trail, the letter of the
// common method, the bar with its tick at the second key pose, and the readout.
#ifndef APP_ESTUDO_QUADRO_ESTUDO_H
#define APP_ESTUDO_QUADRO_ESTUDO_H

#include <allegro.h>

#include "app/editor.h"
#include "app/estudo/arrasto.h"
#include "app/estudo/leitura.h"
#include "app/estudo/painel_nota.h"
#include "app/estudo/play.h"
#include "app/sessao.h"
#include "render/medidas.h"

// The readout's panel: the bottom of the work area, full width, seven lines of 11 rows,
// rows 372..454. The letter at rest spans rows 196..284, and nine steps down reach the
// panel (rows 289..380): the panel fills only the blank work area, under the imprints
// and the trail, and the letters are drawn over it, so that it never hides them.
constexpr int LINHA_PAINEL = 11;
constexpr int PAINEL_Y1 = AREA_Y2 - LINHAS_LEITURA * LINHA_PAINEL - 5;  // 372
constexpr int PAINEL_X_TEXTO = AREA_X1 + 6;

// What a playback frame shows beyond the letter and the bar.
struct vista_estudo {
    bool rastro;                        // the trail (T)
    interp::metodo_comparacao metodo;   // the comparison letter's method (C), or none
    bool leitura = true;                // the readout's panel; off for an export of the work area alone
    const painel_nota* nota = nullptr;  // the note panel (N) over the work area, null for none
};

// The background with the trail of a play's frames 0..ate already drawn in: each frame
// adds its own mark, so a frame is composed with one copy whatever its number.
struct camada_rastro {
    BITMAP* b;  // screen-sized
    int ate;    // last frame whose mark is in b; -1: only the background; -2: nothing yet
};

// The layer must be made again from the background (a new play, a new background).
void esquece_rastro(camada_rastro* c);

// Brings the layer to frames 0..i of p over fundo: the marks after `ate` are added, or,
// for an earlier i, the layer is made again from fundo. Either way the same pixels.
void rastro_ate(camada_rastro* c, BITMAP* fundo, const play_estudo* play, int i);

// The tick over the progress bar at loop frame k, where the bar ends in frame k: a
// wedge pointing down at the bar, its tip on the row above it, in the rows between the
// work area's lower frame and the bar (the default mode leaves them bare). Unclips.
constexpr int ALTURA_MARCA_CHAVE = 4;
void desenha_marca_da_chave(BITMAP* quadro, int k);

// Draws the readout's panel over the blank part of the bottom of the work area, and its
// lines over that, unclipped.
void desenha_leitura(BITMAP* quadro, const leitura* l);

// The editor's frame: the background with its imprints, the readout, the note panel
// when given, the letter being posed; with a turn by the pointer under way (g not
// null), its ball, arc and axis under the letter, above the readout, and its lines in
// the readout. aviso: the warning that takes the heading's place, or null.
void compoe_editor_estudo(BITMAP* quadro, BITMAP* fundo, const estado_editor* e, const giro_em_curso* g = nullptr,
                          const char* aviso = nullptr, const painel_nota* nota = nullptr);

// Frame i of p: the background (with the trail of frames 0..i when v.rastro), the bar
// of frame i with the tick at the frame that shows the second key pose, the readout
// when v.leitura, the note panel of v.nota, the letter of method v.metodo unless it is
// none, and the program's letter over it. nivel and fase go into the readout. aviso:
// the warning that takes the place of the line that names the case, or null.
void compoe_play_estudo(BITMAP* quadro, BITMAP* fundo, camada_rastro* c, const play_estudo* play, int i,
                        vista_estudo v, int nivel, fase_play fase, const char* aviso = nullptr);

#endif
