// The LZW compressor of GIF frames.
//
// The codes are giflib's: the clear code first, a code one bit wider once the next code
// to assign no longer fits, the table cleared when its next code would be the 4,095th,
// the end code last, all packed from the low bit up.
#include "imagem/lzw_gif.h"

namespace {

// The last code a table may hold before it is cleared (giflib's LZ_MAX_CODE).
constexpr int CODIGO_MAXIMO = 4095;

// The codes packed into bytes, the first code in the low bits of the first byte.
struct saida_bits {
    std::vector<std::uint8_t>* bytes;
    std::uint32_t acumulado = 0;  // bits not yet a whole byte, from bit 0
    int n = 0;                    // how many

    void poe(int codigo, int largura)
    {
        acumulado |= (std::uint32_t)codigo << n;
        n += largura;
        while (n >= 8) {
            bytes->push_back((std::uint8_t)acumulado);
            acumulado >>= 8;
            n -= 8;
        }
    }

    void fecha()
    {
        if (n > 0)
            bytes->push_back((std::uint8_t)acumulado);
    }
};

}  // namespace

std::vector<std::uint8_t> comprime_lzw(const std::vector<std::uint8_t>& valores, int bits,
                                       std::vector<std::uint16_t>* filhos)
{
    const std::uint8_t* p = valores.data();
    const std::size_t n = valores.size();
    const int k = 1 << bits;
    const int limpa = k, fim = k + 1;
    // filhos[c * k + v]: the code of the string of code c followed by the value v,
    // 0 for none (no string's code is below fim + 1).
    filhos->assign((std::size_t)(CODIGO_MAXIMO + 1) * k, 0);
    std::vector<std::uint8_t> r;
    r.reserve(n / 4 + 16);
    saida_bits s{&r};
    int proximo = fim + 1, largura = bits + 1;
    auto emite = [&](int codigo) {
        s.poe(codigo, largura);
        if (proximo >= (1 << largura) && largura < 12)
            largura++;
    };
    emite(limpa);
    int atual = -1;
    for (std::size_t i = 0; i < n; i++) {
        const int v = p[i];
        if (atual < 0) {
            atual = v;
            continue;
        }
        std::uint16_t* f = filhos->data() + (std::size_t)atual * k;
        if (f[v]) {
            atual = f[v];
            continue;
        }
        emite(atual);
        if (proximo >= CODIGO_MAXIMO) {
            emite(limpa);
            proximo = fim + 1;
            largura = bits + 1;
            filhos->assign(filhos->size(), 0);
        } else {
            f[v] = (std::uint16_t)proximo++;
        }
        atual = v;
    }
    if (atual >= 0)
        emite(atual);
    emite(fim);
    s.fecha();
    return r;
}
