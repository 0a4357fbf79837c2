// The start-up that the window program and the export share, and its release: the
// command line, the language, the file of sets (or the ready-made lesson), the library
// started once, the program's folder, the datafile checked then loaded, and the bitmaps
// made from it; then the mode asked for. Only the display differs: the window program
// starts the library's system with its keyboard, timer and window, and opens the
// graphics mode; the export starts it with no system driver and opens none.
#ifndef APP_INICIO_INICIO_H
#define APP_INICIO_INICIO_H

#include <allegro.h>

#include <string>

#include "app/conjuntos.h"
#include "app/estudo/modo.h"
#include "app/inicio/opcoes.h"
#include "app/sessao.h"

// What the start-up made for the run; encerra releases it.
struct partida {
    opcoes op = {};             // the command line
    conjuntos_da_licao licao;   // the sets of --poses; in study mode without it, the ready-made lesson
    bool com_tela = false;      // the window program; false: the export, with no display
    DATAFILE* dados = nullptr;  // the datafile, checked then loaded; null for a CSV, which draws no picture
    BITMAP* fundo = nullptr;    // the background, the datafile's own pixels, which the key imprints go into
    BITMAP* limpo = nullptr;    // the blank work area, AREA_L x AREA_A of COR_LIMPO
    estudo_da_execucao* estudo = nullptr;  // study mode's record and state (prepara_modo); null for none
};

// inicia's answer when the run goes on; any other is the program's exit status.
constexpr int INICIO_PRONTO = -1;

// The start-up, up to the first frame: INICIO_PRONTO with everything made (on the window
// program the graphics mode open and the palette set, temp, help1 and help2 made), or
// the exit status once everything is released and the reason said: 0 after the usage
// (--help), OPCOES_STATUS_ERRO for a bad command line or file of sets, 1 for a failure
// of the start-up.
int inicia(int argc, char** argv, partida* p);

// The mode the options ask for, made: the default one, or study mode's with its
// comparison letter at the start (after the palette, which it adds to); null when
// study mode's bitmaps cannot be made.
const modo* prepara_modo(partida* p);

// A failure after the start-up: everything released, the library shut down, then the
// line on standard error, "quat: O_QUE" (on the window program with the library's
// reason after it); returns the status 1.
int desiste(partida* p, const std::string& o_que);

// Releases everything that inicia and prepara_modo made; again, nothing.
void encerra(partida* p);

#endif
