// The note panel's lines and its box.
#include "app/estudo/painel_nota.h"

#include "app/pecas_quadro.h"
#include "render/cores.h"
#include "render/letreiro.h"

bool painel_visivel(const painel_nota& p, escolha_nota e)
{
    // Without a title the panel stays off even when the choice is NOTA_MOSTRADA.
    if (p.titulo.empty())
        return false;
    return e == NOTA_MOSTRADA || (e == NOTA_AUTOMATICA && !p.nota.empty());
}

// Tests what is on the screen, not the stored choice, so one press always changes a titled panel:
// under NOTA_AUTOMATICA it hides a set with a note and shows one without.
escolha_nota alterna_nota(const painel_nota& p, escolha_nota e)
{
    return painel_visivel(p, e) ? NOTA_ESCONDIDA : NOTA_MOSTRADA;
}

int linhas_da_nota(const painel_nota& p, linha_leitura* linhas)
{
    int n = quebra_texto(p.titulo.c_str(), NOTA_COLUNAS, linhas, NOTA_LINHAS_NOME);
    for (int k = 0; k < n; k++)
        linhas[k].tipo = LINHA_TITULO;
    // The note takes the lines the name left, 11 after a name of one line and 10 after two, so the
    // total stays within NOTA_LINHAS.
    const int m = quebra_texto(p.nota.c_str(), NOTA_COLUNAS, linhas + n, NOTA_LINHAS - n);
    for (int k = n; k < n + m; k++)
        linhas[k].tipo = LINHA_TEXTO;
    return n + m;
}

void desenha_painel_nota(BITMAP* quadro, const painel_nota& p)
{
    linha_leitura linhas[NOTA_LINHAS];
    const int n = linhas_da_nota(p, linhas);
    sem_recorte(quadro);
    // The readout's panel and its lit edge, and its colours of text on it.
    const int y2 = NOTA_Y1 + 8 + n * LINHA_NOTA_ALTURA;
    // At twelve lines y2 is 48 + 8 + 132 = 188, above the letter at rest.
    rectfill(quadro, NOTA_X1, NOTA_Y1, NOTA_X2, y2, COR_PAINEL);
    rect(quadro, NOTA_X1, NOTA_Y1, NOTA_X2, y2, COR_LUZ);
    for (int k = 0; k < n; k++)
        escreve_letreiro(quadro, linhas[k].texto, NOTA_X1 + 6, NOTA_Y1 + 5 + k * LINHA_NOTA_ALTURA,
                         linhas[k].tipo == LINHA_TITULO ? COR_TITULO : COR_TEXTO);
}
