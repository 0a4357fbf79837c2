// The position path through the three key positions: its set-up and its evaluation.
#include "interp/caminho.h"

#include <cmath>

#include "interp/angulos.h"
#include "quat/vetor.h"

namespace interp {

ponto h1;
ponto h2;
ponto h3;
float norma;
ponto d;
float a;
float b;
float r;
float ang1;
float ang2;
float ang3;

namespace {

// The straight path from p1 to p3. ang3 is the fraction along it at which the first
// axis on which p3 differs from p1 meets p2.
void caminho_reto(ponto p1, ponto p2, ponto p3)
{
    ang1 = 0;
    ang2 = 1;
    float dx = p3.x - p1.x;
    float dy = p3.y - p1.y;
    float dz = p3.z - p1.z;
    if (dx != 0)
        ang3 = (p2.x - p1.x) / dx;
    else if (dy != 0)
        ang3 = (p2.y - p1.y) / dy;
    else if (dz != 0)
        ang3 = (p2.z - p1.z) / dz;
    // p1 == p3 (all three differences 0, or a ratio that overflowed): the path is the
    // fixed point p1 and no fraction meets p2. The middle of the run, 0.5, keeps the
    // timing functions defined: the letter stays at p1 and turns, passing its second
    // key orientation half-way.
    if (!(dx != 0 || dy != 0 || dz != 0) || !std::isfinite(ang3))
        ang3 = (ang1 + ang2) / 2;
    h1 = p1;
    h2 = p3;
}

// The frames the player draws on a path run from ang1 to ang2 in steps of a
// hundredth, with the same single-precision sums: 100 or 101 on any usable run.
int quadros_do_percurso()
{
    float passo = (ang2 - ang1) / 100;
    float t = ang1;
    int n = 0;
    while (t <= ang2 && n <= 101) {
        n++;
        t = t + passo;
    }
    return n;
}

float maior_desvio(ponto p, ponto q)
{
    float dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y), dz = std::fabs(p.z - q.z);
    return std::fmax(dx, std::fmax(dy, dz));
}

float maior_coordenada(ponto p)
{
    return std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z)));
}

// Whether the circle just computed can be used: finite centre, radius and angles, the
// second key position's angle inside the run, a run that the player can step in
// hundredths, and the key positions given back by calc_ponto at their angles.
//
// Key positions collinear only up to rounding (a slanting line of the editor's 0.6
// steps) give circles with radii in the millions, on which one of these fails. The last
// test catches those whose run, going round almost the whole circle, can be stepped: they
// miss their key positions by at least 4.9% of the positions' scale (1 + the largest
// coordinate), measured over 470000 such triples, while true circles of editor
// positions miss by at most 0.07% of it (where the first and third key positions lie
// opposite each other and acos near -1 loses half its digits). 1% lies between.
bool circulo_valido(ponto p1, ponto p2, ponto p3)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(r) || !(r > 0))
        return false;
    if (!std::isfinite(ang1) || !std::isfinite(ang2) || !std::isfinite(ang3))
        return false;
    if (!(ang1 < ang3 && ang3 < ang2))
        return false;
    int n = quadros_do_percurso();
    if (n != 100 && n != 101)
        return false;
    float escala = 1 + std::fmax(maior_coordenada(p1), std::fmax(maior_coordenada(p2), maior_coordenada(p3)));
    float desvio = std::fmax(maior_desvio(calc_ponto(ang1), p1),
                             std::fmax(maior_desvio(calc_ponto(ang3), p2), maior_desvio(calc_ponto(ang2), p3)));
    return desvio <= 0.01f * escala;
}

}  // namespace

void calcula_parametros(ponto p1, ponto p2, ponto p3)
{
    ponto d13 = {p1.x - p3.x, p1.y - p3.y, p1.z - p3.z};
    ponto d23 = {p2.x - p3.x, p2.y - p3.y, p2.z - p3.z};
    h3 = vetorial(d13, d23);
    norma = comprimento(h3);

    // Exact comparison with 0: collinear key positions whose differences round alike
    // (along one axis, two of them equal, a line of one repeated step) give exactly
    // zero; those collinear only up to rounding are caught after the circle below.
    if (norma == 0) {
        caminho_reto(p1, p2, p3);
        return;
    }

    // Kept so that a circle that turns out unusable leaves them as they were, as the
    // straight path always does.
    ponto d_antes = d;
    float a_antes = a, b_antes = b, r_antes = r;

    h3 = unitario(h3);
    float k = escalar(h3, p1) / escalar(h3, h3);
    d.x = k * h3.x;
    d.y = k * h3.y;
    d.z = k * h3.z;

    h2 = unitario(vetorial(h3, d13));
    h1 = unitario(d13);

    float u1 = (p1.x - d.x) * h1.x + (p1.y - d.y) * h1.y + (p1.z - d.z) * h1.z;
    float w1 = (p1.x - d.x) * h2.x + (p1.y - d.y) * h2.y + (p1.z - d.z) * h2.z;
    float u2 = (p2.x - d.x) * h1.x + (p2.y - d.y) * h1.y + (p2.z - d.z) * h1.z;
    float w2 = (p2.x - d.x) * h2.x + (p2.y - d.y) * h2.y + (p2.z - d.z) * h2.z;
    float u3 = (p3.x - d.x) * h1.x + (p3.y - d.y) * h1.y + (p3.z - d.z) * h1.z;
    float w3 = (p3.x - d.x) * h2.x + (p3.y - d.y) * h2.y + (p3.z - d.z) * h2.z;

    circulo_2d(u1, w1, u2, w2, u3, w3);

    float c1 = (u1 - a) / r;
    ang1 = arco_cosseno(c1);
    if (w1 - b < 0)
        ang1 = -ang1;

    float c3 = (u3 - a) / r;
    ang2 = arco_cosseno(c3);
    if (w3 - b < 0)
        ang2 = (float)(DOIS_PI - ang2);

    float c2 = (u2 - a) / r;
    ang3 = arco_cosseno(c2);
    if (w2 - b < 0)
        ang3 = (float)(DOIS_PI - ang3);
    if (ang3 > ang2)
        ang3 = (float)(ang3 - DOIS_PI);

    // Key positions collinear only up to rounding (a slanting line of the editor's
    // 0.6 steps) miss the exact zero above and give a circle that is numerically a
    // line: they take the straight path, along which the letter then moves.
    if (!circulo_valido(p1, p2, p3)) {
        d = d_antes;
        a = a_antes;
        b = b_antes;
        r = r_antes;
        norma = 0;
        h3.x = h3.y = h3.z = 0;
        caminho_reto(p1, p2, p3);
    }
}

void circulo_2d(float x1, float y1, float x2, float y2, float x3, float y3)
{
    // The bisectors of the chords 1-2 and 2-3. The chord 3-1 is the one along h1,
    // whose bisector is vertical, so it is not used.
    float m1 = (x1 - x2) / (y2 - y1);
    float m2 = (x2 - x3) / (y3 - y2);
    float c1 = (float)((y1 + y2) * 0.5 - m1 * (x1 + x2) * 0.5);
    float c2 = (float)((y2 + y3) * 0.5 - m2 * (x2 + x3) * 0.5);
    a = (c2 - c1) / (m1 - m2);
    b = m1 * a + c1;
    r = (float)std::sqrt((double)((x1 - a) * (x1 - a) + (y1 - b) * (y1 - b)));
}

ponto calc_ponto(float t)
{
    ponto p;
    if (norma != 0) {
        float X = (float)((double)a + (double)r * std::cos((double)t));
        float Y = (float)((double)b + (double)r * std::sin((double)t));
        p.x = h1.x * X + h2.x * Y + d.x;
        p.y = h1.y * X + h2.y * Y + d.y;
        p.z = h1.z * X + h2.z * Y + d.z;
    } else {
        p.x = (1 - t) * h1.x + h2.x * t;
        p.y = (1 - t) * h1.y + h2.y * t;
        p.z = (1 - t) * h1.z + h2.z * t;
    }
    return p;
}

}  // namespace interp
