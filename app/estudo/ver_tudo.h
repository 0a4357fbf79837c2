// Study mode's whole-path view (Z, during a playback and at the menu): the work area
// zoomed out, and moved, so that every frame's letter, the comparison letters and the
// three key poses fit above the readout; its own background with the key poses drawn
// at that framing, and the caption that says the view is reduced.
#ifndef APP_ESTUDO_VER_TUDO_H
#define APP_ESTUDO_VER_TUDO_H

#include <allegro.h>

#include "app/editor.h"
#include "app/estudo/play.h"
#include "render/enquadramento.h"

// Pixels kept clear inside the work area's edges and above the readout.
constexpr int MARGEM_VER_TUDO = 6;

// Vertices nearer the eye's plane than this, in model units, are left out of the fit:
// they project without bound (render/projecao.h), and the readout says they are there.
constexpr double PERTO_DO_OLHO = 1.0;

// The whole-path view of a run: on or off, kept across plays; its framing and its
// background, made again for each play.
struct ver_tudo {
    bool ligado;
    enquadramento e;
    BITMAP* fundo;  // screen-sized
};

// The framing that fits play p, with the key poses pos/ori, into the work area above the
// readout: scaled down about its middle no more than it needs, never up; a path that
// already fits where it is gets the fixed view itself, at scale 1 and not moved.
enquadramento enquadra_play(const play_estudo* p, const ponto pos[N_CHAVES], const quat ori[N_CHAVES]);

// v->fundo made from the background fundo (screen-sized) and the blank work area limpo
// (work-area-sized): the blank area, then the key poses drawn at v->e in the key poses'
// colour, as the editor imprints them.
void faz_fundo_ver_tudo(ver_tudo* v, BITMAP* fundo, BITMAP* limpo, const ponto pos[N_CHAVES],
                        const quat ori[N_CHAVES]);

// The caption in the work area's top right corner: the scale, or that nothing needed
// it, and Z to go back.
void desenha_rotulo_ver_tudo(BITMAP* quadro, const ver_tudo* v);

#endif
