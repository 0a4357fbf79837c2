// The pacing of a playback: the frame on screen and the moment the next one is due, with
// the commands of study mode's playback keys (pause, single steps, speed, start again),
// as a pure function of the commands and of the clock's readings, so that it is tested
// without a screen. The default mode's playback is this with no command at all.
#ifndef APP_CONTROLE_PLAY_H
#define APP_CONTROLE_PLAY_H

// The speed is 2^nivel times: from a quarter to four times.
constexpr int NIVEL_MINIMO = -2, NIVEL_MAXIMO = 2;

// What a key asks of the playback.
enum comando_play {
    PLAY_NADA,
    PLAY_PAUSA,    // pause, or resume
    PLAY_AVANCA,   // while paused: one frame forward
    PLAY_VOLTA,    // while paused: one frame back
    PLAY_MAIS,     // twice the speed
    PLAY_MENOS,    // half the speed
    PLAY_REINICIA  // from frame 0 again, playing
};

struct controle_play {
    int indice;       // the frame on screen, 0 .. n - 1
    int n;            // frames of the play
    bool pausado;     // paused: the frame on screen stays until a step or a resume
    int nivel;        // the speed, 2^nivel times
    long long prazo;  // clock reading (us) at which the frame on screen has had its time
    bool fim;         // the last frame has had its time: the playback is over
};

// How long a frame lasts at a speed level, in microseconds: 120, 60, 30, 15 or 7.5 ms.
long long periodo_us(int nivel);

// A play of n frames starting at clock reading agora: frame 0 on screen, playing.
controle_play inicia_controle(int n, int nivel, long long agora);

// Carries out cmd, then lets the clock move the playback on: at most one frame a call,
// so that a late call shows every frame all the same, only later. Returns true when the
// frame on screen changed.
bool passo_controle(controle_play* c, comando_play cmd, long long agora);

// While paused: frame i (brought within the play) on screen, as the steps would reach
// it one by one. Returns true when the frame on screen changed.
bool vai_ao_quadro(controle_play* c, int i);

// The frame on screen gets a whole period from agora: after the playback stood still
// for something else (the help pages).
void retoma_controle(controle_play* c, long long agora);

#endif
