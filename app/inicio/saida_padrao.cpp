// Standard output checked at the end of the run.
#include "app/inicio/saida_padrao.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// Standard output was closed when the program started.
bool fechada = false;

}  // namespace

void guarda_saida_padrao()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    fechada = true;
    // Open for reading only: a write to it fails with EBADF, as on the closed output.
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && fd != STDOUT_FILENO) {
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
}

int fecha_saida_padrao(int status)
{
    const bool pendente = __fpending(stdout) != 0;
    const bool falhou_antes = std::ferror(stdout) != 0;
    const bool falhou_ao_fechar = std::fclose(stdout) != 0;
    const int e = errno;
    // Closing an output that was never open fails with EBADF: only a line lost matters.
    if (!falhou_antes && !(falhou_ao_fechar && (pendente || e != EBADF)))
        return status;
    const std::string motivo = fechada            ? tr_mensagem("ela está fechada")
                               : falhou_ao_fechar ? motivo_do_sistema(e, uso_arquivo::EXPORTACAO)
                                                  : tr_mensagem("a escrita falhou");
    diz_erro(formata(tr_mensagem("não foi possível escrever a saída padrão: %s"), motivo.c_str()));
    return status == 0 ? 1 : status;
}
