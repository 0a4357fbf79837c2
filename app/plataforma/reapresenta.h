// The beat of the screens that wait for a key with a picture that seldom changes (the
// title, the help pages): the picture is presented when it changes, and otherwise again
// only at a slow beat.
//
// Presenting the unchanged picture on every 10 ms pass kept a core busy for nothing:
// idle, the title cost 7.0% of a core at scale 1 and 29.5% at scale 3 (16.9% more in
// the X server), a help page 7.9% and 45.5% (28.0%), beside 2.3% for a program that
// does nothing while idle. But the picture must still come back on its own when another
// X client paints over the window, which sends no expose: hence the beat.
#ifndef APP_PLATAFORMA_REAPRESENTA_H
#define APP_PLATAFORMA_REAPRESENTA_H

#include "app/plataforma/plataforma.h"

// One second of the 100 Hz clock: a picture painted over is back within a second, and
// the copies cost a hundredth of those of every pass, which leaves the idle title and
// help pages at the floor's share of a core at every scale (README, make bench).
constexpr int TICKS_REAPRESENTA = RITMO_HZ;

// True when the picture is to be presented at tick agora: it changed, or
// TICKS_REAPRESENTA ticks have passed since *ultimo, the tick it was last presented at;
// then agora becomes *ultimo.
bool hora_de_apresentar(long long* ultimo, bool mudou, long long agora);

#endif
