// Tests of frames kept as what changed: a run of frames recorded and replayed gives
// every frame back, and keeps only the pixels that changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imagem/mudancas_quadro.h"

namespace {

// Frames of 5x3; the first holds zeros among other values, as a blank frame does.
constexpr int L = 5, A = 3;

quadro_indexado padrao()
{
    quadro_indexado q = {L, A, std::vector<std::uint8_t>(L * A)};
    for (int i = 0; i < L * A; i++)
        q.px[i] = (std::uint8_t)(i % 3);
    return q;
}

}  // namespace

// Each frame replayed in turn equals the frame recorded, and each kept only its pixels
// that differ from the frame before: the first pixel and the last, none, a row's end
// and the next row's start, every pixel.
TEST(MudancasQuadro, IdaEVolta)
{
    struct {
        const char* caso;
        std::vector<int> mudados;  // pixels set to 200, in reading order
        bool todos;                // every pixel one more than in the frame before
        size_t guardados;          // pixels the record keeps of this frame
    } casos[] = {
        {"o primeiro e o último pixel", {0, L * A - 1}, false, 2},
        {"igual ao anterior", {}, false, 0},
        {"fim de uma linha e início da seguinte", {L - 1, L}, false, 2},
        {"todo diferente", {}, true, L * A},
    };
    std::vector<quadro_indexado> quadros = {padrao()};
    for (auto& c : casos) {
        quadro_indexado q = quadros.back();
        for (int i : c.mudados)
            q.px[i] = 200;
        if (c.todos)
            for (auto& v : q.px)
                v = (std::uint8_t)(v + 1);
        quadros.push_back(q);
    }

    mudancas_quadro m;
    std::vector<size_t> guardados;
    for (const quadro_indexado& q : quadros) {
        const size_t antes = m.px.size();
        grava_mudancas(&m, q);
        guardados.push_back(m.px.size() - antes);
    }
    // The first frame against a blank one: all but its zeros.
    EXPECT_EQ(guardados[0], (size_t)L * A - 5);
    for (size_t k = 0; k < std::size(casos); k++)
        EXPECT_EQ(guardados[k + 1], casos[k].guardados) << casos[k].caso;

    // Replayed onto a frame that holds something else before the first.
    quadro_indexado r = {L, A, std::vector<std::uint8_t>(L * A, 7)};
    for (size_t i = 0; i < quadros.size(); i++) {
        repoe_quadro(m, (int)i, &r);
        EXPECT_EQ(r.largura, L);
        EXPECT_EQ(r.altura, A);
        EXPECT_EQ(r.px, quadros[i].px) << "quadro " << i;
    }
}
