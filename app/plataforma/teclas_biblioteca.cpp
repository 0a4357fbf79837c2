// The keys read from the graphics library's buffer and key-state array.
#include "app/plataforma/teclas_biblioteca.h"

#include <allegro.h>

int le_tecla_biblioteca()
{
    // readkey blocks on an empty buffer, so keypressed is asked first.
    return keypressed() ? readkey() : 0;
}

bool tem_tecla_biblioteca()
{
    return keypressed();
}

bool abaixada_biblioteca(int scancode)
{
    return key[scancode] != 0;
}

void esvazia_teclas_biblioteca()
{
    clear_keybuf();
}

int le_tecla_texto_biblioteca(int* caractere)
{
    *caractere = 0;
    if (!keypressed())
        return 0;
    int scancode = 0;
    *caractere = ureadkey(&scancode);
    // Scancode 1 with character 0x61 gives 0x161; with 0x20AC the low byte becomes 0x5E, the '^'.
    return scancode << 8 | (*caractere <= 0xFF ? *caractere : '^');
}
