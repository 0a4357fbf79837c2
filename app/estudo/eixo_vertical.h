// The speed plot's vertical axis in each of its three scales (L): the whole range, the
// range up to the 95th percentile of the plotted speeds with the points above it
// clipped, and a logarithmic one; and which of the plot's curves coincide on it, so
// that the legend can say so. No drawing: app/estudo/grafico.h draws with these.
#ifndef APP_ESTUDO_EIXO_VERTICAL_H
#define APP_ESTUDO_EIXO_VERTICAL_H

// The plot's scales, in the order in which L steps through them.
enum modo_escala {
    ESCALA_INTEIRA,    // from 0 to the largest speed
    ESCALA_P95,        // from 0 to the 95th percentile, the points above it clipped and marked
    ESCALA_LOG,        // logarithmic, whole decades
    NUMERO_DE_ESCALAS  // not a scale: their number
};

// The scale after m, back to the whole range after the logarithmic one.
modo_escala escala_seguinte(modo_escala m);

// The p-th percentile (0 < p <= 100) of the n values v by the nearest rank: the
// smallest value with at least p% of the values at or below it. Values that are not
// finite are left out; 0 for no value at all. v is not changed.
double percentil(const double* v, int n, double p);

// Decades at most that the logarithmic scale spans below its top: a letter that does
// not turn has a speed of 4e-16 degrees a frame, rounding noise, which must not stretch
// the axis over sixteen decades.
constexpr int DECADAS_MAXIMAS = 4;

// The axis of a plot: for the linear scales a grid step and a number of steps (the top
// is their product); for the logarithmic one the powers of ten at its bottom and top.
struct eixo_vertical {
    modo_escala modo;
    double passo;  // linear: the grid step; logarithmic: unused
    int divisoes;  // linear: the steps up to the top; logarithmic: the decades
    double piso;   // the value at the bottom: 0 for the linear scales, a power of ten for the log one
    double topo;   // the value at the top
};

// The axis of scale m for the n speeds v, of every curve together: a linear scale's top
// is the round value (escala_de) at or above the largest speed, or above the 95th
// percentile, and at least `minimo`; the logarithmic one runs from the decade of the
// smallest speed above 0 (at most DECADAS_MAXIMAS below the top) to the decade at or
// above the largest, at least `minimo`.
eixo_vertical eixo_para(modo_escala m, const double* v, int n, double minimo);

// Where the speed v stands on the axis, from 0 at its bottom to 1 at its top: below the
// bottom (0, or anything at or below a log scale's bottom) at 0, above the top at 1.
double altura_no_eixo(const eixo_vertical& e, double v);

// True when v lies above the top of the axis: drawn at the top, and marked there.
bool recortado(const eixo_vertical& e, double v);

// Whether two curves of n points coincide on a plot `altura` pixels tall: points 1 to
// n - 1 (point 0 is not drawn) each within one pixel of the other's.
bool coincidem(const eixo_vertical& e, const double* a, const double* b, int n, int altura);

// The curves among `curvas` (rows of `por_curva` values each, laid out one after the
// other) that coincide: grupo[c] the first curve that c coincides with (itself when
// none before it does), so that curves with the same grupo are drawn on one another.
void grupos_coincidentes(const eixo_vertical& e, const double* v, int curvas, int por_curva, int n, int altura,
                         int* grupo);

#endif
