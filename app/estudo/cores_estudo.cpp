// The palette entries of study mode.
#include "app/estudo/cores_estudo.h"

#include <allegro.h>

void poe_cores_estudo()
{
    // 6-bit components. Blue and orange stand apart from the red key poses and the
    // green moving letter on the white work area; the imprints and the grid are pale so
    // that they stay behind the letters. The two of text are lighter than the blue and
    // the grey they stand for, enough to read on the panel. The plot's curves keep apart
    // in hue from the green, the blue and the key poses' red of its marker.
    const struct {
        int indice;
        RGB cor;
    } cores[] = {
        // clang-format off
        {COR_COMUM, {10, 22, 63, 0}},
        {COR_RASTRO, {63, 34, 0, 0}},
        {COR_MARCA, {44, 48, 58, 0}},
        {COR_GRADE, {54, 55, 58, 0}},
        {COR_COMUM_TEXTO, {30, 44, 63, 0}},
        {COR_NOTA_ESTUDO, {40, 43, 50, 0}},
        {COR_EIXOS, {16, 18, 24, 0}},
        {COR_NLERP, {44, 0, 44, 0}},
        {COR_SQUAD, {44, 20, 0, 0}},
        {COR_EULER, {0, 36, 40, 0}},
        {COR_MARCA_CHAVE, {63, 30, 26, 0}},
        {COR_RASTRO_PAINEL, {34, 34, 34, 0}},
    };
    // clang-format on
    for (const auto& c : cores)
        set_color(c.indice, &c.cor);
}
