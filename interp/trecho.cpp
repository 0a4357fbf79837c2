// The leg of the run at a fraction of it.
#include "interp/trecho.h"

namespace interp {

namespace {

double limita(double s)
{
    return s < 0 ? 0.0 : (s > 1 ? 1.0 : s);
}

}  // namespace

trecho trecho_da_fracao(float u2, float u)
{
    if (u <= 0)
        return {0, 0.0};
    if (u >= u2 && u2 < 1)
        return {1, limita(((double)u - u2) / (1 - (double)u2))};
    return {0, limita((double)u / u2)};
}

}  // namespace interp
