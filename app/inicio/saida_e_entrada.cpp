// The export's outputs, named and checked against its input.
#include "app/inicio/saida_e_entrada.h"

#include <sys/stat.h>

#include <cstdio>

#include "app/gravacao.h"

namespace {

bool mesmo_arquivo(const struct stat& a, const std::string& caminho)
{
    struct stat b;
    return stat(caminho.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string caminho_do_quadro(const std::string& saida, int i)
{
    char n[16];
    std::snprintf(n, sizeof n, "-%03d.png", i);
    return saida.substr(0, saida.size() - 4) + n;
}

std::string caminho_da_foto(const std::string& saida, foto_estudo foto)
{
    // The extension is one of the three, which the command line has checked.
    return saida.substr(0, saida.size() - 4) + (foto == FOTO_GRAFICO ? "-grafico.png" : "-vista-quat.png");
}

std::string saida_que_e_a_entrada(const opcoes& op)
{
    struct stat entrada;
    if (!op.poses || !op.exporta || stat(op.poses, &entrada) != 0)
        return "";
    for (foto_estudo foto : {FOTO_GRAFICO, FOTO_VISTA_QUAT}) {
        const std::string caminho = caminho_da_foto(op.exporta, foto);
        if ((foto == FOTO_GRAFICO ? op.grafico : op.vista_quat) && mesmo_arquivo(entrada, caminho))
            return caminho;
    }
    if (op.formato != SAIDA_PNG)
        return mesmo_arquivo(entrada, op.exporta) ? op.exporta : "";
    // Every frame a play can have: a set's own count is known only once it is played.
    for (int i = 0; i < MAX_GRAVADOS; i++) {
        const std::string quadro = caminho_do_quadro(op.exporta, i);
        if (mesmo_arquivo(entrada, quadro))
            return quadro;
    }
    return "";
}
