// The program's own surprises in a play: where its method, kept as it is, does what a
// learner would not expect (a turn that starts at unbounded speed, a weight that stops
// dead, degenerate key positions, a last frame short of the third key), each with the
// frames where it shows. Found from the quantities the player itself used, right after
// its set-up, so that study mode names them where they happen.
//
// Conventions: quaternions w, x, y, z; angles of the readout in degrees.
#ifndef APP_ESTUDO_SURPRESAS_H
#define APP_ESTUDO_SURPRESAS_H

#include "app/estudo/play.h"
#include "app/reproducao.h"

enum tipo_surpresa {
    // Case 3 with a timing exponent e < 1: g'(0) is unbounded. valor: e.
    SURPRESA_PARTIDA,
    // Cases 1 and 2: the u^4 weight is at four times its mean speed when it reaches 1,
    // and the next frame holds still. valor: the fastest frame's turn, degrees.
    SURPRESA_PARADA,
    // Key positions 1 and 2 equal (exactly: the path's set-up then gives the straight
    // path, norma 0): no leg before the second key.
    SURPRESA_IGUAIS_12,
    // Key positions 2 and 3 equal: no leg after the second key. valor (case 1): the
    // final frame's turn, degrees.
    SURPRESA_IGUAIS_23,
    // Key positions 1 and 3 equal: the letter stays at the first, never at the second.
    SURPRESA_IGUAIS_13,
    // Collinear key positions with the second outside the segment from the first to the
    // third: it is never visited.
    SURPRESA_FORA_DO_SEGMENTO,
    // Case 3: the last frame short of the third key orientation. valor: by how much,
    // degrees; valor2: the timing exponent.
    SURPRESA_AQUEM,
};

// One surprise: the readout names it over frames de..ate, the plot marks frame marca.
struct surpresa {
    tipo_surpresa tipo;
    int caso;  // the play's case, which some of the texts depend on
    int de, ate, marca;
    double valor, valor2;
};

// Most surprises of one play: one of each kind.
constexpr int MAX_SURPRESAS = SURPRESA_AQUEM + 1;

struct surpresas_play {
    int n;
    surpresa s[MAX_SURPRESAS];
};

// A turn below this, in degrees, is none: rounding of turns undone leaves 1e-3 degrees.
constexpr double SEM_GIRO = 0.01;

// The last frame counts as short of the third key past this, in degrees: a true circle
// ends within 0.01 degrees of it, a pixel's turn of the letter is about 1 degree.
constexpr double AQUEM_MINIMO = 0.5;

// The surprises of play p, for the key poses of r, right after the player's set-up for
// them (the path's and the orientation circle's state is read), in the order above.
surpresas_play acha_surpresas(const estado_reproducao* r, const play_estudo* p);

// The readout's line for surprise s, in the active language, into d (tam bytes).
void texto_da_surpresa(char* d, int tam, const surpresa& s);

// The plot's short label for surprise s, in the active language.
const char* rotulo_da_surpresa(const surpresa& s);

#endif
