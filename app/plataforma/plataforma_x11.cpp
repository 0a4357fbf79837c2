// The X11 platform's record: the calls that the loops made on the library and on the
// clock themselves, each the very same call.
#include "app/plataforma/plataforma_x11.h"

#include "app/plataforma/apresenta.h"
#include "app/plataforma/janela.h"
#include "app/plataforma/ponteiro_x11.h"
#include "app/plataforma/ritmo.h"

namespace {

int le_tecla()
{
    return keypressed() ? readkey() : 0;
}

bool tem_tecla()
{
    return keypressed();
}

bool abaixada(int scancode)
{
    return key[scancode] != 0;
}

void esvazia_teclas()
{
    clear_keybuf();
}

// readkey's value and the whole character, from one read of the library's buffer,
// which holds the character as Unicode.
int le_tecla_texto(int* caractere)
{
    *caractere = 0;
    if (!keypressed())
        return 0;
    int scancode = 0;
    *caractere = ureadkey(&scancode);
    return scancode << 8 | (*caractere <= 0xFF ? *caractere : '^');
}

}  // namespace

// The desktop's files are the user's where they are written: none is offered.
const plataforma PLATAFORMA_X11 = {
    ticks_ritmo,
    agora_us,
    espera_tick_ou_tecla,
    espera_tecla,
    espera_tecla_ate_us,
    le_tecla,
    tem_tecla,
    abaixada,
    esvazia_teclas,
    fechar_pedido,
    apresenta,
    apresenta_parte,
    liga_ponteiro_x11,
    le_ponteiro_x11,
    nullptr,
    le_tecla_texto,
};
