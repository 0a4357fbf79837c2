// The one-line text editor of study mode, as a state and what each key does to it:
// P's line of a set's name and I's line of a pose. Drawn by app/estudo/pede_linha.h.
#ifndef APP_ESTUDO_LINHA_TEXTO_H
#define APP_ESTUDO_LINHA_TEXTO_H

#include <string>

struct linha_texto {
    std::string texto;      // UTF-8, only characters the font draws
    int cursor;             // characters before the cursor
    int maximo;             // characters the line takes at most
    const char* recusados;  // ASCII characters the text may not hold ("\"" in a name), "" for none
    std::string aviso;      // why the last key or Enter changed nothing, "" for none
};

// The line holding texto, the cursor at its end.
linha_texto abre_linha(const std::string& texto, int maximo, const char* recusados);

// How a key leaves the line.
enum fim_linha {
    LINHA_ABERTA,    // still being typed
    LINHA_ACEITA,    // Enter: the text is given
    LINHA_CANCELADA  // Escape: nothing is done
};

// A key, its scancode (KEY_*) and the character it types, a Unicode code point (0 for
// none): Left, Right, Home and End move the cursor, Backspace and Delete take the
// character before and after it, a character the font draws goes in at the cursor and
// one it does not is refused with the reason in l->aviso, as is a character past
// l->maximo. Any key clears the reason of the one before.
fim_linha tecla_na_linha(linha_texto* l, int scancode, int caractere);

// The characters of the UTF-8 text s.
int caracteres_do_texto(const std::string& s);

#endif
