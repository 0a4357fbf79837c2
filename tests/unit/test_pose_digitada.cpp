// Tests of a key pose typed on one line: the forms a teacher writes, each refused line
// with its reason and the pose untouched, and the line of a pose reading back the very
// same floats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "aula/pose_digitada.h"

namespace {

const float R = (float)std::sqrt(0.5);

// The lines that read, and the pose each gives, within the float's rounding.
TEST(PoseDigitada, FormasQueSeLeem)
{
    const struct {
        const char* linha;
        pose_chave esperada;
    } casos[] = {
        {"0 -2.4 1.2   1 0 0 0", {{0, -2.4f, 1.2f}, {1, 0, 0, 0}}},
        {"(0, 0, 0) (0.5, 0.5, 0.5, 0.5)", {{0, 0, 0}, {0.5f, 0.5f, 0.5f, 0.5f}}},
        {"0 0 0  2 0 0 0", {{0, 0, 0}, {1, 0, 0, 0}}},  // any length, scaled
        {"0 0 0   90° 0 0 1", {{0, 0, 0}, {R, 0, 0, R}}},
        {"0 0 0   90º 0 0 1", {{0, 0, 0}, {R, 0, 0, R}}},
        {"0 0 0 ; 0 0 1 ; 90°", {{0, 0, 0}, {R, 0, 0, R}}},  // the axis first
        {"0 0 0 90 graus em torno de (0, 0, 2)", {{0, 0, 0}, {R, 0, 0, R}}},
        {"0 0 0 90 about (0, 0, 1)", {{0, 0, 0}, {R, 0, 0, R}}},
        {"0 0 0 90 deg 0 0 1", {{0, 0, 0}, {R, 0, 0, R}}},
        {"0 0 0 +90° 0 0 -1", {{0, 0, 0}, {R, 0, 0, -R}}},
        {"1 2 3 90° (1, 1, 0)", {{1, 2, 3}, {R, 0.5f, 0.5f, 0}}},
        {"0 0 0 0° 0 0 0", {{0, 0, 0}, {1, 0, 0, 0}}},     // no turn needs no axis
        {"0 0 0 360° 1 0 0", {{0, 0, 0}, {-1, 0, 0, 0}}},  // the full turn, as the readout's
        {"\t29.99 1e2 -1e3  1 0 0 0 ", {{29.99f, 100, -1000}, {1, 0, 0, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        pose_chave p;
        ASSERT_EQ(le_pose_digitada(c.linha, &p), "");
        const float e[] = {c.esperada.pos.x, c.esperada.pos.y, c.esperada.pos.z, c.esperada.ori.w,
                           c.esperada.ori.x, c.esperada.ori.y, c.esperada.ori.z};
        const float v[] = {p.pos.x, p.pos.y, p.pos.z, p.ori.w, p.ori.x, p.ori.y, p.ori.z};
        for (int k = 0; k < 7; k++)
            EXPECT_NEAR(v[k], e[k], 1e-6) << k;
    }
}

// Each line that does not read says why, and leaves the pose as it was.
TEST(PoseDigitada, LinhasRecusadas)
{
    const struct {
        const char* linha;
        const char* motivo;
    } casos[] = {
        {"", "esperava a posição x y z e então w x y z, ou o ângulo em graus e o eixo x y z: 7 números, li 0"},
        {"0 0 0 1 0 0",
         "esperava a posição x y z e então w x y z, ou o ângulo em graus e o eixo x y z: 7 números, li 6"},
        {"0 0,5 0 1 0 0 0", "esperava a posição x y z e então w x y z, ou o ângulo em graus e o eixo x y z: 7 "
                            "números, li 8 (as casas "
                            "decimais vão depois de um ponto)"},
        {"0 0 0 1 0 0 zero", "'zero' não é um número"},
        {"0 0 0 1 0 0 nan", "'nan' não é um número"},
        {"0 0 0 1e999 0 0 0", "'1e999' não é um número"},
        {"° 0 0 0 1 0 0 0", "'°' não vem depois de um número"},
        {"0 0 0 90° 0 0 1°", "há dois ângulos em graus; a orientação tem um só"},
        {"0 0 0 0 90° 0 1", "o ângulo em graus vem logo depois da posição, ou depois do eixo"},
        {"0 0 0 90° 0 0 0", "o eixo (0, 0, 0) não tem direção"},
        {"0 0 0 0 0 0 0", "o quatérnio é nulo, não dá uma orientação"},
        {"30 0 0 1 0 0 0", "a coordenada x = 30 não fica à frente do olho, que está em x = 30"},
        {"0 1001 0 1 0 0 0", "a coordenada y = 1001 passa do limite de ±1000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        pose_chave p = {{7, 8, 9}, {0, 1, 0, 0}};
        EXPECT_EQ(le_pose_digitada(c.linha, &p), c.motivo);
        EXPECT_EQ(p.pos.x, 7);
        EXPECT_EQ(p.ori.x, 1);
    }
}

// The line a pose starts with reads back as the very same bits: the editor's
// orientation after 23 steps, never normalised, and a position of long decimals.
TEST(PoseDigitada, ALinhaDaPoseVoltaBitABit)
{
    const std::vector<pose_chave> poses = {
        {{0, 0, 0}, {1, 0, 0, 0}},
        {{-3.6000001f, 0.6f, 29.5f}, {0.9914449f, 0.0f, 0.0f, 0.13052619f}},
        {{1e-7f, -999.99994f, 0.1f}, {-0.9914448f, 0.0000001f, -0.0000002f, 0.1305262f}},
    };
    for (const pose_chave& p : poses) {
        const std::string linha = texto_pose_digitada(p);
        SCOPED_TRACE(linha);
        pose_chave q;
        ASSERT_EQ(le_pose_digitada(linha, &q), "");
        EXPECT_EQ(std::memcmp(&p, &q, sizeof p), 0);
    }
}

}  // namespace
