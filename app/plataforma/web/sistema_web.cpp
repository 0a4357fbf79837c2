// The graphics library's system and timer drivers for the browser, and the lists that
// name the browser's drivers: the library's portable core, built with no driver of
// its own (web/bibliotecas.sh), finds these by the names its Unix port would give them.
#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <emscripten.h>

#include "app/plataforma/web/pagina.h"
#include "app/plataforma/web/teclado_web.h"
#include "app/plataforma/web/tela_web.h"

namespace {

// The drivers' ids, as the library names its own: four letters.
constexpr int SYSTEM_WEB = AL_ID('W', 'E', 'B', 'S');
constexpr int TIMER_WEB = AL_ID('W', 'E', 'B', 'T');

// One thread, so nothing to lock: the library asks for a mutex all the same
// (install_timer), and is given this one, never held.
int mutex_unico;

void* cria_mutex()
{
    return &mutex_unico;
}

void nada_com_mutex(void*) {}

int inicia_sistema()
{
    // The screen is the page's canvas: 8 bits a pixel are asked for, 32 shown.
    os_type = OSTYPE_UNKNOWN;
    return 0;
}

void fecha_sistema() {}

void nome_do_executavel(char* saida, int n)
{
    do_uconvert("/quat/quat", U_ASCII, saida, U_CURRENT, n);
}

void titulo(const char* nome)
{
    char utf8[256];
    do_uconvert(nome, U_CURRENT, utf8, U_UTF8, sizeof utf8);
    quat_pagina_titulo(utf8);
}

int cor_da_area()
{
    return 32;
}

int resolucao(int* w, int* h)
{
    *w = 640;
    *h = 480;
    return 0;
}

void cede()
{
    quat_pagina_espera(0);
}

_DRIVER_INFO lista_tela[] = {{GFX_WEB, &gfx_web, TRUE}, {0, nullptr, 0}};
_DRIVER_INFO lista_teclado[] = {{KEYBOARD_WEB, &keyboard_web, TRUE}, {0, nullptr, 0}};
_DRIVER_INFO lista_vazia[] = {{0, nullptr, 0}};

_DRIVER_INFO* drivers_tela()
{
    return lista_tela;
}

_DRIVER_INFO* drivers_teclado()
{
    return lista_teclado;
}

_DRIVER_INFO* nenhum_driver()
{
    return lista_vazia;
}

_DRIVER_INFO* drivers_relogio();

// The timer without a thread: the program paces itself on the page's clock
// (app/plataforma/web/ritmo_web.cpp) and installs no interrupt, so the library's
// interrupts are refused; rest is a sleep that yields to the page.
int inicia_relogio()
{
    return 0;
}

void fecha_relogio() {}

int recusa_int(void (*)(), long)
{
    return -1;
}

int recusa_param_int(void (*)(void*), void*, long)
{
    return -1;
}

void descansa(unsigned int ms, void (*chamada)())
{
    const double fim = emscripten_get_now() + ms;
    for (double agora = emscripten_get_now(); agora < fim; agora = emscripten_get_now()) {
        if (chamada)
            chamada();
        quat_pagina_espera(chamada ? 0 : fim - agora);
    }
}

TIMER_DRIVER relogio_web = {
    TIMER_WEB, empty_string,     empty_string, "Browser timer", inicia_relogio, fecha_relogio, recusa_int,
    nullptr,   recusa_param_int, nullptr,      nullptr,         nullptr,        descansa,
};

_DRIVER_INFO lista_relogio[] = {{TIMER_WEB, &relogio_web, TRUE}, {0, nullptr, 0}};

_DRIVER_INFO* drivers_relogio()
{
    return lista_relogio;
}

}  // namespace

// clang-format off
SYSTEM_DRIVER system_web = {
    SYSTEM_WEB, empty_string, empty_string, "Browser",
    inicia_sistema, fecha_sistema, nome_do_executavel,
    nullptr,  // find_resource
    titulo,
    nullptr,  // set_close_button_callback: a page has none
    nullptr, nullptr, nullptr, nullptr,  // message, assert, console state
    nullptr, nullptr, nullptr, nullptr, nullptr,  // bitmaps: the library's own
    nullptr, nullptr, nullptr,  // palette and vtables: the library's own
    nullptr, nullptr,  // display switching
    cor_da_area, resolucao,
    nullptr,  // get_gfx_safe_mode
    cede,
    cria_mutex, nada_com_mutex, nada_com_mutex, nada_com_mutex,
    drivers_tela, nenhum_driver, nenhum_driver, drivers_teclado, nenhum_driver, nenhum_driver, drivers_relogio,
};
// clang-format on

extern "C" {
// The lists the library reads by these names: this system, and the timers of a
// system that names none.
_DRIVER_INFO _system_driver_list[] = {
    {SYSTEM_WEB, &system_web, TRUE}, {SYSTEM_NONE, &system_none, FALSE}, {0, nullptr, 0}};
_DRIVER_INFO _timer_driver_list[] = {{0, nullptr, 0}};
}
