// The loop of a line of text and its drawing.
#include "app/estudo/pede_linha.h"

#include "app/estudo/cores_estudo.h"
#include "app/estudo/quadro_estudo.h"
#include "app/pecas_quadro.h"
#include "lingua/utf8.h"
#include "render/cores.h"
#include "render/letreiro.h"

namespace {

// The readout's line k, from 0, as desenha_leitura lays them.
int y_da_linha(int k)
{
    return PAINEL_Y1 + 5 + k * LINHA_PAINEL;
}

// The first readout line the line takes: the four last, the label, the text, and two
// for the reason of a refusal, wrapped.
constexpr int PRIMEIRA = LINHAS_LEITURA - 4;
// Characters of the text in view, after its "> ".
constexpr int COLUNAS_TEXTO = COLUNAS_LEITURA - 2;

}  // namespace

void desenha_linha_pedida(BITMAP* quadro, const linha_texto& l, const linha_pedida& o_que)
{
    sem_recorte(quadro);
    rectfill(quadro, AREA_X1, y_da_linha(PRIMEIRA) - 3, AREA_X2, AREA_Y2, COR_PAINEL);
    hline(quadro, AREA_X1, y_da_linha(PRIMEIRA) - 3, AREA_X2, COR_LUZ);
    escreve_letreiro(quadro, o_que.rotulo, PAINEL_X_TEXTO, y_da_linha(PRIMEIRA), COR_TITULO);
    // The text from the character that keeps the cursor in view, at the line's right
    // end when the text is longer than the line.
    const int inicio = l.cursor > COLUNAS_TEXTO - 1 ? l.cursor - (COLUNAS_TEXTO - 1) : 0;
    const char* s = l.texto.c_str();
    for (int k = 0; k < inicio && *s; k++)
        s = fim_do_caractere(s);
    const char* fim = s;
    for (int k = 0; k < COLUNAS_TEXTO && *fim; k++)
        fim = fim_do_caractere(fim);
    const std::string visto = "> " + std::string(s, fim);
    const int y = y_da_linha(PRIMEIRA + 1);
    escreve_letreiro(quadro, visto.c_str(), PAINEL_X_TEXTO, y, COR_TEXTO);
    // The cursor: a bar under the character it stands before, two rows thick.
    const int x = PAINEL_X_TEXTO + 8 * (2 + l.cursor - inicio);
    rectfill(quadro, x, y + 8, x + 7, y + 9, COR_TITULO);
    linha_leitura baixo[2];
    const bool aviso = !l.aviso.empty();
    const int n = quebra_texto(aviso ? l.aviso.c_str() : o_que.dica, COLUNAS_LEITURA, baixo, 2);
    for (int k = 0; k < n; k++)
        escreve_letreiro(quadro, baixo[k].texto, PAINEL_X_TEXTO, y_da_linha(PRIMEIRA + 2 + k),
                         aviso ? COR_TITULO : COR_NOTA_ESTUDO);
}

bool pede_linha(const plataforma* p, BITMAP* quadro, linha_texto* l, const linha_pedida& o_que,
                const std::function<void(BITMAP*)>& compoe,
                const std::function<std::string(const std::string&)>& confere)
{
    bool redesenha = true;
    for (;;) {
        // Draw and present after a key.
        if (redesenha) {
            compoe(quadro);
            desenha_linha_pedida(quadro, *l, o_que);
            p->apresenta(quadro);
        }
        if (p->fechar_pedido())
            return false;

        // Poll: the key and its whole character.
        int caractere = 0;
        const int k = p->le_tecla_texto ? p->le_tecla_texto(&caractere) : p->le_tecla();
        if (!p->le_tecla_texto)
            caractere = k & 0xFF;
        redesenha = k != 0;
        if (!k) {
            p->espera_tecla(p->ticks() + TICKS_SEM_TECLA);
            continue;
        }

        // Update.
        const fim_linha f = tecla_na_linha(l, k >> 8, caractere);
        if (f == LINHA_CANCELADA)
            return false;
        if (f == LINHA_ACEITA) {
            l->aviso = confere(l->texto);
            if (l->aviso.empty())
                return true;
        }
    }
}
