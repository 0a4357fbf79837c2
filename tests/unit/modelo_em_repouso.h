// Puts the letter at rest (P equal to the centred model M) for a test.
//
// The model table p is scratch space once the editor has run, and tests of every kind
// press editor keys, so M is made from p once, before main: p is constant data, set up
// before any dynamic initialisation.
#ifndef TESTES_MODELO_EM_REPOUSO_H
#define TESTES_MODELO_EM_REPOUSO_H

#include "render/modelo.h"

inline const bool modelo_centrado = (centra_modelo(), true);

inline void modelo_em_repouso()
{
    for (int i = 0; i < N_VERTICES; i++)
        P[i] = M[i];
}

#endif
