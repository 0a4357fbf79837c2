// A line of text asked for over study mode's screen, until Enter or Escape: the loop
// that reads its keys on the platform, and the line drawn over the readout's last four
// lines, its label, the text with its cursor, and the reason of a refusal or a hint.
#ifndef APP_ESTUDO_PEDE_LINHA_H
#define APP_ESTUDO_PEDE_LINHA_H

#include <allegro.h>

#include <functional>
#include <string>

#include "app/estudo/linha_texto.h"
#include "app/plataforma/plataforma.h"

// What the line says around its text.
struct linha_pedida {
    const char* rotulo;  // the line above the text, what is asked for
    const char* dica;    // the line below it while no reason is shown: its keys
};

// Draws l over the readout of the frame in quadro, which holds the screen beneath it.
void desenha_linha_pedida(BITMAP* quadro, const linha_texto& l, const linha_pedida& o_que);

// Runs the line l on platform p: each time, compoe makes the screen beneath it in
// quadro, and the line is drawn over it and presented. At Enter, confere says why the
// text cannot be taken ("" when it can): the line then stays, with the reason. True
// when Enter took the text (l->texto), false for Escape or the close request.
bool pede_linha(const plataforma* p, BITMAP* quadro, linha_texto* l, const linha_pedida& o_que,
                const std::function<void(BITMAP*)>& compoe,
                const std::function<std::string(const std::string&)>& confere);

#endif
