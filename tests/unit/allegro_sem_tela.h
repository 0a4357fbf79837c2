// Starts the graphics library without a display, once per test program, so that tests
// can draw into memory bitmaps and read datafiles.
#ifndef TESTES_ALLEGRO_SEM_TELA_H
#define TESTES_ALLEGRO_SEM_TELA_H

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

inline void inicia_allegro_sem_tela()
{
    static bool feito = false;
    if (!feito) {
        install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(8);
        feito = true;
    }
}

#endif
