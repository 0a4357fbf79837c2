// The choice of comparison method, its names, and the orientation of each.
#include "interp/metodos.h"


#include "interp/euler.h"
#include "interp/nlerp.h"
#include "interp/por_pares.h"
#include "interp/squad.h"

namespace interp {

namespace {

const char* const NOMES[NUMERO_DE_METODOS] = {"nenhum", "slerp", "nlerp", "squad", "euler"};
// The one name that differs in English: the manual and the English usage say "none".
const char* const NENHUM_EM_INGLES = "none";

// a and b the same but for the case of ASCII letters, whatever the locale.
bool iguais_sem_caixa(const char* a, const char* b)
{
    auto pequena = [](char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; };
    for (; *a && *b; a++, b++)
        if (pequena(*a) != pequena(*b))
            return false;
    return *a == *b;
}

}  // namespace

const char* nome_do_metodo(metodo_comparacao m)
{
    if (m < 0 || m >= NUMERO_DE_METODOS)
        return "?";
    return NOMES[m];
}

bool metodo_do_nome(const char* nome, metodo_comparacao* m)
{
    if (iguais_sem_caixa(nome, NENHUM_EM_INGLES)) {
        *m = METODO_NENHUM;
        return true;
    }
    for (int i = 0; i < NUMERO_DE_METODOS; i++)
        if (iguais_sem_caixa(nome, NOMES[i])) {
            *m = (metodo_comparacao)i;
            return true;
        }
    return false;
}

metodo_comparacao metodo_seguinte(metodo_comparacao m)
{
    return (metodo_comparacao)((m + 1) % NUMERO_DE_METODOS);
}

quat orientacao_do_metodo(metodo_comparacao m, const quat q[N_CHAVES], float u2, float u)
{
    switch (m) {
    case METODO_SLERP: return orientacao_por_pares(q, u2, u);
    case METODO_NLERP: return orientacao_nlerp(q, u2, u);
    case METODO_SQUAD: return orientacao_squad(q, u2, u);
    case METODO_EULER: return orientacao_euler(q, u2, u).q;
    case METODO_NENHUM: break;
    }
    return {1, 0, 0, 0};
}

}  // namespace interp
