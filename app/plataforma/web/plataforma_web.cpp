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

bool le_ponteiro(evento_ponteiro* e)
{
    return quat_pagina_ponteiro(&e->x, &e->y, &e->botoes, &e->roda) != 0;
}

// Each call set by its name: the record's fields are in the order of its header, and
// any added to it stays null here until the page has its own.
plataforma faz_plataforma()
{
    plataforma p = {};
    p.ticks = ticks_ritmo;
    p.agora_us = agora_us;
    p.espera_tick_ou_tecla = espera_tick_ou_tecla;
    p.espera_tecla = espera_tecla;
    p.espera_tecla_ate_us = espera_tecla_ate_us;
    p.le_tecla = le_tecla;
    p.tem_tecla = tem_tecla;
    p.abaixada = abaixada;
    p.esvazia_teclas = esvazia_teclas;
    p.fechar_pedido = fechar_pedido;
    p.apresenta = apresenta;
    p.apresenta_parte = apresenta_parte;
    p.oferece_arquivo = quat_pagina_oferece;
    p.liga_ponteiro = quat_pagina_liga_ponteiro;
    p.le_ponteiro = le_ponteiro;
    return p;
}

}  // namespace

const plataforma PLATAFORMA_WEB = faz_plataforma();
