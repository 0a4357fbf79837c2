// The calls of the browser platform into its page (web/pagina.js): the one wait that
// suspends the program and yields to the page (ASYNCIFY), the queue of key events the
// DOM fills and that of pointer events, the copy of a frame to the canvas, the title and the files handed over.
#ifndef APP_PLATAFORMA_WEB_PAGINA_H
#define APP_PLATAFORMA_WEB_PAGINA_H

#include <cstdint>

extern "C" {

// Yields to the page for ms milliseconds, or until a key event arrives: 1 for the
// event, 0 for the time. The program's only suspending call.
int quat_pagina_espera(double ms);

// The next key event of the queue: 1 pressed, 2 released, 0 when none waits. The
// event's KeyboardEvent.code goes into codigo (n bytes, NUL-ended), the character it
// types (0 for none) into *caractere.
int quat_pagina_evento(char* codigo, int n, int* caractere);

// The rectangle at (x, y), w x h, of the 640x480 RGBA frame at rgba onto the canvas.
void quat_pagina_mostra(const std::uint8_t* rgba, int x, int y, int w, int h);

// Has the page queue pointer events from now on (study mode).
void quat_pagina_liga_ponteiro();

// The oldest pointer event, in the frame's pixels: 1, or 0 when none waits.
int quat_pagina_ponteiro(int* x, int* y, int* botoes, int* roda);

// Whether a pointer event has come since the last call.
int quat_pagina_ponteiro_novo();

// The page's title.
void quat_pagina_titulo(const char* titulo);

// The file at caminho, just written, handed to the page.
void quat_pagina_oferece(const char* caminho);
}

#endif
