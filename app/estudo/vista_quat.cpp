// The drawing of the quaternion view.
#include "app/estudo/vista_quat.h"

#include <cmath>
#include <cstdio>

#include "app/estudo/cores_estudo.h"
#include "app/pecas_quadro.h"
#include "render/cores.h"
#include "render/medidas.h"
#include "lingua/traducao.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// Segments of each great circle: 5° each, 0.1 pixel inside the true circle at 100.
constexpr int SEGMENTOS_CIRCULO = 72;
// The axes reach a quarter unit past the sphere, their names a little farther.
constexpr double ALCANCE_EIXO = 1.2, ROTULO_EIXO = 1.3;
// The legend's rows, and the note's.
constexpr int Y_TITULO = AREA_Y1 + 6, Y_LEGENDA1 = AREA_Y1 + 18, Y_LEGENDA2 = AREA_Y1 + 31;
constexpr int Y_NOTA = VISTA_Y2 + 4;

ponto escala(ponto a, double k)
{
    return {(float)(a.x * k), (float)(a.y * k), (float)(a.z * k)};
}

// A segment between two points of the space, in cor.
void segmento(BITMAP* b, ponto a, ponto c, angulos_vista v, int cor)
{
    int xa, ya, xc, yc;
    na_tela_da_vista(a, v, &xa, &ya);
    na_tela_da_vista(c, v, &xc, &yc);
    line(b, xa, ya, xc, yc, cor);
}

// The great circle of the sphere in the plane of the unit vectors e1 and e2: the half
// towards the viewer in frente, the far half in tras, paler, so that the sphere reads as
// one seen from outside.
void grande_circulo(BITMAP* b, ponto e1, ponto e2, angulos_vista v, int frente, int tras)
{
    auto em = [&](int k) {
        double t = 2 * PI * k / SEGMENTOS_CIRCULO;
        return ponto{(float)(std::cos(t) * e1.x + std::sin(t) * e2.x),
                     (float)(std::cos(t) * e1.y + std::sin(t) * e2.y),
                     (float)(std::cos(t) * e1.z + std::sin(t) * e2.z)};
    };
    for (int k = 0; k < SEGMENTOS_CIRCULO; k++) {
        ponto a = em(k), c = em(k + 1);
        ponto meio = gira_vista({(a.x + c.x) / 2, (a.y + c.y) / 2, (a.z + c.z) / 2}, v);
        segmento(b, a, c, v, meio.z >= 0 ? frente : tras);
    }
}

// An axis through the centre: its positive half dark and named, its negative half pale.
void eixo(BITMAP* b, ponto e, const char* nome, angulos_vista v)
{
    segmento(b, {0, 0, 0}, escala(e, -ALCANCE_EIXO), v, COR_LUZ);
    segmento(b, {0, 0, 0}, escala(e, ALCANCE_EIXO), v, COR_TELA);
    int x, y;
    na_tela_da_vista(escala(e, ROTULO_EIXO), v, &x, &y);
    textout_centre_ex(b, font, nome, x, y - 3, COR_TELA, -1);
}

// A path's points joined where both ends are shown, two rows thick, as the plot's curves.
void caminho(BITMAP* b, const ponto* p, const bool* dentro, int n, angulos_vista v, int cor)
{
    for (int i = 1; i < n; i++) {
        if (!dentro[i - 1] || !dentro[i])
            continue;
        int xa, ya, xc, yc;
        na_tela_da_vista(p[i - 1], v, &xa, &ya);
        na_tela_da_vista(p[i], v, &xc, &yc);
        line(b, xa, ya, xc, yc, cor);
        line(b, xa, ya - 1, xc, yc - 1, cor);
    }
}

// A dot of radius r in cor, ringed in the screen's dark blue so that it stands out on
// a path of its own colour.
void ponto_marcado(BITMAP* b, int x, int y, int r, int cor)
{
    circlefill(b, x, y, r + 1, COR_TELA);
    circlefill(b, x, y, r, cor);
}

// A swatch and its text; the x where the next one may start.
int legenda(BITMAP* b, int x, int cor, const char* texto)
{
    rectfill(b, x, Y_LEGENDA2, x + 15, Y_LEGENDA2 + 7, cor);
    textout_ex(b, font, texto, x + 22, Y_LEGENDA2, COR_TELA, -1);
    return x + 22 + text_length(font, texto) + 24;
}

}  // namespace

angulos_vista angulos_do_giro(giro_vista g)
{
    const double passo = GRAUS_POR_SETA * PI / 180;
    return {(float)(g.guinada * passo), (float)(g.arfagem * passo)};
}

bool gira_com_seta(int scancode, giro_vista* g)
{
    switch (scancode) {
    case KEY_RIGHT: g->guinada++; break;
    case KEY_LEFT: g->guinada--; break;
    case KEY_UP: g->arfagem++; break;
    case KEY_DOWN: g->arfagem--; break;
    default: return false;
    }
    // A whole turn is 24 presses: kept within -12..11, a whole turn of presses gives the
    // very angle it started from, not one rounded apart by 360°.
    auto dentro_de_uma_volta = [](int n) { return ((n + 12) % 24 + 24) % 24 - 12; };
    g->guinada = dentro_de_uma_volta(g->guinada);
    g->arfagem = dentro_de_uma_volta(g->arfagem);
    return true;
}

// Orthographic rather than the letter's perspective: a length across the screen reads
// at one scale wherever it lies, the sphere's outline stays the circle of radius 100
// whatever the turn, and points 3 units behind the centre need no eye set beyond them
// (the letter's eye is 30 units out).
void na_tela_da_vista(ponto p, angulos_vista v, int* coluna, int* linha)
{
    ponto t = gira_vista(p, v);
    *coluna = VISTA_CX + (int)std::lround(VISTA_ESCALA * t.x);
    *linha = VISTA_CY - (int)std::lround(VISTA_ESCALA * t.y);
}

void chaves_da_vista(const play_estudo* p, quat chave[N_CHAVES])
{
    const int n = p->g->n;
    quat ori[MAX_GRAVADOS], lado[MAX_GRAVADOS];
    ponto proj[MAX_GRAVADOS];
    bool dentro[MAX_GRAVADOS];
    for (int i = 0; i < n; i++)
        ori[i] = p->g->q[i].ori;
    chave[0] = do_lado_de(p->chave[0], {1, 0, 0, 0});
    projeta_caminho(ori, n, chave[0], lado, proj, dentro);
    chave[1] = do_lado_de(p->chave[1], lado[quadro_da_segunda_chave(p)]);
    chave[2] = do_lado_de(p->chave[2], lado[n - 1]);
}

int desenha_vista_quat(BITMAP* quadro, const play_estudo* p, int i, interp::metodo_comparacao m, angulos_vista v)
{
    const int n = p->g->n;
    quat ori[MAX_GRAVADOS];
    for (int k = 0; k < n; k++)
        ori[k] = p->g->q[k].ori;
    quat chave[N_CHAVES];
    chaves_da_vista(p, chave);

    ponto prog[MAX_GRAVADOS], met[MAX_GRAVADOS];
    bool dentro_prog[MAX_GRAVADOS], dentro_met[MAX_GRAVADOS];
    int fora = projeta_caminho(ori, n, chave[0], nullptr, prog, dentro_prog);
    const bool com_metodo = m != interp::METODO_NENHUM;
    if (com_metodo)
        fora += projeta_caminho(p->metodo[m], n, chave[0], nullptr, met, dentro_met);
    ponto pc[N_CHAVES];
    bool dentro_chave[N_CHAVES];
    for (int k = 0; k < N_CHAVES; k++) {
        pc[k] = projeta_estereo(chave[k]);
        dentro_chave[k] = dentro_da_vista(pc[k]);
        fora += !dentro_chave[k];
    }

    sem_recorte(quadro);
    rectfill(quadro, AREA_X1, AREA_Y1, AREA_X2, PAINEL_Y1 - 1, COR_LIMPO);

    set_clip_rect(quadro, AREA_X1, VISTA_Y1, AREA_X2, VISTA_Y2);
    const ponto ex = {1, 0, 0}, ey = {0, 1, 0}, ez = {0, 0, 1};
    grande_circulo(quadro, ex, ey, v, COR_LUZ, COR_MARCA);
    grande_circulo(quadro, ey, ez, v, COR_LUZ, COR_MARCA);
    grande_circulo(quadro, ez, ex, v, COR_LUZ, COR_MARCA);
    eixo(quadro, ex, "x", v);
    eixo(quadro, ey, "y", v);
    eixo(quadro, ez, "z", v);
    if (com_metodo)
        caminho(quadro, met, dentro_met, n, v, COR_COMUM);
    caminho(quadro, prog, dentro_prog, n, v, COR_ANIMACAO);
    for (int k = 0; k < N_CHAVES; k++) {
        if (!dentro_chave[k])
            continue;
        int x, y;
        na_tela_da_vista(pc[k], v, &x, &y);
        ponto_marcado(quadro, x, y, 3, COR_EDITOR);
        char s[4];
        std::snprintf(s, sizeof s, "%d", k + 1);
        textout_ex(quadro, font, s, x + 6, y - 11, COR_EDITOR, -1);
    }
    if (com_metodo && dentro_met[i]) {
        int x, y;
        na_tela_da_vista(met[i], v, &x, &y);
        ponto_marcado(quadro, x, y, 3, COR_COMUM);
    }
    if (dentro_prog[i]) {
        int x, y;
        na_tela_da_vista(prog[i], v, &x, &y);
        ponto_marcado(quadro, x, y, 4, COR_ANIMACAO);
    }

    sem_recorte(quadro);
    const int meio = (AREA_X1 + AREA_X2) / 2;
    textout_centre_ex(quadro, font, tr("Os quatérnios projetados de -1: p = (x, y, z) / (1 + w)"), meio, Y_TITULO,
                      COR_TELA, -1);
    textout_centre_ex(quadro, font,
                      tr("direção: o eixo do giro   distância: tan(ângulo/4); a esfera: giros de 180°"), meio,
                      Y_LEGENDA1, COR_TELA, -1);
    int x = AREA_X1 + 16;
    x = legenda(quadro, x, COR_ANIMACAO, tr("este programa"));
    if (com_metodo)
        x = legenda(quadro, x, COR_COMUM, interp::nome_do_metodo(m));
    ponto_marcado(quadro, x + 4, Y_LEGENDA2 + 3, 3, COR_EDITOR);
    const char* chaves = tr("1, 2, 3: as poses-chave");
    textout_ex(quadro, font, chaves, x + 14, Y_LEGENDA2, COR_TELA, -1);
    x += 14 + text_length(font, chaves) + 24;
    ponto_marcado(quadro, x + 4, Y_LEGENDA2 + 3, 4, COR_ANIMACAO);
    char s[64];
    if (p->g->q[i].tipo == QUADRO_FINAL)
        std::snprintf(s, sizeof s, "%s", tr("o quadro final"));
    else
        std::snprintf(s, sizeof s, tr("o quadro %d"), p->g->q[i].barra);
    textout_ex(quadro, font, s, x + 14, Y_LEGENDA2, COR_TELA, -1);

    textout_ex(quadro, font, tr("setas: giram a vista   outra tecla: fecha"), AREA_X1 + 8, Y_NOTA, COR_TELA, -1);
    if (fora > 0) {
        std::snprintf(
            s, sizeof s,
            fora == 1 ? tr("%d ponto além de 3 ficou de fora") : tr("%d pontos além de 3 ficaram de fora"), fora);
        textout_right_ex(quadro, font, s, AREA_X2 - 8, Y_NOTA, COR_EDITOR, -1);
    }
    return fora;
}
