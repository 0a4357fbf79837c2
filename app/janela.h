// The program's window as the desktop sees it: the close button of the window manager.
#ifndef APP_JANELA_H
#define APP_JANELA_H

// Asks the library to report the window manager's close button (after allegro_init).
void prepara_fechar();

// True once the close button has been pressed: every loop then returns, as after the
// Escape that leaves the editor, and the program shuts down with status 0.
bool fechar_pedido();

#endif
