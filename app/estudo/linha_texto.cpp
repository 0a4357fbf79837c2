// The keys of the one-line text editor.
#include "app/estudo/linha_texto.h"

#include <allegro.h>

#include <cstring>

#include "lingua/formata.h"
#include "lingua/traducao.h"
#include "lingua/utf8.h"
#include "render/caracteres_da_fonte.h"

namespace {

// The byte at which character n of s starts, or s's size past its end.
size_t byte_do_caractere(const std::string& s, int n)
{
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); k++)
        i = fim_do_caractere(s.c_str() + i) - s.c_str();
    return i;
}

// The UTF-8 bytes of the code point c.
std::string em_utf8(int c)
{
    char b[8];
    int n = usetc(b, c);
    return std::string(b, n);
}

// A character typed, at the cursor, or why not.
void poe_caractere(linha_texto* l, int c)
{
    if (c < 0x80 && c > 0 && std::strchr(l->recusados, c)) {
        l->aviso = formata(tr("%s não cabe neste texto"), em_utf8(c).c_str());
        return;
    }
    if (!fonte_desenha(c)) {
        // Not shown, for the font has no glyph for it: its number says which.
        l->aviso = formata(tr("o caractere U+%04X não está na fonte da tela"), c);
        return;
    }
    if (caracteres_do_texto(l->texto) >= l->maximo) {
        l->aviso = formata(tr("o texto já tem %d caracteres, o máximo"), l->maximo);
        return;
    }
    l->texto.insert(byte_do_caractere(l->texto, l->cursor), em_utf8(c));
    l->cursor++;
}

void apaga(linha_texto* l, int n)
{
    const size_t a = byte_do_caractere(l->texto, n);
    l->texto.erase(a, byte_do_caractere(l->texto, n + 1) - a);
}

}  // namespace

int caracteres_do_texto(const std::string& s)
{
    return caracteres_utf8(s.c_str());
}

linha_texto abre_linha(const std::string& texto, int maximo, const char* recusados)
{
    return {texto, caracteres_do_texto(texto), maximo, recusados, ""};
}

fim_linha tecla_na_linha(linha_texto* l, int scancode, int caractere)
{
    l->aviso.clear();
    const int n = caracteres_do_texto(l->texto);
    switch (scancode) {
    case KEY_ENTER:
    case KEY_ENTER_PAD: return LINHA_ACEITA;
    case KEY_ESC: return LINHA_CANCELADA;
    case KEY_LEFT: l->cursor = l->cursor > 0 ? l->cursor - 1 : 0; return LINHA_ABERTA;
    case KEY_RIGHT: l->cursor = l->cursor < n ? l->cursor + 1 : n; return LINHA_ABERTA;
    case KEY_HOME: l->cursor = 0; return LINHA_ABERTA;
    case KEY_END: l->cursor = n; return LINHA_ABERTA;
    case KEY_BACKSPACE:
        if (l->cursor > 0)
            apaga(l, --l->cursor);
        return LINHA_ABERTA;
    case KEY_DEL:
        if (l->cursor < n)
            apaga(l, l->cursor);
        return LINHA_ABERTA;
    default: break;
    }
    // A key that types nothing, or a control character (Tab, a Ctrl combination), does
    // nothing.
    if (caractere >= 0x20 && caractere != 0x7F)
        poe_caractere(l, caractere);
    return LINHA_ABERTA;
}
