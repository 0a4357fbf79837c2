// Test fixture of study mode: three key poses typed into the editor, played by the
// player and recorded, with what study mode adds to the play.
#ifndef TESTES_ESTUDO_GRAVADO_H
#define TESTES_ESTUDO_GRAVADO_H

#include <vector>

#include "fixtures.h"
#include "app/estudo/play.h"
#include "app/gravacao.h"
#include "app/reproducao.h"
#include "render/cores.h"
#include "render/medidas.h"

// Three key poses through the editor's keys; 0 stands for Enter.
class Estudo : public ComEditor {
protected:
    estado_reproducao r;
    gravacao g;
    play_estudo play;

    void grava(const std::vector<int>& ks)
    {
        tres_chaves(ks, &r);
        if (!HasFatalFailure()) {
            ::grava(&r, &g);
            prepara_play_estudo(&g, r.ori_chave, &play);
        }
    }
    // A screen-sized background unlike the blank work area under it, as the screen
    // picture's is; null when it cannot be made.
    static BITMAP* fundo_de_tela()
    {
        BITMAP* fundo = create_bitmap(TELA_L, TELA_A);
        if (fundo) {
            clear_to_color(fundo, COR_TELA);
            rectfill(fundo, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, COR_LIMPO);
        }
        return fundo;
    }
    void grava_caso_3()
    {
        grava({KEY_A, KEY_A,  KEY_A, KEY_A, KEY_RIGHT, 0,     KEY_D, KEY_D, KEY_D,    KEY_D,    KEY_W,
               KEY_W, KEY_UP, 0,     KEY_D, KEY_D,     KEY_D, KEY_D, KEY_X, KEY_LEFT, KEY_LEFT, 0});
    }
};

#endif
