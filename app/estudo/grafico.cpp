// The speed plot.
#include "app/estudo/grafico.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <string>
#include <vector>

#include "app/estudo/cores_estudo.h"
#include "app/estudo/leitura.h"
#include "app/pecas_quadro.h"
#include "app/bitmaps_programa.h"
#include "render/cores.h"
#include "interp/velocidade.h"
#include "lingua/traducao.h"

namespace {

// The axes' box: 5 pixels a frame across 100 frames, 244 rows of speed.
constexpr int X0 = AREA_X1 + 64, X1 = X0 + 500;
constexpr int Y_TOPO = 96, Y_BASE = 340;
// Most grid steps of the speed axis.
constexpr int DIVISOES = 5;

int coluna(int i, int n)
{
    return X0 + (int)std::lround((double)(X1 - X0) * i / (n > 1 ? n - 1 : 1));
}

int linha(double v, const eixo_vertical& eixo)
{
    return Y_BASE - (int)std::lround((Y_BASE - Y_TOPO) * altura_no_eixo(eixo, v));
}

// A curve e pixels thick: each segment drawn with an e x e square brush, so that the
// steep ones, the jumps of per-pair slerp, are as thick as the flat ones.
void curva(BITMAP* b, const double* v, int n, const eixo_vertical& eixo, int cor, int e)
{
    for (int i = 2; i < n; i++) {
        int xa = coluna(i - 1, n), ya = linha(v[i - 1], eixo);
        int xb = coluna(i, n), yb = linha(v[i], eixo);
        for (int dx = -(e / 2); dx <= (e - 1) / 2; dx++)
            for (int dy = -(e / 2); dy <= (e - 1) / 2; dy++)
                line(b, xa + dx, ya + dy, xb + dx, yb + dy, cor);
    }
}

// The legend's entries, in one row centred over the plot: a stroke of the curve's
// colour and thickness, then its name in the labels' dark blue.
constexpr int TRACO = 20, ANTES_DO_NOME = 6, ENTRE = 18, Y_LEGENDA = AREA_Y1 + 26;

struct entrada_legenda {
    int cor, espessura;
    const char* nome;
};

void legenda(BITMAP* b, const entrada_legenda* e, int n)
{
    int largura = 0;
    for (int k = 0; k < n; k++)
        largura += (k ? ENTRE : 0) + TRACO + ANTES_DO_NOME + text_length(font, e[k].nome);
    int x = (AREA_X1 + AREA_X2) / 2 - largura / 2;
    for (int k = 0; k < n; k++) {
        const int y = Y_LEGENDA + 3 - e[k].espessura / 2;
        rectfill(b, x, y, x + TRACO - 1, y + e[k].espessura - 1, e[k].cor);
        textout_ex(b, font, e[k].nome, x + TRACO + ANTES_DO_NOME, Y_LEGENDA, COR_TELA, -1);
        x += TRACO + ANTES_DO_NOME + text_length(font, e[k].nome) + ENTRE;
    }
}

}  // namespace

escala_grafico escala_de(double maior)
{
    if (!(maior > 0) || !std::isfinite(maior))
        return {1, 1};
    double p = std::pow(10.0, std::floor(std::log10(maior / DIVISOES)));
    double passo = 10 * p;
    for (double m : {1.0, 2.0, 5.0})
        if (m * p * DIVISOES >= maior) {
            passo = m * p;
            break;
        }
    int divisoes = (int)std::ceil(maior / passo - 1e-9);
    return {passo, divisoes < 1 ? 1 : divisoes};
}

namespace {

// The speeds over the loop frames of p: the program's in row METODO_NENHUM of v, each
// common method's in its own row.
void velocidades_do_play(const play_estudo* p, double v[][MAX_GRAVADOS])
{
    const int n = p->g->n_laco;
    quat ori[MAX_GRAVADOS];
    for (int i = 0; i < n; i++)
        ori[i] = p->g->q[i].ori;
    interp::velocidades(ori, n, v[interp::METODO_NENHUM]);
    for (int m = interp::METODO_SLERP; m < interp::NUMERO_DE_METODOS; m++)
        interp::velocidades(p->metodo[m], n, v[m]);
}

// The scale for the largest speed of any curve over n frames, at least the minimum.
escala_grafico escala_das(const double v[][MAX_GRAVADOS], int n)
{
    double maior = VELOCIDADE_MINIMA_GRAFICO;
    for (int m = 0; m < interp::NUMERO_DE_METODOS; m++)
        for (int i = 1; i < n; i++)
            maior = std::fmax(maior, v[m][i]);
    return escala_de(maior);
}

// The rows below the axis's numbers and the surprises' marks (app/estudo/marcas_surpresas.h),
// the last 8 above the readout: the scale's name, and which curves coincide.
constexpr int Y_NOTA_GRAFICO = Y_BASE + 24;
// The wedge over the top of the axis at a clipped point: rows above the box.
constexpr int ALTURA_RECORTE = 4;

// Each curve's name in the legend, by its row: the program's, then the methods'.
const char* nome_da_curva(int m)
{
    if (m == interp::METODO_NENHUM)
        return tr("este programa");
    if (m == interp::METODO_SLERP)
        return tr("slerp por pares");
    return interp::nome_do_metodo((interp::metodo_comparacao)m);
}

// The speeds v of n frames of every curve for the axis: points 1 to n - 1 of each row.
eixo_vertical eixo_das(const double v[][MAX_GRAVADOS], int n, modo_escala m)
{
    std::vector<double> todas;
    for (int c = 0; c < interp::NUMERO_DE_METODOS; c++)
        for (int i = 1; i < n; i++)
            todas.push_back(v[c][i]);
    return eixo_para(m, todas.data(), (int)todas.size(), VELOCIDADE_MINIMA_GRAFICO);
}

// The grid lines and their values at the left of the axis.
void grade(BITMAP* quadro, const eixo_vertical& e)
{
    char s[32];
    for (int k = 0; k <= e.divisoes; k++) {
        double valor = e.modo == ESCALA_LOG ? e.piso * std::pow(10.0, k) : e.passo * k;
        int y = linha(valor, e);
        hline(quadro, X0, y, X1, k == 0 ? COR_TELA : COR_GRADE);
        std::snprintf(s, sizeof s, "%g", valor);
        textout_right_ex(quadro, font, s, X0 - 6, y - 3, COR_TELA, -1);
    }
}

// Over the top of the box, a wedge pointing up in the curve's colour at each point of
// v that the axis clips.
void marca_recortes(BITMAP* quadro, const double* v, int n, const eixo_vertical& e, int cor)
{
    for (int i = 1; i < n; i++)
        if (recortado(e, v[i])) {
            const int x = coluna(i, n);
            for (int d = 0; d < ALTURA_RECORTE; d++)
                hline(quadro, x - d, Y_TOPO - ALTURA_RECORTE + d, x + d, cor);
        }
}

// Under the axis: the scale's name at the left, and at the right the curves that lie
// on one another ("euler = slerp por pares"), so that none seems missing.
void nota_do_grafico(BITMAP* quadro, const double v[][MAX_GRAVADOS], int n, const eixo_vertical& e)
{
    const char* escala[] = {tr("L: escala inteira"), tr("L: recortada no p95"), tr("L: escala log")};
    textout_ex(quadro, font, escala[e.modo], AREA_X1 + 8, Y_NOTA_GRAFICO, COR_TELA, -1);
    int grupo[interp::NUMERO_DE_METODOS];
    grupos_coincidentes(e, &v[0][0], interp::NUMERO_DE_METODOS, MAX_GRAVADOS, n, Y_BASE - Y_TOPO, grupo);
    std::string lista;
    for (int d = 0; d < interp::NUMERO_DE_METODOS; d++) {
        std::string g = nome_da_curva(d);
        for (int c = d + 1; c < interp::NUMERO_DE_METODOS; c++)
            if (grupo[c] == d && c != d)
                g += std::string(" = ") + nome_da_curva(c);
        if (g != nome_da_curva(d))
            lista += (lista.empty() ? "" : "; ") + g;
    }
    if (lista.empty())
        return;
    char s[TAM_LINHA], cortado[TAM_LINHA];
    std::snprintf(s, sizeof s, tr("coincidem: %s"), lista.c_str());
    // What the row holds right of the scale's name, with a gap of three characters.
    const int colunas = (AREA_X2 - 8 - AREA_X1 - 8 - text_length(font, escala[e.modo])) / 8 - 3;
    corta_texto(cortado, sizeof cortado, s, colunas);
    textout_right_ex(quadro, font, cortado, AREA_X2 - 8, Y_NOTA_GRAFICO, COR_TELA, -1);
}

}  // namespace

eixo_vertical eixo_do_play(const play_estudo* p, modo_escala m)
{
    double v[interp::NUMERO_DE_METODOS][MAX_GRAVADOS];
    velocidades_do_play(p, v);
    return eixo_das(v, p->g->n_laco, m);
}

escala_grafico escala_do_play(const play_estudo* p)
{
    double v[interp::NUMERO_DE_METODOS][MAX_GRAVADOS];
    velocidades_do_play(p, v);
    return escala_das(v, p->g->n_laco);
}

int cor_do_metodo(interp::metodo_comparacao m)
{
    switch (m) {
    case interp::METODO_SLERP: return COR_COMUM;
    case interp::METODO_NLERP: return COR_NLERP;
    case interp::METODO_SQUAD: return COR_SQUAD;
    case interp::METODO_EULER: return COR_EULER;
    default: return COR_ANIMACAO;
    }
}

int coluna_do_quadro(const play_estudo* p, int i)
{
    const int n = p->g->n_laco;
    return coluna(i < 0 ? 0 : i >= n ? n - 1 : i, n);
}

void desenha_grafico(BITMAP* quadro, const play_estudo* p, vista_grafico vista)
{
    using namespace interp;
    const int n = p->g->n_laco;
    double v[NUMERO_DE_METODOS][MAX_GRAVADOS];
    velocidades_do_play(p, v);
    const eixo_vertical e = eixo_das(v, n, vista.escala);
    auto espessura = [&](int m) { return m == vista.escolhido ? ESPESSURA_ESCOLHIDO : ESPESSURA_METODO; };

    sem_recorte(quadro);
    rectfill(quadro, AREA_X1, AREA_Y1, AREA_X2, GRAFICO_Y2, COR_LIMPO);
    textout_centre_ex(quadro, font, tr("Velocidade angular da letra, em graus por quadro"),
                      (AREA_X1 + AREA_X2) / 2, AREA_Y1 + 8, COR_TELA, -1);
    const entrada_legenda entradas[] = {
        {COR_ANIMACAO, ESPESSURA_PROGRAMA, tr("este programa")},
        {cor_do_metodo(METODO_SLERP), espessura(METODO_SLERP), tr("slerp por pares")},
        {cor_do_metodo(METODO_NLERP), espessura(METODO_NLERP), nome_do_metodo(METODO_NLERP)},
        {cor_do_metodo(METODO_SQUAD), espessura(METODO_SQUAD), nome_do_metodo(METODO_SQUAD)},
        {cor_do_metodo(METODO_EULER), espessura(METODO_EULER), nome_do_metodo(METODO_EULER)},
    };
    legenda(quadro, entradas, (int)(sizeof entradas / sizeof entradas[0]));

    grade(quadro, e);
    char s[32];
    vline(quadro, X0, Y_TOPO, Y_BASE, COR_TELA);
    for (int i = 0; i < n; i += 10) {
        int x = coluna(i, n);
        vline(quadro, x, Y_BASE, Y_BASE + 3, COR_TELA);
        std::snprintf(s, sizeof s, "%d", i);
        textout_centre_ex(quadro, font, s, x, Y_BASE + 7, COR_TELA, -1);
    }
    textout_ex(quadro, font, tr("quadro"), X1 + 10, Y_BASE - 3, COR_TELA, -1);

    // The paused frame: a solid line, under the key pose's dashes and the curves.
    if (vista.cursor >= 0)
        vline(quadro, coluna_do_quadro(p, vista.cursor), Y_TOPO, Y_BASE, COR_TELA);

    // The frame that shows the second key pose: dashed, in the key poses' colour.
    int xk = coluna(quadro_da_segunda_chave(p), n);
    for (int y = Y_TOPO; y < Y_BASE; y += 6)
        vline(quadro, xk, y, y + 2, COR_EDITOR);
    textout_centre_ex(quadro, font, tr("2ª pose-chave"), xk, Y_TOPO - 12, COR_EDITOR, -1);

    // The methods not chosen first, then the chosen one over them, then the program's
    // over all: where two coincide, the thicker one below still shows at the edges.
    for (int m = METODO_SLERP; m < NUMERO_DE_METODOS; m++)
        if (m != vista.escolhido)
            curva(quadro, v[m], n, e, cor_do_metodo((metodo_comparacao)m), ESPESSURA_METODO);
    if (vista.escolhido != METODO_NENHUM)
        curva(quadro, v[vista.escolhido], n, e, cor_do_metodo(vista.escolhido), ESPESSURA_ESCOLHIDO);
    curva(quadro, v[METODO_NENHUM], n, e, COR_ANIMACAO, ESPESSURA_PROGRAMA);
    for (int m = 0; m < NUMERO_DE_METODOS; m++)
        marca_recortes(quadro, v[m], n, e, cor_do_metodo((metodo_comparacao)m));
    nota_do_grafico(quadro, v, n, e);
}
