// The browser platform's record.
#include "app/plataforma/web/plataforma_web.h"

#include "app/plataforma/apresenta.h"
#include "app/plataforma/janela.h"
#include "app/plataforma/ritmo.h"
#include "app/plataforma/web/pagina.h"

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

}  // namespace

const plataforma PLATAFORMA_WEB = {
    ticks_ritmo,         agora_us, espera_tick_ou_tecla, espera_tecla,  espera_tecla_ate_us, le_tecla,
    tem_tecla,           abaixada, esvazia_teclas,       fechar_pedido, apresenta,           apresenta_parte,
    quat_pagina_oferece,
};
