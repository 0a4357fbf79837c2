// The X11 platform's record: the calls that the loops made on the library and on the
// clock themselves, each the very same call.
#include "app/plataforma/plataforma_x11.h"

#include "app/plataforma/apresenta.h"
#include "app/plataforma/janela.h"
#include "app/plataforma/ponteiro_x11.h"
#include "app/plataforma/ritmo.h"
#include "app/plataforma/teclas_biblioteca.h"

// The desktop's files are the user's where they are written: none is offered.
const plataforma PLATAFORMA_X11 = {
    ticks_ritmo,
    agora_us,
    espera_tick_ou_tecla,
    espera_tecla,
    espera_tecla_ate_us,
    le_tecla_biblioteca,
    tem_tecla_biblioteca,
    abaixada_biblioteca,
    esvazia_teclas_biblioteca,
    fechar_pedido,
    apresenta,
    apresenta_parte,
    liga_ponteiro_x11,
    le_ponteiro_x11,
    nullptr,
    le_tecla_texto_biblioteca,
};
