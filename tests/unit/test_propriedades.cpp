// Property test of the interpolation: seeded random triples of key poses made with the
// editor's own steps, biased towards the degenerate families, all set up and evaluated.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "editor_simulado.h"
#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "interp/tempo.h"
#include "quat/algebra.h"

using namespace interp;

namespace {

using namespace editor_simulado;

// How the editor is used between two captures.
enum tipo_intervalo {
    NADA,              // Enter again: the same pose
    TECLAS_QUAISQUER,  // any keys
    UM_EIXO_MOVE,      // one move key, pressed several times: collinear positions
    DIAGONAL,          // the triple's own pattern of moves, repeated: a slanting line
    DIAGONAL_VOLTA,    // that pattern undone, repeated: back along the line, maybe past
    GIROS_UM_EIXO,     // turns about the triple's own axis only: one great circle
    DESFAZ_ANTERIOR,   // undoes the previous interval, key by key: third = first
    GIRO_E_VOLTA,      // turns each followed by its undo, among moves
    VOLTA_INTEIRA,     // 24 presses of one turn key: the same rotation, negated
    SO_GIROS,          // turns only: the position stays
    SO_MOVES,          // moves only: the orientation stays
    N_TIPOS
};

struct trio {
    pose k[3];
};

struct gerador {
    std::mt19937 rng;
    int eixo_giro;              // DIREITA or CIMA: the axis of GIROS_UM_EIXO
    std::vector<int> diagonal;  // the move pattern of DIAGONAL
    std::vector<int> anterior;  // the keys of the previous interval

    explicit gerador(unsigned semente) : rng(semente), eixo_giro(DIREITA) {}

    int ate(int n) { return (int)(rng() % (unsigned)n); }

    pose aperta_e_guarda(pose p, int t, std::vector<int>& teclas)
    {
        teclas.push_back(t);
        return aperta(p, t);
    }

    pose intervalo(pose p, int tipo, std::vector<int>& teclas)
    {
        switch (tipo) {
        case NADA: break;
        case TECLAS_QUAISQUER:
            for (int i = ate(30); i > 0; i--)
                p = aperta_e_guarda(p, ate(N_TECLAS), teclas);
            break;
        case UM_EIXO_MOVE: {
            int t = MOVE_X_MENOS + ate(6);
            for (int i = 1 + ate(8); i > 0; i--)
                p = aperta_e_guarda(p, t, teclas);
            break;
        }
        case DIAGONAL:
            for (int i = 1 + ate(8); i > 0; i--)
                for (int t : diagonal)
                    p = aperta_e_guarda(p, t, teclas);
            break;
        case DIAGONAL_VOLTA:
            for (int i = 1 + ate(8); i > 0; i--)
                for (size_t j = diagonal.size(); j > 0; j--)
                    p = aperta_e_guarda(p, desfaz(diagonal[j - 1]), teclas);
            break;
        case GIROS_UM_EIXO:
            for (int i = 1 + ate(30); i > 0; i--)
                p = aperta_e_guarda(p, eixo_giro + ate(2), teclas);
            break;
        case DESFAZ_ANTERIOR:
            for (size_t i = anterior.size(); i > 0; i--)
                p = aperta_e_guarda(p, desfaz(anterior[i - 1]), teclas);
            break;
        case GIRO_E_VOLTA:
            for (int i = 1 + ate(6); i > 0; i--) {
                int t = ate(4);
                p = aperta_e_guarda(p, t, teclas);
                if (ate(2))
                    p = aperta_e_guarda(p, MOVE_X_MENOS + ate(6), teclas);
                p = aperta_e_guarda(p, desfaz(t), teclas);
            }
            break;
        case VOLTA_INTEIRA: {
            int t = ate(4);
            for (int i = 24 * (1 + ate(2)); i > 0; i--)
                p = aperta_e_guarda(p, t, teclas);
            break;
        }
        case SO_GIROS:
            for (int i = 1 + ate(20); i > 0; i--)
                p = aperta_e_guarda(p, ate(4), teclas);
            break;
        case SO_MOVES:
            for (int i = 1 + ate(20); i > 0; i--)
                p = aperta_e_guarda(p, MOVE_X_MENOS + ate(6), teclas);
            break;
        }
        return p;
    }

    trio novo()
    {
        eixo_giro = ate(2) ? DIREITA : CIMA;
        diagonal.clear();
        for (int i = 1 + ate(3); i > 0; i--)
            diagonal.push_back(MOVE_X_MENOS + ate(6));

        pose p = pose_inicial();
        std::vector<int> lixo;
        for (int i = ate(40); i > 0; i--)
            p = aperta_e_guarda(p, ate(N_TECLAS), lixo);

        trio r;
        r.k[0] = p;
        anterior.clear();
        int tipo_anterior = NADA;
        for (int c = 1; c < 3; c++) {
            int tipo = ate(N_TIPOS);
            if (tipo == DESFAZ_ANTERIOR && c == 1)
                tipo = TECLAS_QUAISQUER;
            // A slanting line mostly goes on as one: forwards, or back, maybe past the
            // first key position.
            if (tipo_anterior == DIAGONAL && ate(4))
                tipo = ate(2) ? DIAGONAL : DIAGONAL_VOLTA;
            tipo_anterior = tipo;
            std::vector<int> teclas;
            p = intervalo(p, tipo, teclas);
            anterior = teclas;
            r.k[c] = p;
        }
        return r;
    }
};

float distancia(ponto a, ponto b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

float maior_coordenada(ponto v)
{
    return std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
}

// Distance between rotations: q and -q are the same one.
float distancia_rotacoes(quat a, quat b)
{
    quat m = {a.w - b.w, a.x - b.x, a.y - b.y, a.z - b.z};
    quat p = {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
    return std::fmin(norma_quat(m), norma_quat(p));
}

// How far calc_ponto may miss a key position. A few units of rounding (2^-24 each) of
// the coordinates on any path, 1e-5 of the positions' scale; on the circle also the
// angle's error times the radius: the cosine handed to acos carries a few dozen units
// of rounding, and near ±1 (key positions opposite each other, a right angle at the
// second, frequent with the editor's axis moves) acos turns n units into
// sqrt(2·n·2^-24) radians, 2e-3 for n = 32; 1.3e-3 is the worst measured over five
// million such editor triples. Opposite key positions are a diameter apart, so that
// radius is below the largest distance between them, which bounds it here: a circle
// of radius in the millions through nearly collinear positions earns no slack.
float tolerancia_posicao(ponto p1, ponto p2, ponto p3)
{
    float escala = 1 + std::fmax(maior_coordenada(p1), std::fmax(maior_coordenada(p2), maior_coordenada(p3)));
    float tol = 1e-5f * escala;
    if (norma != 0) {
        float lado = std::fmax(distancia(p1, p2), std::fmax(distancia(p2, p3), distancia(p1, p3)));
        tol += 3e-3f * std::fmin(r, lado);
    }
    return tol;
}

// How far calc_orientacao may miss a key orientation. The second key as a sliver after
// the first (Ang2 / 4096, at most 3.8e-4 away), and the general circle for volumes down
// to 1e-4, where the normal n4 carries rounding over that volume (measured at most
// 3.4e-4): 1e-3.
const float TOL_ORIENTACAO = 1e-3f;

// The unit sphere within 1e-3: slerp's linear branch, for quaternions up to 4.4 degrees
// apart, is shorter by at most 1 - cos(2.2 degrees) = 7.5e-4 half way.
const float TOL_UNITARIO = 1e-3f;

void verifica(const trio& k)
{
    ponto P1 = k.k[0].pos, P2 = k.k[1].pos, P3 = k.k[2].pos;
    quat Q1 = k.k[0].ori, Q2 = k.k[1].ori, Q3 = k.k[2].ori;
    calcula_parametros(P1, P2, P3);
    Calcula_parametros(Q1, Q2, Q3);

    // The set-ups: finite, ordered runs.
    ASSERT_TRUE(std::isfinite(ang1) && std::isfinite(ang2) && std::isfinite(ang3));
    ASSERT_LT(ang1, ang2);
    ASSERT_TRUE(std::isfinite(Ang1) && std::isfinite(Ang2));
    ASSERT_GT(Ang1, 0);
    ASSERT_LT(Ang1, Ang2);
    ASSERT_LE(Ang2, (float)6.283185307179586);

    // The path reaches its key positions; the second wherever the path passes it (on
    // the circle always, on a segment of length > 0 when ang3 lies in [0, 1]).
    float tol = tolerancia_posicao(P1, P2, P3);
    EXPECT_LE(distancia(calc_ponto(ang1), P1), tol);
    EXPECT_LE(distancia(calc_ponto(ang2), P3), tol);
    if (norma != 0 || (ang3 >= 0 && ang3 <= 1 && distancia(P1, P3) > 0)) {
        EXPECT_LE(distancia(calc_ponto(ang3), P2), tol);
    }

    // The orientation circle reaches its key rotations.
    EXPECT_LE(distancia_rotacoes(calc_orientacao(0), Q1), TOL_ORIENTACAO);
    EXPECT_LE(distancia_rotacoes(calc_orientacao(Ang1), Q2), TOL_ORIENTACAO);
    EXPECT_LE(distancia_rotacoes(calc_orientacao(Ang2), Q3), TOL_ORIENTACAO);
    for (int i = 0; i <= 64; i++) {
        quat q = calc_orientacao(Ang2 * i / 64.0f);
        ASSERT_TRUE(finito(q));
        EXPECT_NEAR(1, norma_quat(q), TOL_UNITARIO);
    }

    // Where the position passes its second key, the orientation passes its second.
    float kp = (ang3 - ang1) / (ang2 - ang1);
    if (kp > 0 && kp < 1) {
        EXPECT_LE(distancia_rotacoes(calc_orientacao(g(kp)), Q2), TOL_ORIENTACAO);
    }

    // The frames of the general case, with the player's own single-precision steps.
    for (float t = 0; t <= 1.0f; t = (float)((double)t + 0.01)) {
        float th = h(t), tg = g(t);
        ASSERT_TRUE(std::isfinite(th) && std::isfinite(tg));
        ASSERT_GE(tg, 0);
        ASSERT_LE(tg, Ang2);
        ASSERT_TRUE(finito(calc_ponto(th)));
        ASSERT_TRUE(finito(calc_orientacao(tg)));
        quat s1 = slerp(Q1, Q2, t), s2 = slerp(Q2, Q3, t);
        ASSERT_TRUE(finito(s1) && finito(s2));
        EXPECT_NEAR(1, norma_quat(s1), TOL_UNITARIO);
        EXPECT_NEAR(1, norma_quat(s2), TOL_UNITARIO);
    }

    // The frames of the slerp cases: the path run in hundredths ends after 100 or 101
    // frames, and the weights stay in [0, 1].
    float passo = (ang2 - ang1) / 100;
    int n = 0;
    for (float t = ang1; t <= ang2 && n < 200; t = t + passo, n++) {
        float wH = H(t), wG = G(t);
        ASSERT_TRUE(wH >= 0 && wH <= 1) << wH;
        ASSERT_TRUE(wG >= 0 && wG <= 1) << wG;
        ASSERT_TRUE(finito(calc_ponto(t)));
    }
    ASSERT_TRUE(n == 100 || n == 101) << n;
}

// Thousands of key-pose triples, most of them from the degenerate families, each with
// its set-ups and evaluations checked as above.
TEST(InterpPropriedades, PosesDoEditor)
{
    for (unsigned semente = 1; semente <= 8; semente++) {
        gerador ger(semente);
        for (int i = 0; i < 600; i++) {
            trio k = ger.novo();
            SCOPED_TRACE(testing::Message() << "seed " << semente << ", triple " << i);
            verifica(k);
            if (HasFailure())
                return;
        }
    }
}

}  // namespace
