// The whole-path view.
#include "app/estudo/ver_tudo.h"

#include <cmath>
#include <cstdio>

#include "app/estudo/quadro_estudo.h"
#include "app/pecas_quadro.h"
#include "render/cores.h"
#include "render/letreiro.h"
#include "render/medidas.h"
#include "render/pose.h"
#include "render/projecao.h"
#include "lingua/traducao.h"
#include "lingua/utf8.h"

namespace {

// The box of projected offsets from the screen centre, unframed, in pixels.
struct caixa {
    // True until the first vertex is taken in; the bounds mean nothing before that.
    bool vazia;
    double u1, u2, w1, w2;
};

// The letter at a pose into the box, as projeta_ponto offsets it (z up).
void junta_pose(caixa* c, ponto pos, quat ori)
{
    const vertices_pose v = poe_vertices(pos, ori);
    for (const ponto& p : v.v) {
        const double dist = 30.0 - (double)p.x;
        // Written as a negated >= so that a NaN distance is dropped too, along with vertices close
        // to the eye's plane or behind it.
        if (!(dist >= PERTO_DO_OLHO))
            continue;
        // With the eye at x = 30, a vertex at x = 0 and y = 1 lands 525 / 30 = 17.5 pixels from
        // the centre.
        const double u = 35.0 * 15.0 * p.y / dist, w = 35.0 * 15.0 * p.z / dist;
        // The first vertex sets all four bounds; widening from the initial zeros would force the
        // screen centre into the box.
        if (c->vazia) {
            *c = {false, u, u, w, w};
            continue;
        }
        c->u1 = std::fmin(c->u1, u);
        c->u2 = std::fmax(c->u2, u);
        c->w1 = std::fmin(c->w1, w);
        c->w2 = std::fmax(c->w2, w);
    }
}

}  // namespace

enquadramento enquadra_play(const play_estudo* p, const ponto pos[N_CHAVES], const quat ori[N_CHAVES])
{
    caixa c = {true, 0, 0, 0, 0};
    for (int k = 0; k < N_CHAVES; k++)
        junta_pose(&c, pos[k], ori[k]);
    for (int i = 0; i < p->g->n; i++) {
        junta_pose(&c, p->g->q[i].pos, p->g->q[i].ori);
        // Every comparison method is taken in, not just one, so the framing stays the same
        // whichever is shown. They share the program's position and differ in orientation alone.
        for (int m = interp::METODO_SLERP; m < interp::NUMERO_DE_METODOS; m++)
            junta_pose(&c, p->g->q[i].pos, p->metodo[m][i]);
    }
    // The target, in offsets from the screen centre: column 320 + u, row 240 - w.
    const double x1 = AREA_X1 + MARGEM_VER_TUDO - 320.0, x2 = AREA_X2 - MARGEM_VER_TUDO - 320.0;
    const double y1 = AREA_Y1 + MARGEM_VER_TUDO - 240.0, y2 = PAINEL_Y1 - 1 - MARGEM_VER_TUDO - 240.0;
    enquadramento e = {true, 1.0, 0.0, 0.0};
    if (c.vazia)
        return e;
    // Rows grow downwards while w grows upwards, so the box's top edge is -w2 and its bottom edge
    // -w1.
    if (c.u1 >= x1 && c.u2 <= x2 && -c.w2 >= y1 && -c.w1 <= y2)
        return e;
    // The smaller ratio wins so that both sides fit: a box twice as wide as the target gives 0.5.
    // A side of zero length sets no limit and is not divided by.
    const double largura = c.u2 - c.u1, altura = c.w2 - c.w1;
    if (largura > 0)
        e.escala = std::fmin(e.escala, (x2 - x1) / largura);
    if (altura > 0)
        e.escala = std::fmin(e.escala, (y2 - y1) / altura);
    // The box's middle onto the target's.
    e.dx = (x1 + x2) / 2 - e.escala * (c.u1 + c.u2) / 2;
    // The sign differs from dx because a row is dy - escala * w.
    e.dy = (y1 + y2) / 2 + e.escala * (c.w1 + c.w2) / 2;
    return e;
}

void faz_fundo_ver_tudo(ver_tudo* v, BITMAP* fundo, BITMAP* limpo, const ponto pos[N_CHAVES],
                        const quat ori[N_CHAVES])
{
    sem_recorte(v->fundo);
    blit(fundo, v->fundo, 0, 0, 0, 0, TELA_L, TELA_A);
    blit(limpo, v->fundo, 0, 0, AREA_X1, AREA_Y1, AREA_L, AREA_A);
    set_clip_rect(v->fundo, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    // desenha_frame takes no framing, so it is handed over in this global and put back afterwards,
    // or later drawing would inherit it.
    const enquadramento antes = enquadramento_atual;
    enquadramento_atual = v->e;
    for (int k = 0; k < N_CHAVES; k++)
        desenha_frame(v->fundo, pos[k], ori[k], COR_EDITOR);
    enquadramento_atual = antes;
    sem_recorte(v->fundo);
}

void desenha_rotulo_ver_tudo(BITMAP* quadro, const ver_tudo* v)
{
    char s[64];
    // Exact comparison works here: enquadra_play returns these very constants when nothing has to
    // change.
    if (v->e.escala == 1.0 && v->e.dx == 0.0 && v->e.dy == 0.0)
        std::snprintf(s, sizeof s, "%s", tr("todo o caminho já está à vista  (Z: volta)"));
    else
        std::snprintf(s, sizeof s, tr("vista reduzida %.2fx  (Z: volta)"), v->e.escala);
    // Counted in characters, not bytes, since an accented letter takes two bytes in UTF-8 but one
    // 8-pixel cell.
    escreve_letreiro(quadro, s, AREA_X2 - 4 - 8 * caracteres_utf8(s), AREA_Y1 + 4, COR_TELA);
}
