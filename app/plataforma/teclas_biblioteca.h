// The keys as every platform's keyboard driver leaves them: the graphics library's
// keyboard buffer and its key-state array, read the same way on the desktop and in the
// page. Each is a field of the platform record (app/plataforma/plataforma.h).
#ifndef APP_PLATAFORMA_TECLAS_BIBLIOTECA_H
#define APP_PLATAFORMA_TECLAS_BIBLIOTECA_H

// The next key pressed, readkey's value, or 0 when none waits.
int le_tecla_biblioteca();

// Whether a key waits in the buffer, left there.
bool tem_tecla_biblioteca();

// Whether the key of scancode is held down now.
bool abaixada_biblioteca(int scancode);

// Every key waiting dropped.
void esvazia_teclas_biblioteca();

// The next key pressed, as le_tecla_biblioteca gives it (a character past Latin-1 as
// '^' in its low byte), with the whole character in *caractere, from one read of the
// buffer, which holds it as Unicode; 0, and *caractere 0, when none waits.
int le_tecla_texto_biblioteca(int* caractere);

#endif
