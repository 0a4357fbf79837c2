// The animated GIF writer, over giflib: giflib writes the file's header, its table, the
// loop and each frame's delay; the frames' own descriptors and codes are written here,
// at each frame's own code size (imagem/lzw_gif.h).
#include "imagem/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "imagem/lzw_gif.h"
#include "imagem/retangulo_mudado.h"

struct escritor_gif {
    GifFileType* g;
    std::FILE* f;
    int atraso_cs;
    bool ok;
    bool algum;                         // a frame has been written
    quadro_indexado anterior;           // the frame written last, as a viewer now shows it
    std::uint8_t indice[256];           // each palette entry's index in the file's table
    int tamanho;                        // the file's table's entries
    std::vector<std::uint8_t> valores;  // the changed rectangle in the table's indices
    std::vector<std::uint16_t> filhos;  // the compressor's table
};

namespace {

int escreve_no_arquivo(GifFileType* g, const GifByteType* dados, int n)
{
    escritor_gif* e = static_cast<escritor_gif*>(g->UserData);
    return (int)std::fwrite(dados, 1, (size_t)n, e->f);
}

// The application extension NETSCAPE2.0 with a loop count of 0: for ever.
bool poe_laco(GifFileType* g)
{
    static const GifByteType nome[] = "NETSCAPE2.0";
    static const GifByteType laco[] = {1, 0, 0};
    return EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(g, 11, nome) == GIF_OK && EGifPutExtensionBlock(g, 3, laco) == GIF_OK &&
           EGifPutExtensionTrailer(g) == GIF_OK;
}

// The code size of values up to `maior`: at least 2, as GIF has it.
int bits_para(int maior)
{
    int bits = 2;
    while ((1 << bits) <= maior)
        bits++;
    return bits;
}

// The image descriptor of r with no table of its own, the code size, and the codes in
// sub-blocks of up to 255 bytes ended by an empty one. giflib would write the code size
// of the file's table, 4 or 5 bits, where the frames after the first need 2 or 3.
bool poe_imagem(std::FILE* f, const retangulo& r, int bits, const std::vector<std::uint8_t>& codigos)
{
    const int campos[4] = {r.x, r.y, r.largura, r.altura};
    std::uint8_t cabecalho[11] = {',', 0, 0, 0, 0, 0, 0, 0, 0, 0, (std::uint8_t)bits};
    for (int i = 0; i < 4; i++) {
        cabecalho[1 + 2 * i] = (std::uint8_t)(campos[i] & 0xff);
        cabecalho[2 + 2 * i] = (std::uint8_t)(campos[i] >> 8);
    }
    bool ok = std::fwrite(cabecalho, 1, sizeof cabecalho, f) == sizeof cabecalho;
    for (size_t i = 0; ok && i < codigos.size(); i += 255) {
        const std::uint8_t n = (std::uint8_t)std::min<size_t>(255, codigos.size() - i);
        ok = std::fputc(n, f) != EOF && std::fwrite(codigos.data() + i, 1, n, f) == n;
    }
    return ok && std::fputc(0, f) != EOF;
}

// The rectangle r of q in the table's indices. With a transparent entry (transparente
// >= 0) a pixel as before is written as that entry, unless it lies between the first
// and the last changed pixel of its row and its own entry is below `ate`, that is, fits
// the frame's code size: then it is written in its colour. The blank area inside the
// moving letter's outline then stays one run with the blank pixels the letter leaves,
// where transparent pixels would cut it at every pixel the letter covered before. Over
// the README's playback: 117,844 bytes, against 127,597 with every pixel as before
// transparent, and 121,599 for gifsicle -O3 of either; and only one compression a
// frame, where trying both and keeping the smaller (117,011 bytes) took two.
const std::vector<std::uint8_t>& valores_do_retangulo(escritor_gif* e, const quadro_indexado& q,
                                                      const retangulo& r, int transparente, int ate)
{
    e->valores.resize((size_t)r.largura * r.altura);
    std::uint8_t* v = e->valores.data();
    for (int y = r.y; y < r.y + r.altura; y++) {
        const size_t inicio = (size_t)y * q.largura + r.x;
        const std::uint8_t* de = q.px.data() + inicio;
        const std::uint8_t* antes = e->anterior.px.data() + inicio;
        if (transparente < 0) {
            for (int x = 0; x < r.largura; x++)
                *v++ = e->indice[de[x]];
            continue;
        }
        int x1 = 0, x2 = r.largura - 1;
        while (x1 < r.largura && de[x1] == antes[x1])
            x1++;
        while (x2 >= x1 && de[x2] == antes[x2])
            x2--;
        for (int x = 0; x < r.largura; x++) {
            const std::uint8_t i = e->indice[de[x]];
            const bool como_antes = de[x] == antes[x];
            *v++ = como_antes && (x < x1 || x > x2 || i >= ate) ? (std::uint8_t)transparente : i;
        }
    }
    return e->valores;
}

}  // namespace

void soma_cores(cores_usadas* u, const quadro_indexado& q)
{
    const size_t w = (size_t)q.largura;
    if (u->anterior.size() != q.px.size()) {
        for (std::uint8_t v : q.px)
            u->pixels[v]++;
    } else {
        // Only the rows that changed, and of them only the pixels: most rows of a
        // playback frame are as before.
        for (size_t y = 0; y < (size_t)q.altura; y++) {
            const std::uint8_t* de = q.px.data() + y * w;
            const std::uint8_t* antes = u->anterior.data() + y * w;
            if (std::memcmp(de, antes, w) == 0)
                continue;
            for (size_t x = 0; x < w; x++)
                if (de[x] != antes[x])
                    u->mudados[de[x]]++;
        }
    }
    u->anterior = q.px;
}

escritor_gif* abre_gif(std::FILE* f, int largura, int altura, const paleta_arquivo& p, const cores_usadas& u,
                       int atraso_cs)
{
    escritor_gif* e = new escritor_gif{nullptr, f, atraso_cs, true, false, {largura, altura, {}}, {}, 2, {}, {}};
    int erro = 0;
    e->g = EGifOpen(e, escreve_no_arquivo, &erro);
    if (!e->g) {
        delete e;
        return nullptr;
    }
    // The entries used, those the frames change most pixels to first, then those of most
    // pixels (ties in the palette's order): the moving letter and the blank area it
    // leaves, which the frames after the first write, then have the first entries, and
    // those frames' values fit a code size of 2.
    std::vector<int> ordem;
    for (int i = 0; i < 256; i++)
        if (u.pixels[i] || u.mudados[i])
            ordem.push_back(i);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return u.mudados[a] != u.mudados[b] ? u.mudados[a] > u.mudados[b] : u.pixels[a] > u.pixels[b];
    });
    GifColorType cores[256] = {};
    const int n = (int)ordem.size();
    for (int k = 0; k < n; k++) {
        e->indice[ordem[k]] = (std::uint8_t)k;
        cores[k] = {p.c[ordem[k]].r, p.c[ordem[k]].g, p.c[ordem[k]].b};
    }
    // A power of two, at least 2; the entries past the used ones are black.
    while (e->tamanho < n)
        e->tamanho *= 2;
    ColorMapObject* mapa = GifMakeMapObject(e->tamanho, cores);
    // GIF89a, for the delay and the loop; 8 bits of colour resolution.
    EGifSetGifVersion(e->g, true);
    e->ok = mapa && EGifPutScreenDesc(e->g, largura, altura, 8, 0, mapa) == GIF_OK && poe_laco(e->g);
    GifFreeMapObject(mapa);
    return e;
}

bool poe_quadro_gif(escritor_gif* e, const quadro_indexado& q)
{
    if (!e->ok)
        return false;
    const retangulo r = e->algum ? retangulo_mudado(e->anterior, q) : retangulo{0, 0, q.largura, q.altura};
    // Each frame stays under the next, which draws only its changed rectangle over it,
    // and of that only the pixels that are not transparent. The transparent entry is the
    // first that the changed pixels leave unused (with every entry used there is none,
    // and every pixel is written); the code size is the least that holds it and the
    // changed pixels' entries.
    bool mudada[256] = {};
    int maior = 0;
    for (int y = r.y; y < r.y + r.altura; y++) {
        const size_t inicio = (size_t)y * q.largura + r.x;
        const std::uint8_t* de = q.px.data() + inicio;
        const std::uint8_t* antes = e->anterior.px.data() + inicio;
        for (int x = 0; x < r.largura; x++)
            if (!e->algum || de[x] != antes[x])
                mudada[e->indice[de[x]]] = true;
    }
    int transparente = -1;
    for (int i = 0; i < e->tamanho; i++) {
        if (mudada[i])
            maior = i;
        else if (e->algum && transparente < 0)
            transparente = i;
    }
    const int bits = bits_para(std::max(maior, transparente));
    const std::vector<std::uint8_t> codigos =
        comprime_lzw(valores_do_retangulo(e, q, r, transparente, 1 << bits), bits, &e->filhos);
    GraphicsControlBlock gcb = {DISPOSE_DO_NOT, false, e->atraso_cs,
                                transparente >= 0 ? transparente : NO_TRANSPARENT_COLOR};
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    e->ok = EGifPutExtension(e->g, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK && poe_imagem(e->f, r, bits, codigos);
    e->anterior.px = q.px;
    e->algum = true;
    return e->ok;
}

bool fecha_gif(escritor_gif* e)
{
    int erro = 0;
    bool ok = EGifCloseFile(e->g, &erro) == GIF_OK && e->ok;
    ok = std::fflush(e->f) == 0 && !std::ferror(e->f) && ok;
    delete e;
    return ok;
}
