// The Escape held down from the menu into a fresh editor: while it stays down, the
// display's auto-repeat keeps sending Escape presses, which are that same press and
// must not end the program from the editor.
#ifndef APP_ESCAPE_SEGURADO_H
#define APP_ESCAPE_SEGURADO_H

// Ticks of the pacing clock Escape must stay up before the hold counts as over: 50 ms.
// An auto-repeat sends a release and a press with one time stamp, back to back, so the
// key reads as up for a moment between them; on a loaded machine that moment can fall
// on a pass of the editor. A person lifting the key and pressing it again takes well
// over 50 ms.
constexpr int TICKS_ESC_SOLTO = 5;

struct escape_segurado {
    bool ativo;        // Escape is still the one held from the menu
    int solto_desde;   // tick at which Escape was first seen up since it was last down; -1 while down
};

// At the start of the editor: ativo when it starts from the menu, with Escape down.
escape_segurado inicia_escape_segurado(bool ativo);

// One pass of the editor: the key it read (a KEY_* scancode, 0 for none), whether
// Escape is down now, and the pass's tick. Returns the key the editor is to act on:
// 0 in place of an Escape from the hold.
int filtra_escape(escape_segurado* g, int tecla, bool esc_abaixado, int tick);

#endif
