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

// The view zoomed to fit (Z): the picture of the keys and the paths fills the clipped
// rows but for these margins, at most this many pixels a unit, where 3 units (the
// farthest point shown) still lie well inside the library's line clipping (16384).
constexpr int MARGEM_X_AJUSTE = 24, MARGEM_Y_AJUSTE = 14;
constexpr double ESCALA_MAXIMA_AJUSTE = 5000.0;

// Where the view's picture lies: a point at (x, y) of the view's frame is drawn at
// column VISTA_CX + round(escala x + dx) and row VISTA_CY - round(escala y + dy).
struct enquadramento {
    double escala, dx, dy;
};
constexpr enquadramento ENQUADRAMENTO_FIXO = {VISTA_ESCALA, 0, 0};

void na_tela(ponto p, angulos_vista v, const enquadramento& f, int* coluna, int* linha)
{
    ponto t = gira_vista(p, v);
    *coluna = VISTA_CX + (int)std::lround(f.escala * t.x + f.dx);
    *linha = VISTA_CY - (int)std::lround(f.escala * t.y + f.dy);
}

// The frame that fits the n points p (those whose dentro is true), turned by v, into
// the clipped rows with their margins, centred; the fixed one for no point.
enquadramento ajusta(const ponto* p, const bool* dentro, int n, angulos_vista v)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool algum = false;
    for (int k = 0; k < n; k++) {
        if (!dentro[k])
            continue;
        ponto t = gira_vista(p[k], v);
        if (!algum) {
            x1 = x2 = t.x;
            y1 = y2 = t.y;
            algum = true;
        }
        x1 = std::fmin(x1, t.x), x2 = std::fmax(x2, t.x);
        y1 = std::fmin(y1, t.y), y2 = std::fmax(y2, t.y);
    }
    if (!algum)
        return ENQUADRAMENTO_FIXO;
    const double largura = AREA_X2 - AREA_X1 - 2 * MARGEM_X_AJUSTE,
                 altura = VISTA_Y2 - VISTA_Y1 - 2 * MARGEM_Y_AJUSTE;
    double k = ESCALA_MAXIMA_AJUSTE;
    if (x2 - x1 > 0)
        k = std::fmin(k, largura / (x2 - x1));
    if (y2 - y1 > 0)
        k = std::fmin(k, altura / (y2 - y1));
    // The clipped rows' centre, a row below VISTA_CY.
    const double meio_y = (VISTA_Y1 + VISTA_Y2) / 2.0 - VISTA_CY;
    return {k, -k * (x1 + x2) / 2, -k * (y1 + y2) / 2 - meio_y};
}

ponto escala(ponto a, double k)
{
    return {(float)(a.x * k), (float)(a.y * k), (float)(a.z * k)};
}

// A segment between two points of the space, in cor.
void segmento(BITMAP* b, ponto a, ponto c, angulos_vista v, const enquadramento& f, int cor)
{
    int xa, ya, xc, yc;
    na_tela(a, v, f, &xa, &ya);
    na_tela(c, v, f, &xc, &yc);
    line(b, xa, ya, xc, yc, cor);
}

// The great circle of the sphere in the plane of the unit vectors e1 and e2: the half
// towards the viewer in frente, the far half in tras, paler, so that the sphere reads as
// one seen from outside.
void grande_circulo(BITMAP* b, ponto e1, ponto e2, angulos_vista v, const enquadramento& f, int frente, int tras)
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
        segmento(b, a, c, v, f, meio.z >= 0 ? frente : tras);
    }
}

// An axis through the centre: its positive half dark and named, its negative half pale.
void eixo(BITMAP* b, ponto e, const char* nome, angulos_vista v, const enquadramento& f)
{
    segmento(b, {0, 0, 0}, escala(e, -ALCANCE_EIXO), v, f, COR_LUZ);
    segmento(b, {0, 0, 0}, escala(e, ALCANCE_EIXO), v, f, COR_TELA);
    int x, y;
    na_tela(escala(e, ROTULO_EIXO), v, f, &x, &y);
    textout_centre_ex(b, font, nome, x, y - 3, COR_TELA, -1);
}

// A path's points joined where both ends are shown, two rows thick, as the plot's curves.
void caminho(BITMAP* b, const ponto* p, const bool* dentro, int n, angulos_vista v, const enquadramento& f, int cor)
{
    for (int i = 1; i < n; i++) {
        if (!dentro[i - 1] || !dentro[i])
            continue;
        int xa, ya, xc, yc;
        na_tela(p[i - 1], v, f, &xa, &ya);
        na_tela(p[i], v, f, &xc, &yc);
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

// The places tried for a key's number, its top left from the dot's centre: above
// right first, as the view has always put it, then the other corners and sides.
constexpr int LUGARES_ROTULO[][2] = {{6, -11}, {6, 4},    {-13, -11}, {-13, 4},
                                     {8, -4},  {-15, -4}, {-4, -16},  {-4, 9}};

// How much a number's 8x8 box at (x, y) would cover: each pixel of a path, a dot, a
// ring or a number already drawn 16, of the sphere or an axis 1; a pixel outside the
// clipped rows more than any picture can hold.
int cobertura(BITMAP* b, int x, int y)
{
    int soma = 0;
    for (int yy = y; yy < y + 8; yy++)
        for (int xx = x; xx < x + 8; xx++) {
            if (xx < AREA_X1 || xx > AREA_X2 || yy < VISTA_Y1 || yy > VISTA_Y2) {
                soma += 1 << 16;
                continue;
            }
            const int c = getpixel(b, xx, yy);
            if (c == COR_ANIMACAO || c == COR_COMUM || c == COR_EDITOR || c == COR_TELA)
                soma += 16;
            else if (c != COR_LIMPO)
                soma += 1;
        }
    return soma;
}

// Key k's number beside its dot at (x, y), where it covers the least of what is drawn:
// clear of the other keys' dots, the frame's dots and the paths wherever one such
// place is free.
void rotulo_da_chave(BITMAP* b, int k, int x, int y)
{
    int melhor = 0, menor = -1;
    for (int c = 0; c < (int)(sizeof LUGARES_ROTULO / sizeof LUGARES_ROTULO[0]); c++) {
        const int n = cobertura(b, x + LUGARES_ROTULO[c][0], y + LUGARES_ROTULO[c][1]);
        if (menor < 0 || n < menor) {
            menor = n;
            melhor = c;
        }
    }
    char s[12];
    std::snprintf(s, sizeof s, "%d", k + 1);
    textout_ex(b, font, s, x + LUGARES_ROTULO[melhor][0], y + LUGARES_ROTULO[melhor][1], COR_EDITOR, -1);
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
    na_tela(p, v, ENQUADRAMENTO_FIXO, coluna, linha);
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

int desenha_vista_quat(BITMAP* quadro, const play_estudo* p, int i, interp::metodo_comparacao m, angulos_vista v,
                       bool ajustada)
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
    enquadramento f = ENQUADRAMENTO_FIXO;
    if (ajustada) {
        ponto todos[2 * MAX_GRAVADOS + N_CHAVES];
        bool dentro[2 * MAX_GRAVADOS + N_CHAVES];
        int t = 0;
        for (int k = 0; k < n; k++, t++)
            todos[t] = prog[k], dentro[t] = dentro_prog[k];
        for (int k = 0; com_metodo && k < n; k++, t++)
            todos[t] = met[k], dentro[t] = dentro_met[k];
        for (int k = 0; k < N_CHAVES; k++, t++)
            todos[t] = pc[k], dentro[t] = dentro_chave[k];
        f = ajusta(todos, dentro, t, v);
    }

    sem_recorte(quadro);
    rectfill(quadro, AREA_X1, AREA_Y1, AREA_X2, PAINEL_Y1 - 1, COR_LIMPO);

    set_clip_rect(quadro, AREA_X1, VISTA_Y1, AREA_X2, VISTA_Y2);
    const ponto ex = {1, 0, 0}, ey = {0, 1, 0}, ez = {0, 0, 1};
    grande_circulo(quadro, ex, ey, v, f, COR_LUZ, COR_MARCA);
    grande_circulo(quadro, ey, ez, v, f, COR_LUZ, COR_MARCA);
    grande_circulo(quadro, ez, ex, v, f, COR_LUZ, COR_MARCA);
    eixo(quadro, ex, "x", v, f);
    eixo(quadro, ey, "y", v, f);
    eixo(quadro, ez, "z", v, f);
    if (com_metodo)
        caminho(quadro, met, dentro_met, n, v, f, COR_COMUM);
    caminho(quadro, prog, dentro_prog, n, v, f, COR_ANIMACAO);
    int xk[N_CHAVES], yk[N_CHAVES];
    for (int k = 0; k < N_CHAVES; k++) {
        if (!dentro_chave[k])
            continue;
        na_tela(pc[k], v, f, &xk[k], &yk[k]);
        ponto_marcado(quadro, xk[k], yk[k], 3, COR_EDITOR);
    }
    if (com_metodo && dentro_met[i]) {
        int x, y;
        na_tela(met[i], v, f, &x, &y);
        ponto_marcado(quadro, x, y, 3, COR_COMUM);
    }
    if (dentro_prog[i]) {
        int x, y;
        na_tela(prog[i], v, f, &x, &y);
        ponto_marcado(quadro, x, y, 4, COR_ANIMACAO);
    }
    // The numbers last, each placed clear of every mark drawn before it.
    for (int k = 0; k < N_CHAVES; k++)
        if (dentro_chave[k])
            rotulo_da_chave(quadro, k, xk[k], yk[k]);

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

    textout_ex(quadro, font,
               ajustada ? tr("setas: giram a vista   Z: volta à escala fixa   outra tecla: fecha")
                        : tr("setas: giram a vista   Z: ajusta o zoom   outra tecla: fecha"),
               AREA_X1 + 8, Y_NOTA, COR_TELA, -1);
    if (fora > 0) {
        std::snprintf(
            s, sizeof s,
            fora == 1 ? tr("%d ponto além de 3 ficou de fora") : tr("%d pontos além de 3 ficaram de fora"), fora);
        textout_right_ex(quadro, font, s, AREA_X2 - 8, Y_NOTA, COR_EDITOR, -1);
    }
    return fora;
}
