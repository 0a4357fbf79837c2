// The program's window as the desktop sees it: its title, the window manager's close
// button, and one top-level window under either of the library's X11 drivers.
#ifndef APP_PLATAFORMA_JANELA_H
#define APP_PLATAFORMA_JANELA_H

// The window's title, in UTF-8 (the library's default text format).
constexpr char TITULO_JANELA[] = "Animação com Quatérnios";

// Before the graphics mode (after allegro_init): the title, the library asked to
// report the window manager's close button, and the end of the process when the X
// connection is lost (app/plataforma/conexao_perdida.h).
void prepara_janela();

// Right after the graphics mode is set: what the library leaves undone on the X window
// (app/plataforma/x11_direto.h).
void completa_janela();

// True once the close button has been pressed: every loop then returns, as after the
// Escape that leaves the editor, and the program shuts down with status 0.
bool fechar_pedido();

#endif
