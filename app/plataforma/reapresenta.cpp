// The slow beat of an unchanged picture.
#include "app/plataforma/reapresenta.h"

bool hora_de_apresentar(long long* ultimo, bool mudou, long long agora)
{
    if (!mudou && agora - *ultimo < TICKS_REAPRESENTA)
        return false;
    *ultimo = agora;
    return true;
}
