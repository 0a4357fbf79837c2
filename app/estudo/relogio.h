// The clock of study mode's playback, in microseconds: its frames last 7.5 to 120 ms,
// finer than the 10 ms ticks of the other loops.
#ifndef APP_ESTUDO_RELOGIO_H
#define APP_ESTUDO_RELOGIO_H

// Microseconds on the monotonic clock since an arbitrary origin.
long long agora_us();

// Sleeps until the clock reads `prazo`, but no longer than `maximo` microseconds, so that
// a loop that also answers keys reads them at least that often.
void dorme_ate_us(long long prazo, long long maximo);

#endif
