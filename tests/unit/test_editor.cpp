// Tests of the pose editor's keys: turns about the current position, moves, captures.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "app/editor.h"
#include "app/bitmaps_programa.h"
#include "quat/rotacao.h"
#include "render/modelo.h"

namespace {

class Editor : public ComEditor {
protected:
    void teclas(std::initializer_list<int> ks)
    {
        for (int k : ks)
            passo_editor(&e, k, bmp);
    }

    // Largest distance between P and M posed by the editor's own orientation and position:
    // the invariant that lets the player redraw a captured pose where it was imprinted.
    float desvio_da_pose()
    {
        float maior = 0;
        for (int i = 0; i < N_VERTICES; i++) {
            ponto q = translacao(rotate(M[i], e.ori_atual), e.pos_atual.x, e.pos_atual.y, e.pos_atual.z);
            maior = std::fmax(maior, std::fabs(q.x - P[i].x));
            maior = std::fmax(maior, std::fabs(q.y - P[i].y));
            maior = std::fmax(maior, std::fabs(q.z - P[i].z));
        }
        return maior;
    }
};

// The step quaternions are the 15-degree turns, cos and sin of the float nearest pi/24.
TEST_F(Editor, QuaternioesDePasso)
{
    EXPECT_FLOAT_EQ(rot_z_mais.w, 0.9914449f);
    EXPECT_FLOAT_EQ(rot_z_mais.z, 0.1305262f);
    EXPECT_FLOAT_EQ(rot_z_menos.z, -0.1305262f);
    EXPECT_FLOAT_EQ(rot_y_menos.y, -0.1305262f);
    EXPECT_FLOAT_EQ(rot_y_mais.y, 0.1305262f);
    for (quat q : {rot_z_mais, rot_z_menos, rot_y_menos, rot_y_mais})
        EXPECT_EQ(q.x, 0.0f);
}

// Moves alone leave the orientation exactly the identity and add up the steps.
TEST_F(Editor, MovimentosNaoMexemNaOrientacao)
{
    teclas({KEY_D, KEY_D, KEY_W, KEY_C, KEY_A, KEY_X, KEY_X, KEY_S, KEY_S});
    EXPECT_EQ(e.ori_atual.w, 1.0f);
    EXPECT_EQ(e.ori_atual.x, 0.0f);
    EXPECT_EQ(e.ori_atual.y, 0.0f);
    EXPECT_EQ(e.ori_atual.z, 0.0f);
    EXPECT_NEAR(e.pos_atual.x, -0.6f, 1e-6);
    EXPECT_NEAR(e.pos_atual.y, 0.6f, 1e-6);
    EXPECT_NEAR(e.pos_atual.z, -0.6f, 1e-6);
    EXPECT_LE(desvio_da_pose(), 1e-6f);
}

// A turn after a move spins the letter about its current position: the position stays,
// and P stays M turned by the orientation about its own centre, then moved there.
TEST_F(Editor, GiraEmTornoDaPosicaoAtual)
{
    teclas({KEY_D, KEY_D, KEY_D, KEY_W});
    ponto antes = e.pos_atual;
    for (int k : {KEY_RIGHT, KEY_UP, KEY_UP, KEY_LEFT, KEY_DOWN, KEY_RIGHT}) {
        passo_editor(&e, k, bmp);
        EXPECT_EQ(e.pos_atual.x, antes.x);
        EXPECT_EQ(e.pos_atual.y, antes.y);
        EXPECT_EQ(e.pos_atual.z, antes.z);
        EXPECT_LE(desvio_da_pose(), 1e-5f);
    }
}

// Twenty-four presses of one arrow turn the letter round to where it was, while the
// orientation ends near (-1, 0, 0, 0): the same rotation with the opposite sign.
TEST_F(Editor, VinteEQuatroToquesDaoAVolta)
{
    for (int k : {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN}) {
        reinicia_editor(&e);
        for (int i = 0; i < 24; i++)
            passo_editor(&e, k, bmp);
        EXPECT_NEAR(e.ori_atual.w, -1.0f, 1e-5);
        EXPECT_NEAR(e.ori_atual.x, 0.0f, 1e-5);
        EXPECT_NEAR(e.ori_atual.y, 0.0f, 1e-5);
        EXPECT_NEAR(e.ori_atual.z, 0.0f, 1e-5);
        for (int i = 0; i < N_VERTICES; i++) {
            EXPECT_NEAR(P[i].x, M[i].x, 1e-4);
            EXPECT_NEAR(P[i].y, M[i].y, 1e-4);
            EXPECT_NEAR(P[i].z, M[i].z, 1e-4);
        }
    }
}

// Right then Left comes back only up to rounding: near, not exactly, the identity.
TEST_F(Editor, GiroEDesfeitoVoltaAMenosDeArredondamento)
{
    teclas({KEY_RIGHT, KEY_LEFT});
    EXPECT_NEAR(e.ori_atual.w, 1.0f, 1e-7);
    EXPECT_NEAR(e.ori_atual.y, 0.0f, 1e-7);
    EXPECT_NEAR(e.ori_atual.z, 0.0f, 1e-7);
}

// Enter stores the pose unchanged and imprints the letter into the background, only
// inside the work area; H and Escape are handed to the loop; other keys change nothing.
TEST_F(Editor, CapturaAjudaESaida)
{
    teclas({KEY_D, KEY_RIGHT});
    quat ori = e.ori_atual;
    ponto pos = e.pos_atual;
    EXPECT_EQ(passo_editor(&e, KEY_ENTER, bmp), EDITOR_SEGUE);
    ASSERT_EQ(e.n_chaves, 1);
    EXPECT_EQ(e.pos_chave[0].y, pos.y);
    EXPECT_EQ(e.ori_chave[0].w, ori.w);
    EXPECT_EQ(e.ori_chave[0].z, ori.z);
    int dentro = 0, fora = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (bmp->line[y][x] == COR_EDITOR)
                (x >= AREA_X1 && x <= AREA_X2 && y >= AREA_Y1 && y <= AREA_Y2 ? dentro : fora)++;
    EXPECT_GT(dentro, 100);
    EXPECT_EQ(fora, 0);

    EXPECT_EQ(passo_editor(&e, KEY_H, bmp), EDITOR_AJUDA);
    EXPECT_EQ(passo_editor(&e, KEY_ESC, bmp), EDITOR_SAI);
    ponto P0 = P[0];
    for (int k : {0, (int)KEY_Q, (int)KEY_SPACE, (int)KEY_F1, (int)KEY_R})
        EXPECT_EQ(passo_editor(&e, k, bmp), EDITOR_SEGUE);
    EXPECT_EQ(P[0].x, P0.x);
    EXPECT_EQ(P[0].y, P0.y);
    EXPECT_EQ(e.n_chaves, 1);

    teclas({KEY_ENTER, KEY_ENTER});
    EXPECT_EQ(e.n_chaves, 3);
    EXPECT_EQ(e.pos_chave[2].y, pos.y);
}

}  // namespace
