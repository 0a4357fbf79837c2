// The folder of a path of any length, opened one component at a time.
#include "dados/caminho_longo.h"

#include <fcntl.h>
#include <unistd.h>

int abre_pasta_de(const std::string& caminho, std::string* nome)
{
    std::string::size_type barra = caminho.rfind('/');
    *nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    if (nome->empty())
        return -1;
    int pasta = open(caminho[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (barra == std::string::npos || pasta < 0)
        return pasta;
    // Each component on its own: openat follows a link among them relative to the folder
    // that holds it, and ".." from where the walk has got to, as a lookup of the whole
    // path does.
    std::string::size_type inicio = 0;
    while (pasta >= 0 && inicio < barra) {
        std::string::size_type fim = caminho.find('/', inicio);
        std::string parte = caminho.substr(inicio, fim - inicio);
        inicio = fim + 1;
        if (parte.empty() || parte == ".")
            continue;
        int dentro = openat(pasta, parte.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        close(pasta);
        pasta = dentro;
    }
    return pasta;
}
