// The surprises of a play, from the player's own quantities.
#include "app/estudo/surpresas.h"

#include <cmath>
#include <cstdio>

#include "interp/caminho.h"
#include "interp/tempo.h"
#include "interp/velocidade.h"
#include "lingua/traducao.h"

namespace {

// The weight of cases 1 and 2 is u^4, its speed 4u^3 times the mean: at u = 2^(-1/3),
// a weight of 2^(-4/3) = 0.397, twice the mean. From there to the stop the readout
// names it.
constexpr float PESO_RAPIDO = 0.397f;

// Compared as the path's set-up compares them, exactly: positions a rounding apart make
// a circle, or the straight path through the check of circulo_valido, and are told by
// what the path then does.
bool mesma_posicao(ponto a, ponto b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

void junta(surpresas_play* r, tipo_surpresa tipo, int caso, int de, int ate, int marca, double valor = 0,
           double valor2 = 0)
{
    r->s[r->n++] = {tipo, caso, de, ate, marca, valor, valor2};
}

// Case 3, e < 1: named while the turn runs faster than its mean, g'(t) = e t^(e-1) Ang2
// above Ang2, that is for t below e^(1/(1-e)); at least the first step, the fastest.
void partida(surpresas_play* r, const gravacao* g)
{
    const interp::expoente_tempo x = interp::expoente_de_g();
    if (g->caso != CASO_3 || !x.valido || !(x.e < 1))
        return;
    const double limite = std::pow((double)x.e, 1.0 / (1.0 - x.e));
    int ate = g->n_laco > 1 ? 1 : 0;
    for (int i = 0; i < g->n_laco; i++)
        if (g->q[i].t < limite && i > ate)
            ate = i;
    junta(r, SURPRESA_PARTIDA, CASO_3, 0, ate, ate > 0 ? 1 : 0, x.e);
}

// Cases 1 and 2 with a turn in them: from the weight's twice-the-mean speed to the
// first frame that holds still after it.
void parada(surpresas_play* r, const gravacao* g, const quat* chave)
{
    if (g->caso == CASO_3)
        return;
    const quat a = g->caso == CASO_1 ? chave[1] : chave[0];
    const quat b = g->caso == CASO_1 ? chave[2] : chave[1];
    if (interp::graus_entre(a, b) < SEM_GIRO)
        return;
    int de = -1, ate = g->n - 1;
    bool meio = false;  // a frame strictly between no turn and the whole turn
    for (int i = 0; i < g->n; i++) {
        const float w = g->q[i].peso;
        meio |= w > 0 && w < 1;
        if (de < 0 && w >= PESO_RAPIDO && w < 1)
            de = i;
        if (de >= 0 && w >= 1) {
            ate = i + 1 < g->n ? i + 1 : i;
            break;
        }
    }
    if (de < 0 || !meio)
        return;
    quat ori[MAX_GRAVADOS];
    for (int i = 0; i < g->n; i++)
        ori[i] = g->q[i].ori;
    double v[MAX_GRAVADOS];
    interp::velocidades(ori, g->n, v);
    int marca = de;
    for (int i = de; i <= ate; i++)
        if (v[i] > v[marca])
            marca = i;
    junta(r, SURPRESA_PARADA, g->caso, de, ate, marca, v[marca]);
}

// Equal or collinear key positions: the whole play is on a degenerate path.
void posicoes(surpresas_play* r, const estado_reproducao* rp, const play_estudo* p)
{
    const gravacao* g = p->g;
    const ponto* k = rp->pos_chave;
    const bool i12 = mesma_posicao(k[0], k[1]), i23 = mesma_posicao(k[1], k[2]), i13 = mesma_posicao(k[0], k[2]);
    const int fim = g->n - 1;
    if (i12 && i23)
        return;  // one position: the letter only turns, as it should
    if (i12)
        junta(r, SURPRESA_IGUAIS_12, g->caso, 0, fim, 0);
    else if (i23 && g->caso == CASO_1)
        junta(r, SURPRESA_IGUAIS_23, g->caso, g->n_laco - 1, fim, fim,
              fim > 0 ? interp::graus_entre(g->q[fim - 1].ori, g->q[fim].ori) : 0);
    else if (i23)
        junta(r, SURPRESA_IGUAIS_23, g->caso, 0, fim, fim);
    else if (i13)
        junta(r, SURPRESA_IGUAIS_13, g->caso, 0, fim, quadro_da_segunda_chave(p));
    else if (p->reta && !(interp::ang3 > interp::ang1 && interp::ang3 < interp::ang2))
        junta(r, SURPRESA_FORA_DO_SEGMENTO, g->caso, 0, fim, quadro_da_segunda_chave(p));
}

// Case 3: the last frame's orientation against the third key's.
void aquem(surpresas_play* r, const gravacao* g, const quat* chave)
{
    if (g->caso != CASO_3)
        return;
    const int fim = g->n - 1;
    const double falta = interp::graus_entre(g->q[fim].ori, chave[2]);
    if (falta > AQUEM_MINIMO)
        junta(r, SURPRESA_AQUEM, CASO_3, fim >= 9 ? fim - 9 : 0, fim, fim, falta, interp::expoente_de_g().e);
}

}  // namespace

surpresas_play acha_surpresas(const estado_reproducao* r, const play_estudo* p)
{
    surpresas_play s;
    s.n = 0;
    partida(&s, p->g);
    parada(&s, p->g, r->ori_chave);
    posicoes(&s, r, p);
    aquem(&s, p->g, r->ori_chave);
    return s;
}

void texto_da_surpresa(char* d, int tam, const surpresa& s)
{
    switch (s.tipo) {
    case SURPRESA_PARTIDA:
        std::snprintf(d, tam, tr("expoente do tempo e = %.2f < 1: o giro parte a velocidade sem limite"), s.valor);
        break;
    case SURPRESA_PARADA:
        if (s.caso == CASO_1)
            std::snprintf(d, tam, tr("caso 1: o peso u^4 acaba a %.1f°/quadro e para de uma vez, na chave 3"),
                          s.valor);
        else
            std::snprintf(d, tam, tr("caso 2: o peso u^4 chega à chave 2 a %.1f°/quadro e para de uma vez"),
                          s.valor);
        break;
    case SURPRESA_IGUAIS_12:
        if (s.caso == CASO_2)
            std::snprintf(d, tam, "%s", tr("posições 1 e 2 iguais: a 1ª orientação-chave nunca aparece"));
        else if (s.caso == CASO_3)
            std::snprintf(d, tam, "%s", tr("posições 1 e 2 iguais: a 2ª orientação passa fora da 2ª posição"));
        else
            std::snprintf(d, tam, "%s", tr("posições 1 e 2 iguais: caminho reto, sem trecho para a parada"));
        break;
    case SURPRESA_IGUAIS_23:
        if (s.caso == CASO_1)
            std::snprintf(d, tam, tr("posições 2 e 3 iguais: o giro à chave 3 é um só quadro de %.0f°, no fim"),
                          s.valor);
        else if (s.caso == CASO_3)
            std::snprintf(d, tam, "%s", tr("posições 2 e 3 iguais: a 2ª orientação passa fora da 2ª posição"));
        else
            std::snprintf(d, tam, "%s", tr("posições 2 e 3 iguais: caminho reto, sem trecho para a parada"));
        break;
    case SURPRESA_IGUAIS_13:
        std::snprintf(d, tam, "%s", tr("posições 1 e 3 iguais: a letra fica na 1ª e nunca vai à 2ª posição"));
        break;
    case SURPRESA_FORA_DO_SEGMENTO:
        std::snprintf(d, tam, "%s", tr("posições numa reta, a 2ª fora do segmento: ela nunca é visitada"));
        break;
    case SURPRESA_AQUEM:
        std::snprintf(d, tam, tr("o último quadro para %.1f° antes da chave 3 (expoente do tempo e = %.0f)"),
                      s.valor, s.valor2);
        break;
    }
}

const char* rotulo_da_surpresa(const surpresa& s)
{
    switch (s.tipo) {
    case SURPRESA_PARTIDA: return "e < 1";
    case SURPRESA_PARADA: return tr("parada");
    case SURPRESA_IGUAIS_12:
    case SURPRESA_IGUAIS_23:
    case SURPRESA_IGUAIS_13: return tr("posições iguais");
    case SURPRESA_FORA_DO_SEGMENTO: return tr("2ª fora");
    default: return tr("aquém da 3ª");
    }
}
