// The fast text against the library's own: the same pixels for the readout's characters,
// at the bitmap's edges and clipped, and for a character beyond Latin-1.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures.h"
#include "render/letreiro.h"

namespace {

TEST_F(ComBitmap, LetreiroIgualAoDaBiblioteca)
{
    BITMAP* outro = create_bitmap(640, 480);
    ASSERT_NE(outro, nullptr);
    struct {
        const char* s;
        int x, y;
    } casos[] = {
        {"  quatérnio (w, x, y, z) = (0.9239, -0.0000, 0.0000, 0.3827)", 13, 377},
        {"giro de 45.0° em torno de ângulo ª ç ã õ ê ú", 0, 0},
        {"até a borda direita", 640 - 8 * 10 + 3, 472},
        {"fora em cima", 100, -4},
        {"cortado", -3, 200},
        {"€ fora do Latin-1 ∞", 20, 100},
        {"", 5, 5},
    };
    for (int recorte = 0; recorte < 2; recorte++) {
        for (const auto& c : casos) {
            for (BITMAP* b : {bmp, outro}) {
                clear_to_color(b, 7);
                if (recorte)
                    set_clip_rect(b, 10, 50, 600, 420);
                else
                    set_clip_rect(b, 0, 0, 639, 479);
            }
            escreve_letreiro(bmp, c.s, c.x, c.y, 21);
            textout_ex(outro, font, c.s, c.x, c.y, 21, -1);
            EXPECT_EQ(std::memcmp(bmp->line[0], outro->line[0], 640 * 480), 0) << c.s << " recorte " << recorte;
        }
    }
    set_clip_rect(bmp, 0, 0, 639, 479);
    destroy_bitmap(outro);
}

}  // namespace
