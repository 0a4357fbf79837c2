// The Escape held down from the menu into a fresh editor: while it stays down, the
// display's auto-repeat keeps sending Escape presses, which are that same press and
// must not end the program from the editor.
#ifndef APP_ESCAPE_SEGURADO_H
#define APP_ESCAPE_SEGURADO_H

// The guard takes no time of its own, only the order of what it sees. The display
// repeats a held key every 40 ms, after 660 ms, as a release and a press with one time
// stamp, and the key-state array does not show the moment between them: polled every
// 20 us through about 2,400 repeats, idle and with 32 busy loops on 15 cores, a held
// Escape never once read as up. So up means lifted. A repeat can still be in the
// keyboard buffer when the key is lifted, to be read by the pass that first sees it up
// (30 of 228 releases, never more than one), and a stalled editor leaves more: the hold
// ends once a pass with the key up finds another key, or none, behind them. No repeat
// of Escape follows another key: the display repeats only the key pressed last.
struct escape_segurado {
    bool ativo;  // Escape is still the one held from the menu
    bool solto;  // Escape read as up at the end of the last pass
};

// At the start of the editor: ativo when it starts from the menu, with Escape down.
escape_segurado inicia_escape_segurado(bool ativo);

// One pass of the editor: the key it read (a KEY_* scancode, 0 for none) and whether
// Escape is down now, read after the key. Returns the key the editor is to act on: 0 in
// place of an Escape from the hold.
int filtra_escape(escape_segurado* g, int tecla, bool esc_abaixado);

#endif
