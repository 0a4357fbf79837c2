// The datafile loaded from the very file that was checked.
#include "app/inicio/carrega_dados.h"

#include <unistd.h>

#include <string>

#include "dados/verifica_dados.h"

DATAFILE* carrega_dados(int pasta, const char* nome_dados)
{
    // The library's loader crashes on a file it cannot read to the end, so it is given
    // only a file checked whole. Both read the file open here by its /proc name, not by
    // its path: the library reads a path "A#B" as the object B inside the datafile A, so
    // a '#' in the program's folder had it load another file, never checked.
    int fd = abre_dados_em(pasta, nome_dados);
    if (fd < 0)
        return nullptr;
    std::string nome = nome_do_aberto(fd);
    DATAFILE* dados = nullptr;
    if (!nome.empty() && verifica_dados_por_nome(nome))
        dados = load_datafile(nome.c_str());
    close(fd);
    if (dados && !dados_utilizaveis(dados)) {
        unload_datafile(dados);
        dados = nullptr;
    }
    return dados;
}
