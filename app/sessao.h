// The session: the loops of the program after its title, the pose editor, the playback
// and the menu after it, written once for both modes and run on a platform
// (app/plataforma/plataforma.h). A mode is the record of what it adds to them: how it
// composes the editor's frame and a playback's, a third help page, the keys a playback
// reads, its keys at the menu, and the pointer when it takes it. Only the loops present a frame: a mode's hook
// composes, and asks.
#ifndef APP_SESSAO_H
#define APP_SESSAO_H

#include <allegro.h>

#include <string>

#include "app/conjuntos.h"
#include "app/controle_play.h"
#include "app/editor.h"
#include "app/gravacao.h"
#include "app/plataforma/plataforma.h"
#include "app/reproducao.h"

// Where a playback frame is composed for: the phases that a mode's readout tells apart.
enum fase_play {
    FASE_TOCANDO,  // the playback running
    FASE_PAUSADA,  // the playback paused
    FASE_MENU      // the last frame, at the menu after the playback
};

struct sessao;

// What the screen needs after a mode's hook has answered a key.
enum tela_pedida {
    TELA_COMO_ESTA,  // nothing: the frame on screen stands
    TELA_RECOMPOE,   // the loop composes its frame again (through the mode) and presents it
    TELA_APRESENTA   // the hook drew into the frame it was handed: the loop presents it
};

// A mode's answer to a key, during a playback or at the menu.
struct resposta_tecla {
    bool tomada;       // the mode used the key up: the loop does nothing more with it
    comando_play cmd;  // what the playback does; PLAY_NADA at the menu
    tela_pedida tela;  // what the screen needs
};

// What a mode adds to the session's loops. Every function may be null but the two that
// compose the frames. A hook draws only into the frame it is handed, never onto the
// screen.
struct modo {
    // The editor's frame, composed into quadro.
    void (*compoe_editor)(const sessao* s, BITMAP* quadro);
    // Frame i of the play, composed into quadro.
    void (*compoe_play)(const sessao* s, BITMAP* quadro, int i, fase_play fase);
    // What the menu shows once the help is closed; null: the bare background.
    void (*compoe_menu)(const sessao* s, BITMAP* quadro);
    // The help's third page, AJUDA_L x AJUDA_A, shown on F4; null for none.
    BITMAP* terceira_pagina;
    // A key read during a playback (readkey's value), paused or not: what the mode did
    // with it and asks of the playback. quadro holds what the screen shows. A playback
    // that reads keys opens the help on H unless the mode took the key. Null: a playback
    // reads no key, and the keys wait in the buffer for the menu.
    resposta_tecla (*tecla_play)(sessao* s, BITMAP* quadro, int k, bool pausado);
    // A key at the menu (readkey's value), in the same form. The menu's own keys (R, H)
    // count only when the mode did not take it. Null: the menu's own keys only.
    resposta_tecla (*tecla_menu)(sessao* s, BITMAP* quadro, int k);
    // True while the menu must not take Escape held down (the mode's own use of it);
    // esc_abaixado: whether Escape is down now.
    bool (*retem_escape)(const sessao* s, bool esc_abaixado);
    // The editor starts afresh, its background wiped.
    void (*novo_editor)(sessao* s);
    // A new play was recorded into s->play.
    void (*nova_gravacao)(sessao* s);
    // The mode's own state for the run, which its hooks reach through s->m and alone
    // change (study mode's app/estudo/estado_estudo.h); null for a mode with none.
    void* estado;
    // The pointer, for a mode that takes it. Both null: the loops never read it and the
    // platform's pointer is never started, so that it does nothing (the default mode).
    // An event in the editor: true when the editor's frame is to be composed again. The
    // hook may capture the pose as Enter does (passo_editor with KEY_ENTER).
    bool (*ponteiro_editor)(sessao* s, evento_ponteiro e);
    // An event during a playback, paused or not, or at the menu: the frame to show,
    // paused, as the arrows step to it; -1 for none.
    int (*ponteiro_play)(sessao* s, evento_ponteiro e, fase_play fase);
    // A key in the editor (its scancode), before the editor's own: true when the mode
    // took it, and the editor then only draws its frame again. Null: the editor's keys.
    bool (*tecla_editor)(sessao* s, int tecla) = nullptr;
};

// What the loops share for one run of the program.
struct sessao {
    const plataforma* p;        // the clock, the keys and the screen that the loops use
    const modo* m;              // the mode's additions
    BITMAP* fundo;              // the background with the key imprints (main's)
    BITMAP* limpo;              // the blank work area (main's)
    estado_editor editor;       // the pose editor
    estado_reproducao rp;       // the player, set up once per set of key poses
    gravacao play;              // its frames
    int nivel;                  // the playback speed, 2^nivel times, kept across plays
    conjuntos_da_licao* licao;  // the sets that the editor's keys play (main's); null for none
    std::string destino;        // where a set is saved: the file of --poses, else the user's; "" for nowhere
    std::string sem_destino;    // why there is nowhere, when destino is ""
    int conjunto;               // the set of this play, from 0; -1 for poses typed
    int ultimo_conjunto;        // the set played last, from 0, for PgUp and PgDn; -1 for none
};

// The default mode: the editor, the playback and the menu as they are, nothing added.
extern const modo MODO_PADRAO;

// The session s at its start, before the editor's: on platform p (null for a session
// whose loops never run, the export's), mode m, the rest as in sessao; at one time, no
// set played yet.
void inicia_sessao(sessao* s, const plataforma* p, const modo* m, BITMAP* fundo, BITMAP* limpo,
                   conjuntos_da_licao* licao, const std::string& destino, const std::string& sem_destino);

// Runs the session on platform p from the editor's first start until the user leaves
// (Escape in the editor or the window's close button). fundo is the background picture,
// limpo the blank work area, both of the screen's layout; temp, help1 and help2 are
// made. licao: the sets of key poses, null for none; primeiro: the set, from 0, played
// at once, -1 for none; destino and sem_destino as in sessao.
void roda_sessao(const plataforma* p, const modo* m, BITMAP* fundo, BITMAP* limpo, conjuntos_da_licao* licao,
                 int primeiro, const std::string& destino, const std::string& sem_destino);

// The editor's start, as each set of key poses begins: the pose reset, the background
// wiped to the blank work area, the mode told.
void comeca_editor(sessao* s);

// Set n of s->licao, from 0, captured as if typed into an editor started afresh.
void poe_conjunto(sessao* s, int n);

// The editor's three key poses played once by the player and recorded into s->play,
// the mode told, as the third capture leads to the playback.
void grava_chaves(sessao* s);

// Shows the help with the mode's third page: for a mode's own keys.
void abre_ajuda(const sessao* s);

#endif
