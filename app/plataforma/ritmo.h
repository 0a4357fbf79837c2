// The pacing of the program's loops by a 100 Hz clock: the clock and the waits of the X11
// platform (app/plataforma/plataforma_x11.h).
//
// Every loop sleeps until its next deadline instead of spinning a processor core, and
// wakes the moment a key arrives: the editor on the ticks of a 100 Hz count while an
// Escape held from the menu is still its concern, a playback at the end of its frame
// (30 ms at normal speed), and the loops with nothing to do until a key only then.
#ifndef APP_PLATAFORMA_RITMO_H
#define APP_PLATAFORMA_RITMO_H

// The clock's units, RITMO_HZ among them.
#include "app/plataforma/plataforma.h"

// Starts the 100 Hz count at tick 0.
void inicia_ritmo();

// Ticks counted since inicia_ritmo; 64 bits, so a count of 100 a second never wraps
// (an int would after 248 days).
long long ticks_ritmo();

// Microseconds since inicia_ritmo, on the same monotonic clock as the ticks.
long long agora_us();

// The wait of a loop that answers keys and also has passes without one to make (the
// editor while an Escape held from the menu may still repeat): until the next tick, or until a key pressed or released, or the close
// button, ends it at once. A wait ended early leaves its tick to the next one, so the
// passes without keys keep their 10 ms beat, without drift.
void espera_tick_ou_tecla();

// The wait of a loop with nothing to do until a key (a still page, a menu, a paused
// playback): until a key pressed or released, or the close button, or tick `tick` at the
// latest; at once while keys wait in the keyboard buffer, which such a loop reads one a
// pass. Idle, it wakes only at `tick`, where a 10 ms beat woke the program 100 times a
// second for nothing.
void espera_tecla(long long tick);

// Waits until tick `tick` of the count, or until a key or the close button, whichever
// comes first: true when it was not the tick. The step that espera_tick_ou_tecla takes.
bool espera_tecla_ate(long long tick);

// The same wait to a deadline in microseconds of agora_us: the wait of a playback whose
// frames answer keys. A deadline already past returns false at once.
bool espera_tecla_ate_us(long long prazo_us);

// Ends the wait for a key under way, or the next one when none is: for the callbacks of
// the library's keyboard and close button, on whichever thread they run.
void acorda_espera();

// Has every key event that the library reads, presses, repeats and releases, call
// acorda_espera (after install_keyboard).
void acorda_com_teclas();

#endif
