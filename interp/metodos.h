// The common interpolation methods that study mode can set beside the program's own: the
// choice among them, each one's name, and one entry point for the orientation of any.
// The angle between two orientations, for comparing one method with another, is
// graus_entre of interp/velocidade.h.
//
// Conventions: quaternions w, x, y, z; the keys at fractions 0, u2 and 1 of the run
// (interp/trecho.h); each method computes in double and stores its result in float.
#ifndef INTERP_METODOS_H
#define INTERP_METODOS_H

#include "quat/tipos.h"

namespace interp {

// In the order in which study mode steps through them.
enum metodo_comparacao {
    METODO_NENHUM,
    METODO_SLERP,
    METODO_NLERP,
    METODO_SQUAD,
    METODO_EULER,
};

const int NUMERO_DE_METODOS = METODO_EULER + 1;

// "nenhum", "slerp", "nlerp", "squad", "euler": the words of the readout, of the options
// and of the export's column names; "?" for a value outside the enum.
const char* nome_do_metodo(metodo_comparacao m);

// The method named nome in *m, and true: nome_do_metodo's word, or for none the English
// "none" as well, in any mix of capital and small letters ("Slerp", "NONE"); false, *m
// as it was, for any other text.
bool metodo_do_nome(const char* nome, metodo_comparacao* m);

// The method after m: none, slerp, nlerp, squad, euler, then none again.
metodo_comparacao metodo_seguinte(metodo_comparacao m);

// The orientation of method m at fraction u of the run, the second key at u2:
// orientacao_por_pares, orientacao_nlerp, orientacao_squad or orientacao_euler's
// quaternion; (1, 0, 0, 0) for none.
quat orientacao_do_metodo(metodo_comparacao m, const quat q[N_CHAVES], float u2, float u);

}  // namespace interp

#endif
