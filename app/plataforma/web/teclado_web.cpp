// The browser's keyboard driver and its table of key codes.
#include "app/plataforma/web/teclado_web.h"

#include <allegro/internal/aintern.h>

#include <cstring>

#include "app/plataforma/web/pagina.h"

namespace {

// One row of the table that scancode_da_pagina searches for the keys whose scancode it cannot
// compute: letters and the top-row digits have no row here.
struct codigo_tecla {
    const char* codigo;  // KeyboardEvent.code
    int scancode;        // KEY_*
};

// clang-format off
const codigo_tecla CODIGOS[] = {
    {"Escape", KEY_ESC}, {"Enter", KEY_ENTER}, {"Space", KEY_SPACE}, {"Backspace", KEY_BACKSPACE},
    {"Tab", KEY_TAB}, {"ArrowLeft", KEY_LEFT}, {"ArrowRight", KEY_RIGHT}, {"ArrowUp", KEY_UP},
    {"ArrowDown", KEY_DOWN}, {"PageUp", KEY_PGUP}, {"PageDown", KEY_PGDN}, {"Home", KEY_HOME},
    {"End", KEY_END}, {"Insert", KEY_INSERT}, {"Delete", KEY_DEL},
    {"F1", KEY_F1}, {"F2", KEY_F2}, {"F3", KEY_F3}, {"F4", KEY_F4}, {"F5", KEY_F5}, {"F6", KEY_F6},
    {"F7", KEY_F7}, {"F8", KEY_F8}, {"F9", KEY_F9}, {"F10", KEY_F10}, {"F11", KEY_F11}, {"F12", KEY_F12},
    {"Minus", KEY_MINUS}, {"Equal", KEY_EQUALS}, {"BracketLeft", KEY_OPENBRACE},
    {"BracketRight", KEY_CLOSEBRACE}, {"Backslash", KEY_BACKSLASH}, {"Semicolon", KEY_SEMICOLON},
    {"Quote", KEY_QUOTE}, {"Backquote", KEY_TILDE}, {"Comma", KEY_COMMA}, {"Period", KEY_STOP},
    {"Slash", KEY_SLASH}, {"IntlBackslash", KEY_BACKSLASH2},
    {"Numpad0", KEY_0_PAD}, {"Numpad1", KEY_1_PAD}, {"Numpad2", KEY_2_PAD}, {"Numpad3", KEY_3_PAD},
    {"Numpad4", KEY_4_PAD}, {"Numpad5", KEY_5_PAD}, {"Numpad6", KEY_6_PAD}, {"Numpad7", KEY_7_PAD},
    {"Numpad8", KEY_8_PAD}, {"Numpad9", KEY_9_PAD}, {"NumpadAdd", KEY_PLUS_PAD},
    {"NumpadSubtract", KEY_MINUS_PAD}, {"NumpadMultiply", KEY_ASTERISK}, {"NumpadDivide", KEY_SLASH_PAD},
    {"NumpadDecimal", KEY_DEL_PAD}, {"NumpadEnter", KEY_ENTER_PAD},
    {"ShiftLeft", KEY_LSHIFT}, {"ShiftRight", KEY_RSHIFT}, {"ControlLeft", KEY_LCONTROL},
    {"ControlRight", KEY_RCONTROL}, {"AltLeft", KEY_ALT}, {"AltRight", KEY_ALTGR},
    {"MetaLeft", KEY_LWIN}, {"MetaRight", KEY_RWIN}, {"ContextMenu", KEY_MENU},
    {"CapsLock", KEY_CAPSLOCK}, {"NumLock", KEY_NUMLOCK}, {"ScrollLock", KEY_SCRLOCK},
    {"Pause", KEY_PAUSE}, {"PrintScreen", KEY_PRTSCR},
};
// clang-format on

int inicia()
{
    // Zero tells the library that the driver started. There is nothing to set up, since
    // le_eventos_da_pagina pulls the events from the page.
    return 0;
}

void fecha() {}

}  // namespace

// clang-format off
KEYBOARD_DRIVER keyboard_web = {
    KEYBOARD_WEB, empty_string, empty_string, "Browser keyboard",
    FALSE,  // autorepeat: the browser's
    inicia, fecha,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
// clang-format on

int scancode_da_pagina(const std::string& codigo)
{
    // KeyA to KeyZ, Digit0 to Digit9: the library's scancodes of each run are in order.
    if (codigo.size() == 4 && codigo.compare(0, 3, "Key") == 0 && codigo[3] >= 'A' && codigo[3] <= 'Z')
        return KEY_A + (codigo[3] - 'A');
    // "Digit7" gives KEY_0 + 7. The length is tested first, so codigo[5] exists, and "Numpad7"
    // falls through to the table.
    if (codigo.size() == 6 && codigo.compare(0, 5, "Digit") == 0 && codigo[5] >= '0' && codigo[5] <= '9')
        return KEY_0 + (codigo[5] - '0');
    // The match is on the whole name and respects case; the first row that fits wins.
    for (const codigo_tecla& c : CODIGOS)
        if (codigo == c.codigo)
            return c.scancode;
    // Zero stands for a key without a scancode, and le_eventos_da_pagina tests for it before it
    // reports a press or a release.
    return 0;
}

// Empties the page's queue in one call, oldest event first, passing presses and releases to the
// library's own handlers, which update the key buffer and key-state array that the loops read.
bool le_eventos_da_pagina()
{
    bool algum = false;
    // Room for the longest name in the table, "BracketRight" or "IntlBackslash", many times over;
    // the string built from it relies on the closing NUL.
    char codigo[64];
    int caractere = 0;
    for (int tipo; (tipo = quat_pagina_evento(codigo, sizeof codigo, &caractere)) != 0;) {
        // Set before the code is looked up, so a release or a key missing from the table also ends
        // the wait in espera_ate.
        algum = true;
        const int scancode = scancode_da_pagina(codigo);
        if (tipo == 2) {
            if (scancode)
                _handle_key_release(scancode);
            // A release types nothing, so it skips the character rules below.
            continue;
        }
        // As the X11 driver: a modifier goes to the key-state array only, and with Alt
        // held the buffer takes the scancode without its character.
        if (scancode >= KEY_MODIFIERS)
            caractere = -1;
        else if (key_shifts & KB_ALT_FLAG)
            caractere = 0;
        // A key missing from the table still types its character, with scancode 0; with neither
        // scancode nor character the press is dropped.
        if (scancode || caractere > 0)
            _handle_key_press(caractere, scancode);
    }
    return algum;
}
