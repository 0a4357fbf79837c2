// The warnings of study mode's readout.
#include "app/estudo/avisos.h"

#include <cmath>
#include <cstdio>

#include "app/estudo/fora_de_vista.h"
#include "interp/caminho.h"
#include "lingua/traducao.h"
#include "render/modelo.h"

// Works out a play's warnings once, into one flag or range per frame, so that drawing a frame only
// looks them up by index. The interpolator's radius is copied here because it is a global of the
// last set-up, so this must run before another one. The length is the straight distance between
// key poses 0 and 2: (0,0,0) and (3,4,0) give 5.0. The editor's warning uses none of this and
// tests the poses afresh.
void prepara_avisos(avisos_play* a, const estado_reproducao* r, const play_estudo* p)
{
    a->surpresas = acha_surpresas(r, p);
    for (int i = 0; i < p->g->n; i++) {
        const quadro_gravado& q = p->g->q[i];
        a->alem[i] = alem_do_olho(q.pos, q.ori);
        a->fora[i] = fora_da_area(q.pos, q.ori);
    }
    a->reta = p->reta;
    a->raio = interp::r;
    const ponto d = {r->pos_chave[2].x - r->pos_chave[0].x, r->pos_chave[2].y - r->pos_chave[0].y,
                     r->pos_chave[2].z - r->pos_chave[0].z};
    a->comprimento = (float)std::sqrt((double)d.x * d.x + (double)d.y * d.y + (double)d.z * d.z);
}

bool aviso_do_quadro(const avisos_play* a, int i, bool zoom, char* d, int tam)
{
    d[0] = '\0';
    // The order is the priority: past the eye hides outside, and outside hides a surprise. With
    // zoom on, a frame outside falls through to its surprise.
    if (a->alem[i]) {
        std::snprintf(d, tam, "%s", tr("a letra passou do olho (x >= 30): vista de trás, espelhada"));
    } else if (a->fora[i] && !zoom) {
        if (a->reta)
            std::snprintf(d, tam, tr("a letra saiu da área de trabalho: segmento de %.1f  (Z: ver tudo)"),
                          a->comprimento);
        else
            std::snprintf(d, tam, tr("a letra saiu da área de trabalho: círculo de raio %.1f  (Z: ver tudo)"),
                          a->raio);
    } else {
        for (int k = 0; k < a->surpresas.n; k++) {
            const surpresa& s = a->surpresas.s[k];
            if (i >= s.de && i <= s.ate) {
                texto_da_surpresa(d, tam, s);
                break;
            }
        }
    }
    return d[0] != '\0';
}

bool aviso_do_editor(const estado_editor* e, char* d, int tam)
{
    d[0] = '\0';
    // The letter on screen is the working vertices P, the steps' own rotations.
    bool atual = false;
    // Negated so that a NaN coordinate counts as past the eye too.
    for (const ponto& v : P)
        atual |= !(v.x < X_DO_OLHO);
    // Counted from 1, so 0 means none; a later key overwrites an earlier one.
    int chave = 0;
    for (int k = 0; k < e->n_chaves; k++)
        if (alem_do_olho(e->pos_chave[k], e->ori_chave[k]))
            chave = k + 1;
    if (atual)
        std::snprintf(d, tam, "%s", tr("Editor: a pose passou do olho (x >= 30) e se vê espelhada"));
    else if (chave)
        std::snprintf(d, tam, tr("Editor: a chave %d foi gravada além do olho (x >= 30): espelhada"), chave);
    return d[0] != '\0';
}
