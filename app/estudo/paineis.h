// Study mode's methods side by side (S, during a playback and at the menu): the work
// area above the readout split into two panes, the program's letter and the chosen
// comparison's, or four, the program's, per-pair slerp's, squad's and Euler angles'.
// Each pane shows the part of the work area where the key poses and the path lie, all
// panes the same part at the same scale, at most the full view's: the key poses, its
// own trail, its own letter, the method's name and its angle from the program's letter.
// All of them show the one frame of the one playback, so the one clock and the same
// keys drive them.
//
// Conventions: quaternions w, x, y, z; single precision; angles shown in degrees.
#ifndef APP_ESTUDO_PAINEIS_H
#define APP_ESTUDO_PAINEIS_H

#include <allegro.h>

#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "interp/metodos.h"

// Most panes at once.
constexpr int MAXIMO_PAINEIS = 4;

// The two pixels between panes, in the screen's navy: the column pair 320-321, and for
// four panes the row pair 207-208 as well.
constexpr int DIVISA_X = 320, DIVISA_Y = 207;

// One pane: its rectangle, both corners inclusive, the method of its letter
// (METODO_NENHUM: the program's own), and where the full view's pixels go in it: the
// pixel (x, y) to (x0 + escala x, y0 + escala y).
struct painel {
    int x1, y1, x2, y2;
    interp::metodo_comparacao metodo;
    double escala, x0, y0;
};

// A rectangle of the full view's pixels, both corners inclusive.
struct caixa_vista {
    int x1, y1, x2, y2;
};

// Pixels of blank work area kept around the key poses and the path in each pane.
constexpr int FOLGA_PAINEL = 10;

// The number of panes after n: one, two, four, then one again.
int paineis_seguintes(int n);

// The n panes (1, 2 or 4) into p, left to right, then top to bottom, each showing the
// rectangle c of the full view scaled by the same factor across and down to fit it, at
// most 1, and centred in it; the second of two shows `escolhido`, the comparison that
// C chose, or per-pair slerp when none is. Returns how many.
int arranjo_paineis(int n, interp::metodo_comparacao escolhido, caixa_vista c, painel p[MAXIMO_PAINEIS]);

// The rectangle of the full view that the panes show for play: every vertex of the key
// poses at positions pos_chave and of the program's letter at every frame, with
// FOLGA_PAINEL around them, and within 4 screens of the work area.
caixa_vista caixa_do_play(const play_estudo* play, const ponto pos_chave[N_CHAVES]);

// Where the pixel (x, y) of the full view falls in pane p.
void no_painel(const painel& p, double x, double y, double* px, double* py);

// Frame i of play in n panes (2 or 4): the frame's surroundings, bar, tick and readout
// as in one pane, and over the work area above the readout the panes, each with the
// key poses of positions pos_chave, its trail when v.rastro, and its letter. nivel,
// fase and v.metodo go into the readout, and the warning aviso, when not null, as in one
// pane.
void compoe_paineis_estudo(BITMAP* quadro, BITMAP* fundo, const play_estudo* play, const ponto pos_chave[N_CHAVES],
                           int i, vista_estudo v, int n, int nivel, fase_play fase, const char* aviso = nullptr);

#endif
