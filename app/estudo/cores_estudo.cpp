// The palette entries of study mode.
#include "app/estudo/cores_estudo.h"

#include <allegro.h>

#include <cstring>

#include "render/cores.h"

namespace {

struct entrada {
    int indice;
    RGB cor;
};

// 6-bit components. Blue and orange stand apart from the red key poses and the green
// moving letter on the white work area; the imprints and the grid are pale so that
// they stay behind the letters. The two of text are lighter than the blue and the grey
// they stand for, enough to read on the panel. The plot's curves keep apart in hue
// from the green, the blue and the key poses' red of its marker.
// clang-format off
const entrada NORMAL[] = {
    {COR_COMUM, {10, 22, 63, 0}},
    // (63, 34, 0) was 2.36:1 on the white work area; this orange is 3.4:1.
    {COR_RASTRO, {54, 27, 0, 0}},
    {COR_MARCA, {44, 48, 58, 0}},
    {COR_GRADE, {54, 55, 58, 0}},
    {COR_COMUM_TEXTO, {30, 44, 63, 0}},
    {COR_NOTA_ESTUDO, {40, 43, 50, 0}},
    {COR_EIXOS, {16, 18, 24, 0}},
    {COR_NLERP, {44, 0, 44, 0}},
    {COR_SQUAD, {44, 20, 0, 0}},
    {COR_EULER, {0, 36, 40, 0}},
    {COR_MARCA_CHAVE, {63, 30, 26, 0}},
    {COR_AVISO, {63, 56, 20, 0}},
    {COR_SURPRESA, {8, 8, 8, 0}},
    // The panes' trail and the arcball's, the same in both: no other mark is grey or
    // violet.
    {COR_RASTRO_PAINEL, {34, 34, 34, 0}},
    {COR_BOLA, {38, 30, 50, 0}},
    {COR_ARCO, {40, 0, 56, 0}},
    {COR_ARCO_TEXTO, {52, 44, 63, 0}},
};

// Each pair that study mode tells apart by colour stays 16 or more apart (CIE76 in
// Lab) as protanopes, deuteranopes and tritanopes see them (Machado, Oliveira and
// Fernandes' simulation at full severity): on the work area the key poses' vermillion,
// the letter's blue, the comparison's bluish green and the trail's reddish purple; on
// the plot the curves' blue, bluish green, reddish purple, violet and dark grey.
const entrada DALTONICO[] = {
    {COR_EDITOR, {46, 19, 0, 0}},
    {COR_ANIMACAO, {0, 29, 46, 0}},
    {COR_COMUM, {0, 39, 28, 0}},
    {COR_RASTRO, {46, 26, 37, 0}},
    {COR_MARCA, {54, 48, 52, 0}},
    {COR_GRADE, {54, 55, 58, 0}},
    {COR_COMUM_TEXTO, {20, 55, 45, 0}},
    {COR_NOTA_ESTUDO, {40, 43, 50, 0}},
    {COR_EIXOS, {16, 18, 24, 0}},
    {COR_NLERP, {46, 26, 37, 0}},
    {COR_SQUAD, {39, 6, 63, 0}},
    {COR_EULER, {22, 22, 22, 0}},
    {COR_MARCA_CHAVE, {63, 40, 20, 0}},
    {COR_AVISO, {59, 57, 16, 0}},
    {COR_SURPRESA, {8, 8, 8, 0}},
    // The panes' trail and the arcball's, the same in both: no other mark is grey or
    // violet.
    {COR_RASTRO_PAINEL, {34, 34, 34, 0}},
    {COR_BOLA, {38, 30, 50, 0}},
    {COR_ARCO, {40, 0, 56, 0}},
    {COR_ARCO_TEXTO, {52, 44, 63, 0}},
};
// clang-format on

}  // namespace

bool paleta_do_nome(const char* nome, paleta_estudo* p)
{
    if (std::strcmp(nome, "normal") == 0)
        *p = PALETA_NORMAL;
    else if (std::strcmp(nome, "daltonico") == 0)
        *p = PALETA_DALTONICO;
    else
        return false;
    return true;
}

void poe_cores_estudo(paleta_estudo p)
{
    if (p == PALETA_DALTONICO)
        for (const entrada& c : DALTONICO)
            set_color(c.indice, &c.cor);
    else
        for (const entrada& c : NORMAL)
            set_color(c.indice, &c.cor);
}
