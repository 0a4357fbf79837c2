// A batch of outputs put in place together.
#include "app/exporta/lote_saidas.h"

#include <cerrno>

#include "lingua/erro_arquivo.h"

namespace {

void falha(lote_saidas* l, const std::string& destino)
{
    if (l->falhou.empty())
        l->falhou = erro_ao_gravar(destino, errno);
}

void descarta_lote(lote_saidas* l)
{
    const int e = errno;
    for (saida_temporaria& t : l->t)
        descarta_saida(&t);
    errno = e;
}

}  // namespace

int abre_no_lote(lote_saidas* l, const std::string& destino)
{
    if (!l->falhou.empty())
        return -1;
    saida_temporaria t;
    if (!abre_saida(destino, &t)) {
        falha(l, destino);
        return -1;
    }
    l->t.push_back(t);
    l->nomes.push_back(destino);
    return (int)l->t.size() - 1;
}

bool fecha_no_lote(lote_saidas* l, int i, bool ok)
{
    if (!ok || !fecha_saida(&l->t[i])) {
        falha(l, l->nomes[i]);
        return false;
    }
    return true;
}

bool publica_lote(lote_saidas* l)
{
    if (l->falhou.empty()) {
        // One file alone is put in place and named as the export always did its GIF
        // or CSV; of several, the one that failed by the file it leads to.
        const int n = (int)l->t.size();
        if (n == 1 && !publica_saida(&l->t[0]))
            falha(l, l->nomes[0]);
        const int postos = n == 1 ? n : publica_saidas(l->t.data(), n);
        if (postos < n)
            falha(l, l->t[postos].destino);
    }
    if (l->falhou.empty())
        return true;
    descarta_lote(l);
    return false;
}
