// The control of a study-mode playback.
#include "app/estudo/controle.h"

#include <allegro.h>

comando_play comando_da_tecla(int scancode, int caractere)
{
    switch (scancode) {
    case KEY_SPACE: return PLAY_PAUSA;
    case KEY_RIGHT: return PLAY_AVANCA;
    case KEY_LEFT: return PLAY_VOLTA;
    case KEY_PLUS_PAD: return PLAY_MAIS;
    case KEY_MINUS:
    case KEY_MINUS_PAD: return PLAY_MENOS;
    case KEY_R: return PLAY_REINICIA;
    default: break;
    }
    // The main keyboard's + is a shifted key, where it lies depending on the layout:
    // known by its character.
    if (caractere == '+')
        return PLAY_MAIS;
    return PLAY_NADA;
}

long long periodo_us(int nivel)
{
    // 30 ms times 2^-nivel, exact in microseconds down to 7.5 ms.
    return nivel >= 0 ? QUADRO_US >> nivel : QUADRO_US << -nivel;
}

controle_play inicia_controle(int n, int nivel, long long agora)
{
    return {0, n, false, nivel, agora + periodo_us(nivel), n <= 0};
}

bool passo_controle(controle_play* c, comando_play cmd, long long agora)
{
    int antes = c->indice;
    switch (cmd) {
    case PLAY_PAUSA:
        c->pausado = !c->pausado;
        // Resumed: the frame on screen gets a whole period again.
        if (!c->pausado)
            c->prazo = agora + periodo_us(c->nivel);
        break;
    case PLAY_AVANCA:
        if (c->pausado && c->indice < c->n - 1)
            c->indice++;
        break;
    case PLAY_VOLTA:
        if (c->pausado && c->indice > 0)
            c->indice--;
        break;
    case PLAY_MAIS:
    case PLAY_MENOS:
        c->nivel += cmd == PLAY_MAIS ? 1 : -1;
        if (c->nivel > NIVEL_MAXIMO)
            c->nivel = NIVEL_MAXIMO;
        if (c->nivel < NIVEL_MINIMO)
            c->nivel = NIVEL_MINIMO;
        // Only the time changes: the frame on screen lasts one period of the new speed.
        c->prazo = agora + periodo_us(c->nivel);
        break;
    case PLAY_REINICIA:
        if (c->pausado) {
            c->indice = 0;
            c->pausado = false;
            c->prazo = agora + periodo_us(c->nivel);
        }
        break;
    case PLAY_NADA: break;
    }

    if (!c->pausado && agora >= c->prazo) {
        if (c->indice < c->n - 1) {
            c->indice++;
            c->prazo += periodo_us(c->nivel);
            // Fallen behind by more than a frame (a slow machine, a blocked display):
            // the next frame gets its whole period rather than a rush of frames.
            if (agora >= c->prazo)
                c->prazo = agora + periodo_us(c->nivel);
        } else {
            c->fim = true;
        }
    }
    return c->indice != antes;
}
