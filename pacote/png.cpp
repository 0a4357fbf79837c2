// The PNG writer: signature, IHDR, one IDAT compressed by zlib, IEND.
#include "pacote/png.h"

#include <zlib.h>

#include <cstdio>

namespace {

void poe_u32(std::vector<std::uint8_t>* v, std::uint32_t n)
{
    v->push_back(n >> 24);
    v->push_back(n >> 16);
    v->push_back(n >> 8);
    v->push_back(n);
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void poe_bloco(std::vector<std::uint8_t>* v, const char* tipo, const std::vector<std::uint8_t>& dados)
{
    poe_u32(v, dados.size());
    std::size_t inicio = v->size();
    v->insert(v->end(), tipo, tipo + 4);
    v->insert(v->end(), dados.begin(), dados.end());
    uLong crc = crc32(0L, v->data() + inicio, v->size() - inicio);
    poe_u32(v, crc);
}

}  // namespace

bool escreve_png(const std::string& caminho, const imagem_rgba& img)
{
    // Bit depth 8, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    std::vector<std::uint8_t> ihdr;
    poe_u32(&ihdr, img.largura);
    poe_u32(&ihdr, img.altura);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});

    // Every row with filter 0 (none): the icons are small and compress well without.
    std::size_t linha = (std::size_t)img.largura * 4;
    std::vector<std::uint8_t> cru;
    for (int y = 0; y < img.altura; y++) {
        cru.push_back(0);
        auto de = img.bytes.begin() + y * linha;
        cru.insert(cru.end(), de, de + linha);
    }
    uLongf tam = compressBound(cru.size());
    std::vector<std::uint8_t> idat(tam);
    if (compress2(idat.data(), &tam, cru.data(), cru.size(), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    idat.resize(tam);

    std::vector<std::uint8_t> arquivo = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    poe_bloco(&arquivo, "IHDR", ihdr);
    poe_bloco(&arquivo, "IDAT", idat);
    poe_bloco(&arquivo, "IEND", {});

    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(arquivo.data(), 1, arquivo.size(), f) == arquivo.size();
    return std::fclose(f) == 0 && ok;
}
