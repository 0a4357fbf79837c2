// Study mode's quaternion view (V, at the menu and while paused): the unit quaternions of
// a play projected into 3-D from -1 (render/projecao_quat.h), over the work area above
// the readout. The sphere of the half turns, the axes, the three key orientations, the
// program's path and the comparison method's, and the frame on screen; the arrows turn
// the view.
#ifndef APP_ESTUDO_VISTA_QUAT_H
#define APP_ESTUDO_VISTA_QUAT_H

#include <allegro.h>

#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "interp/metodos.h"
#include "render/projecao_quat.h"

// The picture's centre and its pixels per unit: the sphere, a radius of 100, and the
// axes' names 1.3 out fit between the legend's rows at the top (50..82) and the note's
// at the bottom (360), at any turn.
constexpr int VISTA_CX = 320, VISTA_CY = 220;
constexpr double VISTA_ESCALA = 100.0;
// The rows the picture is clipped to, between the legend and the note.
constexpr int VISTA_Y1 = AREA_Y1 + 42, VISTA_Y2 = PAINEL_Y1 - 16;

// The view's turn in arrow presses of 15°, Right and Up positive. It opens 30° round
// from the letter's own view, whose eye lies on the x axis, and 15° from above, so that
// all three axes show.
struct giro_vista {
    int guinada, arfagem;
};
constexpr giro_vista GIRO_INICIAL = {-2, 1};
constexpr double GRAUS_POR_SETA = 15.0;

angulos_vista angulos_do_giro(giro_vista g);

// The arrow keys turn the view: the giro after the key of that scancode, and true; any
// other key: g as it was, and false.
bool gira_com_seta(int scancode, giro_vista* g);

// Where p falls on the screen, the view turned by v: orthographic, its depth dropped.
void na_tela_da_vista(ponto p, angulos_vista v, int* coluna, int* linha);

// The key orientations as the view shows them: the first on the side w >= 0, the others
// on the program's path's side at the frames that show them, so that they lie on it.
void chaves_da_vista(const play_estudo* p, quat chave[N_CHAVES]);

// Draws the view of play p at frame i (its dot), with method m's path beside the
// program's (none: the program's alone), turned by v, over the work area above the
// readout, unclipped: at the fixed scale of VISTA_ESCALA about the centre, or, when
// ajustada (Z), zoomed and moved so that the keys and the paths shown fill the clipped
// rows. Each key's number stands where it covers the least of the marks. Returns how
// many points were left out, beyond DISTANCIA_MAXIMA_VISTA; the view says so when any were.
int desenha_vista_quat(BITMAP* quadro, const play_estudo* p, int i, interp::metodo_comparacao m, angulos_vista v,
                       bool ajustada = false);

#endif
