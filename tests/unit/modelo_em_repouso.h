// Puts the letter at rest (P equal to the centred model M) for a test. The model table p
// is scratch space once the editor has run, so M is made from it only once per program.
#ifndef TESTES_MODELO_EM_REPOUSO_H
#define TESTES_MODELO_EM_REPOUSO_H

#include "render/modelo.h"

inline void modelo_em_repouso()
{
    static bool centrado = false;
    if (!centrado) {
        centra_modelo();
        centrado = true;
    }
    for (int i = 0; i < N_VERTICES; i++)
        P[i] = M[i];
}

#endif
