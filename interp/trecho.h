// The leg of the run that a fraction of it falls on, for the comparison methods: the
// keys at fractions 0, u2 and 1 of the run, as the per-pair method of interp/por_pares.h
// times them.
//
// Conventions: fractions of the run are floats, as the player makes them; the leg's own
// fraction is computed in double.
#ifndef INTERP_TRECHO_H
#define INTERP_TRECHO_H

namespace interp {

// The keys q[primeira] and q[primeira + 1] of a leg, and the fraction s of the way from
// the first to the second, in [0, 1].
struct trecho {
    int primeira;
    double s;
};

// The leg at fraction u of the run, the second key at u2: the first leg with s = u / u2
// for u < u2, the second with s = (u - u2) / (1 - u2) from u2 on, s clamped to [0, 1].
// u <= 0 is the first key, s = 0 on the first leg. A u2 of 0 or 1 leaves one leg empty,
// and the other takes the whole run, as in orientacao_por_pares.
trecho trecho_da_fracao(float u2, float u);

}  // namespace interp

#endif
