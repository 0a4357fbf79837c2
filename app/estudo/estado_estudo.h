// Study mode's state for a run: everything its hooks keep between two calls, in one
// record. Study mode's record for the session is made with it (app/estudo/modo.h), and
// each hook changes only the state it is handed.
#ifndef APP_ESTUDO_ESTADO_ESTUDO_H
#define APP_ESTUDO_ESTADO_ESTUDO_H

#include <allegro.h>

#include <string>

#include "app/estudo/arrasto.h"
#include "app/estudo/avisos.h"
#include "app/estudo/eixo_vertical.h"
#include "app/estudo/painel_nota.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/ver_tudo.h"
#include "app/estudo/vista_quat.h"

struct estado_estudo {
    // Study mode's help page (F4), AJUDA_L x AJUDA_A.
    BITMAP* pagina;
    // The background with the trail of the play drawn in, screen-sized.
    camada_rastro rastro;
    // What study mode adds to the session's recorded play.
    play_estudo play;
    // The trail and the comparison letter's method, on or off for the whole run.
    vista_estudo vista;
    // The plot is on the screen, at the menu or over a paused frame.
    bool grafico;
    // The quaternion view is on the screen, at the menu or over a paused frame.
    bool vista_q;
    // The quaternion view's turn, kept for the whole run.
    giro_vista giro;
    // The Escape that closed the plot or the view is still down: the menu's hold counts
    // only after it.
    bool esc_que_fechou;
    // The frame on screen, the last one composed: the quaternion view's dot.
    int quadro_na_tela;
    // E at the menu: exports the play of s, and returns the menu's line and *ok
    // (app/exporta/exporta_do_menu.h, which the run sets); null: E does nothing.
    std::string (*exporta_play)(sessao* s, bool* ok);
    // The pointer's drag under way, in the editor or on the progress bar.
    arrasto_estudo arrasto;
    // What the readout warns of at each frame of the play, and the plot marks.
    avisos_play avisos;
    // The whole-path view (Z), its background screen-sized.
    ver_tudo zoom;
    // Panes of the methods side by side (S): 1, 2 or 4, kept for the whole run.
    int paineis;
    // The plot's vertical scale (L), kept for the whole run.
    modo_escala escala;
    // The quaternion view zoomed to fit the keys and the paths (Z), kept for the run.
    bool vista_q_ajustada;
    // The note panel of the set played last, for its playback and the editor after it.
    painel_nota nota;
    // Whether it shows, of itself or as N left it, for the whole run.
    escolha_nota mostra_nota;
};

// The state at the start of a run, its bitmaps the page and the trail's layer given
// (either may be null until they are made): the trail on, no comparison, nothing over
// the frame, the view at its first turn and scale, one pane, the plot's whole range.
void inicia_estado_estudo(estado_estudo* e, BITMAP* pagina, BITMAP* rastro);

#endif
