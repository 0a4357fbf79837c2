// The composing of study mode's frames.
#include "app/estudo/quadro_estudo.h"

#include "app/estudo/cores_estudo.h"
#include "app/pecas_quadro.h"
#include "render/cores.h"
#include "render/pose.h"
#include "render/projecao.h"
#include "render/letreiro.h"
#include "render/medidas.h"
#include "render/eixos.h"
#include "render/enquadramento.h"
#include "render/rastro.h"
#include "render/bola.h"

namespace {

int cor_da_linha(tipo_linha t)
{
    switch (t) {
    case LINHA_TITULO: return COR_TITULO;
    case LINHA_COMUM: return COR_COMUM_TEXTO;
    case LINHA_NOTA: return COR_NOTA_ESTUDO;
    case LINHA_ARRASTO: return COR_ARCO_TEXTO;
    case LINHA_AVISO: return COR_AVISO;
    default: return COR_TEXTO;
    }
}

// Adds frame i's mark to the layer b, under the key imprints of fundo: within the mark's
// rectangle every pixel of fundo that is not the blank work area is put back, so that
// the trail never hides a key pose (the imprint of frame 0 lies exactly on the first).
void marca(BITMAP* b, BITMAP* fundo, const play_estudo* play, int i)
{
    const quadro_gravado& q = play->g->q[i];
    caixa_rastro c = desenha_marca_rastro(b, i, q.pos, q.ori, COR_RASTRO, COR_MARCA);
    int x1 = c.x1 < AREA_X1 ? AREA_X1 : c.x1, x2 = c.x2 > AREA_X2 ? AREA_X2 : c.x2;
    int y1 = c.y1 < AREA_Y1 ? AREA_Y1 : c.y1, y2 = c.y2 > AREA_Y2 ? AREA_Y2 : c.y2;
    for (int y = y1; y <= y2; y++) {
        const unsigned char* f = fundo->line[y];
        unsigned char* d = b->line[y];
        for (int x = x1; x <= x2; x++)
            if (f[x] != COR_LIMPO)
                d[x] = f[x];
    }
}

// The triad in its corner and the axis of the letter's turn through its centre, under
// the letters and above the readout, whose text they would cross.
void desenha_ajudas(BITMAP* quadro, ponto centro, quat ori)
{
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, PAINEL_Y1 - 1);
    // The triad stays in its corner at its size whatever the framing of the path.
    const enquadramento e = enquadramento_atual;
    enquadramento_atual.ativo = false;
    desenha_triade(quadro, COR_EIXOS);
    enquadramento_atual = e;
    desenha_eixo_do_giro(quadro, centro, ori, COR_EIXOS);
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
}

// The pointer's turn: the ball's circle, the arc on it and the turn's axis through the
// letter's centre, above the readout, as the aids are.
void desenha_giro(BITMAP* quadro, const giro_em_curso& g)
{
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, PAINEL_Y1 - 1);
    desenha_circulo_bola(quadro, g.bola, COR_BOLA);
    desenha_arco_bola(quadro, g.bola, g.p0, g.p1, COR_ARCO);
    desenha_eixo_do_giro(quadro, g.centro, em_simples(g.giro), COR_ARCO);
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
}

// The note panel over the turn's axis and under the letters, which stay in view.
void poe_painel(BITMAP* quadro, const painel_nota* nota)
{
    if (!nota)
        return;
    desenha_painel_nota(quadro, *nota);
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
}

}  // namespace

void desenha_marca_da_chave(BITMAP* quadro, int k)
{
    sem_recorte(quadro);
    const int x = BARRA_X + 2 * k;
    for (int d = 0; d < ALTURA_MARCA_CHAVE; d++)
        hline(quadro, x - d, BARRA_Y1 - 1 - d, x + d, COR_MARCA_CHAVE);
}

void esquece_rastro(camada_rastro* c)
{
    c->ate = -2;
}

void rastro_ate(camada_rastro* c, BITMAP* fundo, const play_estudo* play, int i)
{
    if (c->ate == i)
        return;
    if (c->ate < -1 || c->ate > i) {
        sem_recorte(c->b);
        blit(fundo, c->b, 0, 0, 0, 0, TELA_L, TELA_A);
        c->ate = -1;
    }
    set_clip_rect(c->b, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    while (c->ate < i)
        marca(c->b, fundo, play, ++c->ate);
}

void desenha_leitura(BITMAP* quadro, const leitura* l)
{
    sem_recorte(quadro);
    for (int y = PAINEL_Y1; y <= AREA_Y2; y++) {
        unsigned char* d = quadro->line[y];
        const unsigned char cor = y == PAINEL_Y1 ? COR_LUZ : COR_PAINEL;
        // Written as a select, not a conditional store, so that the compiler does it
        // 16 pixels at a time: a study frame took 59.9 us, now 45.6 us (make bench).
        for (int x = AREA_X1; x <= AREA_X2; x++)
            d[x] = d[x] == COR_LIMPO ? cor : d[x];
    }
    for (int k = 0; k < LINHAS_LEITURA; k++)
        escreve_letreiro(quadro, l->l[k].texto, PAINEL_X_TEXTO, PAINEL_Y1 + 5 + k * LINHA_PAINEL,
                         cor_da_linha(l->l[k].tipo));
}

void compoe_editor_estudo(BITMAP* quadro, BITMAP* fundo, const estado_editor* e, const giro_em_curso* g,
                          const char* aviso, const painel_nota* nota)
{
    poe_fundo(quadro, fundo);
    leitura l = leitura_editor(e);
    if (g)
        poe_linhas_do_giro(&l, *g);
    poe_aviso(&l, 0, aviso);
    desenha_leitura(quadro, &l);
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    desenha_ajudas(quadro, e->pos_atual, e->ori_atual);
    poe_painel(quadro, nota);
    if (g)
        desenha_giro(quadro, *g);
    desenha_letra(quadro, COR_EDITOR);
}

void compoe_play_estudo(BITMAP* quadro, BITMAP* fundo, camada_rastro* c, const play_estudo* play, int i,
                        vista_estudo v, int nivel, fase_play fase, const char* aviso)
{
    if (v.rastro) {
        rastro_ate(c, fundo, play, i);
        poe_fundo(quadro, c->b);
    } else {
        poe_fundo(quadro, fundo);
    }
    const quadro_gravado& q = play->g->q[i];
    desenha_andamento(quadro, q.barra);
    desenha_marca_da_chave(quadro, quadro_da_segunda_chave(play));
    if (v.leitura) {
        leitura l = leitura_play(play, i, v.metodo, nivel, fase);
        poe_aviso(&l, 1, aviso);
        desenha_leitura(quadro, &l);
    }
    set_clip_rect(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    desenha_ajudas(quadro, q.pos, q.ori);
    poe_painel(quadro, v.nota);
    if (v.metodo != interp::METODO_NENHUM)
        desenha_frame(quadro, q.pos, play->metodo[v.metodo][i], COR_COMUM);
    desenha_frame(quadro, q.pos, q.ori, COR_ANIMACAO);
}
