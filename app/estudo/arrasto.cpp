// Study mode's pointer.
#include "app/estudo/arrasto.h"

#include <algorithm>
#include <cmath>

#include "app/bitmaps_programa.h"
#include "app/estudo/quadro_estudo.h"
#include "render/medidas.h"
#include "render/projecao.h"

namespace {

// The eye's distance and the projection's scale (render/projecao.h): a point at depth x
// is drawn 15 · 35 / (30 - x) pixels a unit.
constexpr double OLHO = 30.0, PIXELS_POR_UNIDADE = 525.0;
// The coordinates that a move by the pointer keeps within, the pose file's own range:
// a set saved from the editor reads back.
constexpr float LIMITE_POSICAO = 1000.0f;

// The buttons that ev presses, held now and not at the event before.
int apertados(const arrasto_estudo* a, evento_ponteiro ev)
{
    return ev.botoes & ~a->botoes;
}

// The press of a turn or a move at (x, y), the editor's pose taken as the drag's start.
void comeca(arrasto_estudo* a, const estado_editor* e, tipo_arrasto tipo, int x, int y)
{
    a->tipo = tipo;
    a->x0 = x;
    a->y0 = y;
    a->pos0 = e->pos_atual;
    a->ori_pressao = e->ori_atual;
    a->ori0 = normaliza(em_duplo(e->ori_atual));
    for (int i = 0; i < N_VERTICES; i++)
        a->vertices0[i] = P[i];
    int cx, cy;
    projeta_ponto(e->pos_atual, &cx, &cy);
    giro_em_curso& g = a->giro;
    g.bola = {(double)cx, (double)cy};
    g.p0 = g.p1 = ponto_na_bola(g.bola, x, y);
    g.giro = {1, 0, 0, 0};
    g.centro = e->pos_atual;
}

// The button that ends the drag under way is no longer held.
bool solto(const arrasto_estudo* a, evento_ponteiro ev)
{
    switch (a->tipo) {
    case ARRASTO_GIRO:
    case ARRASTO_BARRA: return !(ev.botoes & BOTAO_ESQUERDO);
    case ARRASTO_MOVE: return !(ev.botoes & (BOTAO_ESQUERDO | BOTAO_DIREITO));
    case ARRASTO_NENHUM: break;
    }
    return false;
}

}  // namespace

void esquece_arrasto(arrasto_estudo* a)
{
    a->tipo = ARRASTO_NENHUM;
    a->botoes = 0;
}

ponto posicao_movida(ponto pos0, int dx, int dy)
{
    const double k = (OLHO - pos0.x) / PIXELS_POR_UNIDADE;
    const float y = std::clamp((float)(pos0.y + dx * k), -LIMITE_POSICAO, LIMITE_POSICAO);
    const float z = std::clamp((float)(pos0.z - dy * k), -LIMITE_POSICAO, LIMITE_POSICAO);
    return {pos0.x, y, z};
}

bool ponteiro_no_editor(arrasto_estudo* a, estado_editor* e, evento_ponteiro ev, bool shift, BITMAP* fundo)
{
    bool muda = false;
    const int novos = apertados(a, ev);
    if (a->tipo != ARRASTO_NENHUM && solto(a, ev)) {
        a->tipo = ARRASTO_NENHUM;
        muda = true;  // the ball goes
    }
    // The middle button captures, as Enter does.
    if (novos & BOTAO_MEIO) {
        passo_editor(e, KEY_ENTER, fundo);
        muda = true;
    }
    if (a->tipo == ARRASTO_NENHUM && (novos & BOTAO_ESQUERDO)) {
        comeca(a, e, shift ? ARRASTO_MOVE : ARRASTO_GIRO, ev.x, ev.y);
    } else if (a->tipo == ARRASTO_NENHUM && (novos & BOTAO_DIREITO)) {
        comeca(a, e, ARRASTO_MOVE, ev.x, ev.y);
    }
    a->botoes = ev.botoes;

    // At the press's own point, the pose of the press, its vertices and its
    // orientation as they were: the turn of no arc is none, and a click moves nothing.
    const bool na_pressao = ev.x == a->x0 && ev.y == a->y0;
    if (a->tipo != ARRASTO_NENHUM && na_pressao) {
        move_pose(e, a->vertices0, a->pos0, a->pos0);
        e->ori_atual = a->ori_pressao;
        a->giro.p1 = a->giro.p0;
        a->giro.giro = {1, 0, 0, 0};
        return true;
    }
    if (a->tipo == ARRASTO_GIRO) {
        giro_em_curso& g = a->giro;
        g.p1 = ponto_na_bola(g.bola, ev.x, ev.y);
        g.giro = giro_do_arco(g.p0, g.p1);
        poe_pose(e, a->pos0, em_simples(orientacao_do_arrasto(a->ori0, g.p0, g.p1)));
        return true;
    }
    if (a->tipo == ARRASTO_MOVE) {
        move_pose(e, a->vertices0, a->pos0, posicao_movida(a->pos0, ev.x - a->x0, ev.y - a->y0));
        return true;
    }
    // The wheel, with no button held: the editor's own depth steps, one a notch, away
    // from the viewer for a notch rolled away (S), towards for one rolled back (C).
    if (ev.roda != 0 && ev.botoes == 0) {
        for (int n = 0; n < std::abs(ev.roda); n++)
            passo_editor(e, ev.roda > 0 ? KEY_S : KEY_C, fundo);
        muda = true;
    }
    return muda;
}

int quadro_da_coluna(int x, int n, int n_laco)
{
    if (x > BARRA_X + 2 * (n_laco - 1) + 1)
        return n - 1;
    return std::clamp((x - BARRA_X) / 2, 0, n_laco - 1);
}

int ponteiro_na_barra(arrasto_estudo* a, evento_ponteiro ev, fase_play fase, int n, int n_laco)
{
    const int novos = apertados(a, ev);
    a->botoes = ev.botoes;
    if (fase == FASE_TOCANDO || !(ev.botoes & BOTAO_ESQUERDO)) {
        a->tipo = ARRASTO_NENHUM;
        return -1;
    }
    // The bar with the tick's rows over it, to its last frame's column.
    const bool na_barra = ev.x >= BARRA_X && ev.x <= BARRA_X + 2 * (n_laco - 1) + 1 &&
                          ev.y >= BARRA_Y1 - ALTURA_MARCA_CHAVE && ev.y <= BARRA_Y2;
    if ((novos & BOTAO_ESQUERDO) && na_barra)
        a->tipo = ARRASTO_BARRA;
    return a->tipo == ARRASTO_BARRA ? quadro_da_coluna(ev.x, n, n_laco) : -1;
}
