// The panes of the side-by-side view.
#include "app/estudo/paineis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/estudo/cores_estudo.h"
#include "app/estudo/grafico.h"
#include "app/estudo/leitura.h"
#include "app/pecas_quadro.h"
#include "interp/velocidade.h"
#include "lingua/traducao.h"
#include "render/cores.h"
#include "render/modelo.h"
#include "render/pose.h"
#include "render/projecao.h"
#include "render/rastro.h"

namespace {

// The pane's two lines of text at its top left, and the swatch before the name.
constexpr int MARGEM_TEXTO = 5, LINHA_TEXTO = 11, AMOSTRA = 12;
// The rows the text takes, which the picture leaves to it.
constexpr int ALTURA_NOME = MARGEM_TEXTO + 2 * LINHA_TEXTO;

// The letter at a pose drawn into pane p: its vertices projected as the full view
// projects them, then scaled into the pane.
void letra_no_painel(BITMAP* b, const painel& p, ponto pos, quat ori, int cor)
{
    vertices_pose pose = poe_vertices(pos, ori);
    int x[N_VERTICES], y[N_VERTICES];
    for (int k = 0; k < N_VERTICES; k++) {
        int c, l;
        projeta_ponto(pose.v[k], &c, &l);
        double px, py;
        no_painel(p, c, l, &px, &py);
        x[k] = (int)std::lround(px);
        y[k] = (int)std::lround(py);
    }
    for (int f = 0; f < N_FACES; f++) {
        const int n = face[f].n_vertices;
        const int* L = face[f].indices;
        for (int k = 0; k < n; k++)
            line(b, x[L[k]], y[L[k]], x[L[(k + 1) % n]], y[L[(k + 1) % n]], cor);
    }
}

// The orientation of pane p's letter at frame i.
quat orientacao_no_painel(const play_estudo* play, const painel& p, int i)
{
    return p.metodo == interp::METODO_NENHUM ? play->g->q[i].ori : play->metodo[p.metodo][i];
}

// The pane's trail of frames 0..i: a 2x2 dot at the letter's centre each frame, and
// every RASTRO_CADA frames a thin imprint of its own letter.
void rastro_no_painel(BITMAP* b, const play_estudo* play, const painel& p, int i)
{
    for (int j = 0; j <= i; j++) {
        const ponto pos = play->g->q[j].pos;
        if (j % RASTRO_CADA == 0)
            letra_no_painel(b, p, pos, orientacao_no_painel(play, p, j), COR_RASTRO_PAINEL);
        int c, l;
        projeta_ponto(pos, &c, &l);
        double px, py;
        no_painel(p, c, l, &px, &py);
        const int x = (int)std::lround(px), y = (int)std::lround(py);
        rectfill(b, x - 1, y - 1, x, y, COR_RASTRO_PAINEL);
    }
}

// The method's name after a swatch of its colour, and below it its angle from the
// program's letter at frame i (none for the program's own pane).
void nome_do_painel(BITMAP* b, const play_estudo* play, const painel& p, int i)
{
    const int x = p.x1 + MARGEM_TEXTO, y = p.y1 + MARGEM_TEXTO;
    rectfill(b, x, y, x + AMOSTRA - 1, y + 6, cor_do_metodo(p.metodo));
    const char* nome = p.metodo == interp::METODO_NENHUM  ? tr("este programa")
                       : p.metodo == interp::METODO_SLERP ? tr("slerp por pares")
                                                          : interp::nome_do_metodo(p.metodo);
    textout_ex(b, font, nome, x + AMOSTRA + 5, y, COR_TELA, -1);
    if (p.metodo == interp::METODO_NENHUM)
        return;
    char s[64];
    const double graus = interp::graus_entre(play->g->q[i].ori, play->metodo[p.metodo][i]);
    // Euler angles at a pitch of 90 degrees say nothing of yaw and roll apart.
    if (p.metodo == interp::METODO_EULER && play->gimbal[i])
        std::snprintf(s, sizeof s, tr("diferença: %.1f°  gimbal"), graus);
    else
        std::snprintf(s, sizeof s, tr("diferença: %.1f°"), graus);
    textout_ex(b, font, s, x, y + LINHA_TEXTO, COR_TELA, -1);
}

}  // namespace

int paineis_seguintes(int n)
{
    return n == 1 ? 2 : n == 2 ? 4 : 1;
}

namespace {

// Pane p set to show the rectangle c below its two lines of text: scaled to fit, at
// most 1, centred; pixel centres map to pixel centres.
void enquadra(painel* p, caixa_vista c)
{
    const double topo = p->y1 + ALTURA_NOME;
    const double l = p->x2 - p->x1 + 1, a = p->y2 - topo + 1;
    const double cl = c.x2 - c.x1 + 1, ca = c.y2 - c.y1 + 1;
    p->escala = std::min({l / cl, a / ca, 1.0});
    p->x0 = p->x1 + (l - cl * p->escala) / 2 - (c.x1 - 0.5) * p->escala - 0.5;
    p->y0 = topo + (a - ca * p->escala) / 2 - (c.y1 - 0.5) * p->escala - 0.5;
}

}  // namespace

int arranjo_paineis(int n, interp::metodo_comparacao escolhido, caixa_vista c, painel p[MAXIMO_PAINEIS])
{
    using namespace interp;
    const int y2 = PAINEL_Y1 - 1;
    int np = 1;
    if (n == 2) {
        p[0] = {AREA_X1, AREA_Y1, DIVISA_X - 1, y2, METODO_NENHUM, 1, 0, 0};
        p[1] = {
            DIVISA_X + 2, AREA_Y1, AREA_X2, y2, escolhido == METODO_NENHUM ? METODO_SLERP : escolhido, 1, 0, 0};
        np = 2;
    } else if (n == 4) {
        const metodo_comparacao m[4] = {METODO_NENHUM, METODO_SLERP, METODO_SQUAD, METODO_EULER};
        for (int k = 0; k < 4; k++) {
            const bool direita = k % 2, baixo = k / 2;
            p[k] = {direita ? DIVISA_X + 2 : AREA_X1,
                    baixo ? DIVISA_Y + 2 : AREA_Y1,
                    direita ? AREA_X2 : DIVISA_X - 1,
                    baixo ? y2 : DIVISA_Y - 1,
                    m[k],
                    1,
                    0,
                    0};
        }
        np = 4;
    } else {
        p[0] = {AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, METODO_NENHUM, 1, 0, 0};
    }
    for (int k = 0; k < np; k++)
        enquadra(&p[k], c);
    return np;
}

caixa_vista caixa_do_play(const play_estudo* play, const ponto pos_chave[N_CHAVES])
{
    caixa_vista c = {TELA_L, TELA_A, -1, -1};
    auto inclui = [&c](ponto pos, quat ori) {
        vertices_pose pose = poe_vertices(pos, ori);
        for (const ponto& v : pose.v) {
            int x, y;
            projeta_ponto(v, &x, &y);
            c = {std::min(c.x1, x), std::min(c.y1, y), std::max(c.x2, x), std::max(c.y2, y)};
        }
    };
    for (int k = 0; k < N_CHAVES; k++)
        inclui(pos_chave[k], play->chave[k]);
    for (int i = 0; i < play->g->n; i++)
        inclui(play->g->q[i].pos, play->g->q[i].ori);
    // A point near the eye's plane projects thousands of pixels out: four screens
    // about the work area show the rest of the path still, at a quarter of its size.
    const int mx = 2 * AREA_L, my = 2 * AREA_A;
    return {std::max(c.x1 - FOLGA_PAINEL, AREA_X1 - mx), std::max(c.y1 - FOLGA_PAINEL, AREA_Y1 - my),
            std::min(c.x2 + FOLGA_PAINEL, AREA_X2 + mx), std::min(c.y2 + FOLGA_PAINEL, AREA_Y2 + my)};
}

void no_painel(const painel& p, double x, double y, double* px, double* py)
{
    *px = p.x0 + x * p.escala;
    *py = p.y0 + y * p.escala;
}

void compoe_paineis_estudo(BITMAP* quadro, BITMAP* fundo, const play_estudo* play, const ponto pos_chave[N_CHAVES],
                           int i, vista_estudo v, int n, int nivel, fase_play fase, const char* aviso)
{
    // The background for its surroundings; the full-sized key imprints give way to the
    // panes' own.
    poe_fundo(quadro, fundo);
    sem_recorte(quadro);
    rectfill(quadro, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, COR_LIMPO);
    desenha_andamento(quadro, play->g->q[i].barra);
    desenha_marca_da_chave(quadro, quadro_da_segunda_chave(play));
    leitura l = leitura_play(play, i, v.metodo, nivel, fase);
    poe_aviso(&l, 1, aviso);
    desenha_leitura(quadro, &l);

    painel p[MAXIMO_PAINEIS];
    const int np = arranjo_paineis(n, v.metodo, caixa_do_play(play, pos_chave), p);
    sem_recorte(quadro);
    rectfill(quadro, DIVISA_X, AREA_Y1, DIVISA_X + 1, PAINEL_Y1 - 1, COR_TELA);
    if (np == 4)
        rectfill(quadro, AREA_X1, DIVISA_Y, AREA_X2, DIVISA_Y + 1, COR_TELA);
    for (int k = 0; k < np; k++) {
        set_clip_rect(quadro, p[k].x1, p[k].y1, p[k].x2, p[k].y2);
        if (v.rastro)
            rastro_no_painel(quadro, play, p[k], i);
        for (int c = 0; c < N_CHAVES; c++)
            letra_no_painel(quadro, p[k], pos_chave[c], play->chave[c], COR_EDITOR);
        letra_no_painel(quadro, p[k], play->g->q[i].pos, orientacao_no_painel(play, p[k], i),
                        cor_do_metodo(p[k].metodo));
        nome_do_painel(quadro, play, p[k], i);
    }
    sem_recorte(quadro);
}
