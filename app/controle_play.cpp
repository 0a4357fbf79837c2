// The pacing of a playback.
#include "app/controle_play.h"

#include <algorithm>

#include "app/plataforma/plataforma.h"

long long periodo_us(int nivel)
{
    // The frame times 2^-nivel, exact in microseconds down to 7.5 ms.
    return nivel >= 0 ? QUADRO_US >> nivel : QUADRO_US << -nivel;
}

controle_play inicia_controle(int n, int nivel, long long agora)
{
    return {0, n, false, nivel, agora + periodo_us(nivel), n <= 0};
}

void retoma_controle(controle_play* c, long long agora)
{
    c->prazo = agora + periodo_us(c->nivel);
}

bool vai_ao_quadro(controle_play* c, int i)
{
    const int antes = c->indice;
    if (c->pausado)
        c->indice = std::clamp(i, 0, c->n - 1);
    return c->indice != antes;
}

bool passo_controle(controle_play* c, comando_play cmd, long long agora)
{
    int antes = c->indice;
    switch (cmd) {
    case PLAY_PAUSA:
        c->pausado = !c->pausado;
        // Resumed: the frame on screen gets a whole period again.
        if (!c->pausado)
            retoma_controle(c, agora);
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
        c->nivel = std::clamp(c->nivel + (cmd == PLAY_MAIS ? 1 : -1), NIVEL_MINIMO, NIVEL_MAXIMO);
        // The frame on screen keeps its deadline, or ends within the new speed's
        // period when that comes sooner. A deadline moved to a whole new period at every
        // press froze the playback under a held key: the display repeats a key every
        // 40 ms, and at a quarter speed a frame lasts 120 ms.
        c->prazo = std::min(c->prazo, agora + periodo_us(c->nivel));
        break;
    case PLAY_REINICIA:
        c->indice = 0;
        c->pausado = false;
        retoma_controle(c, agora);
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
                retoma_controle(c, agora);
        } else {
            c->fim = true;
        }
    }
    return c->indice != antes;
}
