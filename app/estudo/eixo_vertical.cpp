// The plot's vertical scales and the curves that coincide on them.
#include "app/estudo/eixo_vertical.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/estudo/grafico.h"

// Turns the plotted speeds into an axis, then places each speed on it as a fraction of its height.
// The axis comes first: clipping and coincidence are both judged against its bottom and top, so
// two curves may coincide on one scale and part on another.
modo_escala escala_seguinte(modo_escala m)
{
    return (modo_escala)((m + 1) % NUMERO_DE_ESCALAS);
}

double percentil(const double* v, int n, double p)
{
    std::vector<double> s;
    for (int i = 0; i < n; i++)
        if (std::isfinite(v[i]))
            s.push_back(v[i]);
    if (s.empty())
        return 0;
    std::sort(s.begin(), s.end());
    // The nearest rank, ceil(p/100 * N), from 1; a hair under the product so that 95%
    // of 20 values is rank 19, not 20 by the rounding of 0.95 * 20.
    int rank = (int)std::ceil(p / 100.0 * (double)s.size() - 1e-9);
    // Keeps a very small p at rank 1, as rank 0 would index before the array.
    rank = std::clamp(rank, 1, (int)s.size());
    return s[rank - 1];
}

eixo_vertical eixo_para(modo_escala m, const double* v, int n, double minimo)
{
    // The top starts from minimo, which must be above 0 for the logarithm below; menor stays 0
    // until a positive speed is found.
    double maior = minimo, menor = 0;
    for (int i = 0; i < n; i++)
        if (std::isfinite(v[i])) {
            maior = std::fmax(maior, v[i]);
            if (v[i] > 0 && (menor == 0 || v[i] < menor))
                menor = v[i];
        }
    if (m == ESCALA_LOG) {
        const int cima = (int)std::ceil(std::log10(maior) - 1e-9);
        int baixo = menor > 0 ? (int)std::floor(std::log10(menor) + 1e-9) : cima - 1;
        // Speeds from 0.02 to 30 give cima 2 and baixo -2, an axis from 0.01 to 100. A smallest
        // speed of 4e-16 is raised to the same -2. The upper bound keeps at least one decade, so
        // the height's divisor is never 0.
        baixo = std::clamp(baixo, cima - DECADAS_MAXIMAS, cima - 1);
        return {m, 0, cima - baixo, std::pow(10.0, baixo), std::pow(10.0, cima)};
    }
    const double alvo = m == ESCALA_P95 ? std::fmax(minimo, percentil(v, n, 95)) : maior;
    escala_grafico e = escala_de(alvo);
    return {m, e.passo, e.divisoes, 0, e.passo * e.divisoes};
}

double altura_no_eixo(const eixo_vertical& e, double v)
{
    // Catches NaN as well, and keeps zero and negative speeds away from the logarithm.
    if (!(v > e.piso))
        return 0;
    const double a = e.modo == ESCALA_LOG ? std::log10(v / e.piso) / std::log10(e.topo / e.piso)
                                          : (v - e.piso) / (e.topo - e.piso);
    return std::fmin(a, 1.0);
}

bool recortado(const eixo_vertical& e, double v)
{
    return v > e.topo;
}

bool coincidem(const eixo_vertical& e, const double* a, const double* b, int n, int altura)
{
    for (int i = 1; i < n; i++) {
        const long ya = std::lround(altura * altura_no_eixo(e, a[i]));
        const long yb = std::lround(altura * altura_no_eixo(e, b[i]));
        if (std::labs(ya - yb) > 1)
            return false;
    }
    return true;
}

void grupos_coincidentes(const eixo_vertical& e, const double* v, int curvas, int por_curva, int n, int altura,
                         int* grupo)
{
    for (int c = 0; c < curvas; c++) {
        grupo[c] = c;
        // Compares only with the first curve of each group, so closeness does not chain: flat
        // curves at 10, 11 and 12 pixels get groups 0, 0 and 2.
        for (int d = 0; d < c; d++)
            if (grupo[d] == d && coincidem(e, v + c * por_curva, v + d * por_curva, n, altura)) {
                grupo[c] = d;
                break;
            }
    }
}
