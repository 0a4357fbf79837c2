// What the program's loops need of the machine they run on, and all that they use of it:
// the clock, the wait for a key or for a moment, the keys, the pointer, the close request
// and the copy of a frame to the screen. A platform is this record; the loops (the session's, the help
// viewer's) are written once against it, and a platform adds only these calls. The one
// of the graphics library's X11 driver is app/plataforma/plataforma_x11.h.
//
// Keys are the library's: a key read is readkey()'s value, the KEY_* scancode in the high
// byte and the character in the low one; a key held down is named by its scancode.
#ifndef APP_PLATAFORMA_PLATAFORMA_H
#define APP_PLATAFORMA_PLATAFORMA_H

#include <allegro.h>

// Ticks a second of the loops' clock.
constexpr int RITMO_HZ = 100;
// Ticks one playback frame lasts: 30 ms, so 101 frames take about 3 s.
constexpr int TICKS_QUADRO = 3;
// The same frame in microseconds, the unit of the playback's deadlines: study mode's
// speeds make frames of 7.5 to 120 ms, finer than a tick.
constexpr long long QUADRO_US = TICKS_QUADRO * 1000000LL / RITMO_HZ;
// The `tick` of a loop with nothing at all to do until a key, a second away: a bound,
// not a beat, and the loop's pass then finds nothing new.
constexpr int TICKS_SEM_TECLA = RITMO_HZ;

// One event of the pointer (the mouse; the browser page's touch maps onto it): where it
// is and what is held after the event.
struct evento_ponteiro {
    int x, y;    // in the 640x480 frame's pixels, already divided by the window's scale
    int botoes;  // the buttons held: BOTAO_ESQUERDO, BOTAO_DIREITO, BOTAO_MEIO
    int roda;    // wheel notches since the last event: + rolled away from the user (up)
};
constexpr int BOTAO_ESQUERDO = 1, BOTAO_DIREITO = 2, BOTAO_MEIO = 4;

struct plataforma {
    // The clock: ticks of RITMO_HZ, and microseconds, since the program started, on one
    // monotonic clock.
    long long (*ticks)();
    long long (*agora_us)();

    // The waits, each ended at once by a key pressed or released or by the close request,
    // and once liga_ponteiro has been called by a pointer event as well.
    // A loop that also has passes without a key to make: until the next tick of a
    // steady beat.
    void (*espera_tick_ou_tecla)();
    // A loop with nothing to do until a key: until tick `tick` at the latest, and not at
    // all while keys wait to be read.
    void (*espera_tecla)(long long tick);
    // A playback: until the deadline in microseconds of agora_us; true when a key or the
    // close request ended it.
    bool (*espera_tecla_ate_us)(long long prazo_us);

    // The keys: the next one pressed, 0 when none waits; whether one waits, left to be
    // read; whether the key of a scancode is held down now; and every key waiting
    // dropped.
    int (*le_tecla)();
    bool (*tem_tecla)();
    bool (*abaixada)(int scancode);
    void (*esvazia_teclas)();

    // True once the user has asked the program to close (the window's close button):
    // every loop then returns.
    bool (*fechar_pedido)();

    // The copy of the whole frame, TELA_L x TELA_A, or of its rectangle at (x, y), w x h,
    // to the same place on the screen, sent to the display at once. The frame is a memory
    // bitmap of the screen's layout that holds what the screen shows afterwards.
    void (*apresenta)(BITMAP* quadro);
    void (*apresenta_parte)(BITMAP* quadro, int x, int y, int w, int h);

    // A file the program has just written whole for the user, by its path (study mode's
    // E at the menu writes a GIF and a CSV, one call each, after both are in place): a
    // platform whose user cannot reach the files where they are written offers it
    // there, the browser's page as a download; the file stays where it is, and the path
    // is valid only during the call. Null on the desktop, where the file is already the
    // user's and the menu's line names it.
    void (*oferece_arquivo)(const char* caminho);

    // The pointer, for a mode that takes it (study mode) and never otherwise: until
    // liga_ponteiro is called the pointer does nothing, and no cursor changes. Then each
    // motion, button press or release and wheel notch queues an event, and le_ponteiro
    // takes the oldest (false when none waits). Motions with nothing else changed may be
    // merged into the last one queued: a consumer must take each event's position and
    // buttons as the state after it, and a press or release is an event of its own.
    void (*liga_ponteiro)();
    bool (*le_ponteiro)(evento_ponteiro* e);
};

#endif
