// The program's reach into the library's X11 driver state (see the header for why).
//
// xalleg.h is the library's own header for this state, installed with it; its fields and
// its lock are those of the library that the program links against.
#include "app/plataforma/x11_direto.h"

#include <allegro.h>
#include <xalleg.h>

#include <cstring>

namespace {

// True when the library runs its X11 system driver and holds an open connection: never
// in the tests that start it without a display, nor with a console driver.
bool x11_ativo()
{
    return system_driver && system_driver->id == SYSTEM_XWINDOWS && _xwin.display;
}

// Sets _NET_WM_NAME, UTF8_STRING, to the title.
void poe_nome_utf8(Display* d, Window w, const char* titulo)
{
    Atom nome = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, w, nome, utf8, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(titulo),
                    (int)std::strlen(titulo));
}

// Run by allegro_exit, from main's return, a start-up failure or a fatal signal alike,
// before the graphics mode is shut down: exit functions added later run first.
void devolve_janela()
{
    XLOCK();
    if (_xwin.display && _xwin.fs_window != None && _xwin.wm_window != None) {
        XReparentWindow(_xwin.display, _xwin.wm_window, RootWindow(_xwin.display, _xwin.screen), 0, 0);
        XSync(_xwin.display, False);
    }
    XUNLOCK();
}

// Lists WM_DELETE_WINDOW in the WM_PROTOCOLS of the window. A window manager that
// follows the ICCCM sends that message to the window it shows when asked to close it,
// and kills the client of a window that does not list it.
void aceita_fechar(Display* d, Window w)
{
    Atom fechar = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &fechar, 1);
}

}  // namespace

void descarrega_x()
{
    if (!x11_ativo())
        return;
    // The library's input thread uses the same Display, and the library makes every call
    // on it under its own X lock, which keeps its driver state whole between threads:
    // so does this one.
    XLOCK();
    XFlush(_xwin.display);
    XUNLOCK();
}

int conexao_x()
{
    return x11_ativo() ? ConnectionNumber(_xwin.display) : -1;
}

void le_eventos_x()
{
    if (!x11_ativo())
        return;
    // The library's input thread makes this very call with its background functions
    // held off (DISABLE), and its keyboard, mouse and close-button handlers are written
    // for that; _xwin_handle_input takes the X lock itself.
    DISABLE();
    // The connection also turns readable with the replies to the input thread's own
    // syncs, 100 a second, which that thread reads itself: only events, read and counted
    // without a round trip to the server, are worth the handler and the sync it begins
    // with.
    XLOCK();
    bool eventos = XEventsQueued(_xwin.display, QueuedAfterReading) > 0;
    XUNLOCK();
    if (eventos)
        _xwin_handle_input();
    ENABLE();
    // An exposure is repainted while its event is handled, a copy queued like any other.
    descarrega_x();
}

void completa_janela_x(const char* titulo_utf8)
{
    if (!x11_ativo())
        return;
    XLOCK();
    Display* d = _xwin.display;
    if (_xwin.wm_window != None) {
        poe_nome_utf8(d, _xwin.wm_window, titulo_utf8);
        aceita_fechar(d, _xwin.wm_window);
        if (_xwin.fs_window != None) {
            // The full-screen window is the one the desktop sees: the same title, the
            // library's Latin-1 WM_NAME included.
            XStoreName(d, _xwin.fs_window, _xwin.window_title);
            poe_nome_utf8(d, _xwin.fs_window, titulo_utf8);
            // The library lists the close message only on its managed window, which is
            // not the one shown here.
            aceita_fechar(d, _xwin.fs_window);
            XReparentWindow(d, _xwin.wm_window, _xwin.fs_window, 0, 0);
            _add_exit_func(devolve_janela, "devolve_janela");
        }
        XFlush(d);
    }
    XUNLOCK();
}
