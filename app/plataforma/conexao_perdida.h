// The end of the program when its connection to the X server is lost.
#ifndef APP_PLATAFORMA_CONEXAO_PERDIDA_H
#define APP_PLATAFORMA_CONEXAO_PERDIDA_H

// From then on, a lost connection to the X server (the window killed by xkill or by a
// window manager's "force quit", or the server gone) ends the process at once with a
// message on standard error and status 1. SIGPIPE is ignored from then on, so that a
// write on the lost connection comes to the same end.
void termina_se_perder_o_x();

#endif
