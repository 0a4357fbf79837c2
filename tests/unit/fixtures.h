// Test fixtures: a screen-sized memory bitmap with the letter at rest, and the pose
// editor freshly started on top of it.
#ifndef TESTES_FIXTURES_H
#define TESTES_FIXTURES_H

#include <gtest/gtest.h>

#include <vector>

#include "allegro_sem_tela.h"
#include "app/editor.h"
#include "app/reproducao.h"
#include "modelo_em_repouso.h"

// A 640x480 memory bitmap cleared to colour 0, and P = M.
class ComBitmap : public ::testing::Test {
protected:
    BITMAP* bmp = nullptr;
    void SetUp() override
    {
        inicia_allegro_sem_tela();
        bmp = create_bitmap(640, 480);
        ASSERT_NE(bmp, nullptr);
        clear_to_color(bmp, 0);
        modelo_em_repouso();
    }
    void TearDown() override { destroy_bitmap(bmp); }
};

// The editor at its start; the bitmap serves as its background for captures.
class ComEditor : public ComBitmap {
protected:
    estado_editor e;
    void SetUp() override
    {
        ComBitmap::SetUp();
        prepara_passos();
        reinicia_editor(&e);
    }

    // Types keys into the editor, as a user would, 0 in the list standing for Enter,
    // then sets the player up for the three key poses they captured.
    void tres_chaves(const std::vector<int>& ks, estado_reproducao* r)
    {
        for (int k : ks)
            passo_editor(&e, k == 0 ? KEY_ENTER : k, bmp);
        ASSERT_EQ(e.n_chaves, 3);
        prepara_reproducao(r, &e);
    }
};

#endif
