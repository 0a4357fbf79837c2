// The program's reach into the graphics library's X11 driver: the connection to the X
// server that the library keeps in its driver state, and its windows. (The direct
// present of an enlarged window, app/plataforma/apresenta_direta.h, reaches into its
// picture.)
//
// The library's own input thread syncs with the server and reads its events only about
// every 10 ms, and a copy to the screen is only queued in the connection's buffer until
// then: a key waited up to 10 ms to be read and the changed screen up to 10 ms more to be
// sent. These calls read the events and send the copies at once. Each is harmless, and
// does nothing, when the library runs without its X11 driver.
#ifndef APP_PLATAFORMA_X11_DIRETO_H
#define APP_PLATAFORMA_X11_DIRETO_H

// Sends every request queued on the library's X connection, the last copy to the
// screen among them, to the server now.
void descarrega_x();

// The file descriptor of the library's X connection, to wait on; -1 without one.
int conexao_x();

// Has the library read the X connection and handle every event queued on it (keys,
// exposures, the close button) now, on the calling thread, exactly as its own input
// thread does on its 10 ms cycle; what it repaints is sent at once.
void le_eventos_x();

// What the library leaves undone on its X windows, right after the graphics mode is set:
//   - the UTF-8 title. The library sets only WM_NAME, in Latin-1; window managers and
//     taskbars of today read _NET_WM_NAME, UTF-8, and show "quat" or a mangled title
//     without it.
//   - the close message listed in WM_PROTOCOLS of the window that is shown, under either
//     driver: the library lists it only on its managed window, which the full-screen
//     driver does not show.
//   - one top-level window under the full-screen driver. The library makes its managed
//     window, 320x200 and unmapped, at allegro_init; the full-screen driver then shows
//     the picture in a window of its own over the whole screen and leaves that first one
//     beside it, a second, untitled-looking window for any tool that lists them. It is
//     kept inside the full-screen window while the mode lasts and handed back before
//     the library shuts the mode down: the library destroys the full-screen window with
//     every window inside it, and then its managed window once more.
void completa_janela_x(const char* titulo_utf8);

#endif
