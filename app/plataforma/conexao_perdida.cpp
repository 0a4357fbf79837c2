// Ending the process on a lost X connection.
#include "app/plataforma/conexao_perdida.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "lingua/traducao.h"

namespace {

// The line written, in the run's language: made when the handler is set, for the
// handler itself may only write; an array, which no destructor at exit can take away.
char mensagem[256];
size_t tamanho = 0;

// Xlib's own handler calls exit(1), and the functions registered with atexit then shut
// the graphics library down, which waits for the library's input thread; that thread
// is the one that met the error, or waits on the lost connection, and never returns, so
// the process stayed alive until killed (6 of 6 tries). Nothing of the library is
// needed after the connection is gone: the process ends here without running them.
// Called on whichever thread met the error, possibly holding the library's locks: only
// write and _exit.
int ao_perder_o_x(Display*)
{
    ssize_t escrito = write(STDERR_FILENO, mensagem, tamanho);
    (void)escrito;
    _exit(1);
}

}  // namespace

void termina_se_perder_o_x()
{
    const int n = std::snprintf(mensagem, sizeof mensagem, "quat: %s\n",
                                tr_mensagem("a conexão com o servidor X foi perdida"));
    tamanho = n < 0 ? 0 : (size_t)n < sizeof mensagem ? (size_t)n : sizeof mensagem - 1;
    XSetIOErrorHandler(ao_perder_o_x);
    // A write on a connection the server has closed raises SIGPIPE, whose default action
    // ends the process at once, status -13, before Xlib sees the error (seen once in a
    // test run, the program killed on its title while presenting it again): ignored, the
    // write fails with EPIPE and Xlib calls the handler above.
    std::signal(SIGPIPE, SIG_IGN);
}
