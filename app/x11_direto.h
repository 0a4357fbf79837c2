// The program's only reach into the graphics library's X11 driver: the connection to the
// X server that the library keeps in its driver state.
//
// The library's own input thread syncs with the server and reads its events only about
// every 10 ms, and a copy to the screen is only queued in the connection's buffer until
// then: a key waited up to 10 ms to be read and the changed screen up to 10 ms more to be
// sent. These calls read the events and send the copies at once. Each is harmless, and
// does nothing, when the library runs without its X11 driver.
#ifndef APP_X11_DIRETO_H
#define APP_X11_DIRETO_H

// Sends every request queued on the library's X connection, the last copy to the
// screen among them, to the server now.
void descarrega_x();

// The file descriptor of the library's X connection, to wait on; -1 without one.
int conexao_x();

// Has the library read the X connection and handle every event queued on it (keys,
// exposures, the close button) now, on the calling thread, exactly as its own input
// thread does on its 10 ms cycle; what it repaints is sent at once.
void le_eventos_x();

#endif
