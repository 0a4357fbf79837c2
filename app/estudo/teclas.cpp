// The keys of study mode's playback.
#include "app/estudo/teclas.h"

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
