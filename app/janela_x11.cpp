// What the library leaves undone on the program's X window, done here through its X11
// driver state (_xwin, declared in the xalleg.h that Debian installs with the library):
//   - the UTF-8 title. The library sets only WM_NAME, in Latin-1; window managers and
//     taskbars of today read _NET_WM_NAME, UTF-8, and show "quat" or a mangled title
//     without it.
//   - one top-level window under the full-screen driver. The library makes its managed
//     window, 320x200 and unmapped, at allegro_init; the full-screen driver then shows
//     the picture in a window of its own over the whole screen and leaves that first one
//     beside it, a second, untitled-looking window for any tool that lists them. It is
//     kept inside the full-screen window while the mode lasts and handed back before
//     the library shuts the mode down: the library destroys the full-screen window with
//     every window inside it, and then its managed window once more.
#include "app/janela.h"

#include <allegro.h>
#include <xalleg.h>

#include <cstring>

namespace {

// Sets _NET_WM_NAME, UTF8_STRING, to the title.
void poe_nome_utf8(Display* d, Window w)
{
    Atom nome = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, w, nome, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(TITULO_JANELA),
                    (int)std::strlen(TITULO_JANELA));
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

}  // namespace

void completa_janela()
{
    XLOCK();
    Display* d = _xwin.display;
    if (d && _xwin.wm_window != None) {
        poe_nome_utf8(d, _xwin.wm_window);
        if (_xwin.fs_window != None) {
            // The full-screen window is the one the desktop sees: the same title, the
            // library's Latin-1 WM_NAME included.
            XStoreName(d, _xwin.fs_window, _xwin.window_title);
            poe_nome_utf8(d, _xwin.fs_window);
            XReparentWindow(d, _xwin.wm_window, _xwin.fs_window, 0, 0);
            _add_exit_func(devolve_janela, "devolve_janela");
        }
        XFlush(d);
    }
    XUNLOCK();
}
