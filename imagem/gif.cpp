// The animated GIF writer, over giflib.
#include "imagem/gif.h"

#include <gif_lib.h>

#include <vector>

#include "imagem/retangulo_mudado.h"

struct escritor_gif {
    GifFileType* g;
    std::FILE* f;
    int atraso_cs;
    bool ok;
    bool algum;                       // a frame has been written
    quadro_indexado anterior;         // the frame written last, as a viewer now shows it
    std::uint8_t indice[256];         // each palette entry's index in the file's table
    int transparente;                 // the table's entry for "as before", -1 when the table is full
    std::vector<GifPixelType> linha;  // a row of the frame in the file's indices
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

}  // namespace

void soma_cores(cores_usadas* u, const quadro_indexado& q)
{
    for (std::uint8_t v : q.px)
        u->usada[v] = true;
}

escritor_gif* abre_gif(std::FILE* f, int largura, int altura, const paleta_arquivo& p, const cores_usadas& u,
                       int atraso_cs)
{
    escritor_gif* e = new escritor_gif{
        nullptr, f, atraso_cs, true, false, {largura, altura, {}}, {}, -1, std::vector<GifPixelType>(largura)};
    int erro = 0;
    e->g = EGifOpen(e, escreve_no_arquivo, &erro);
    if (!e->g) {
        delete e;
        return nullptr;
    }
    // The table's size is a power of two, at least 2, with one entry past the used ones
    // for the transparent pixels where there is room (all 256 used leave none); the
    // entries past the used ones are black.
    GifColorType cores[256] = {};
    int n = 0;
    for (int i = 0; i < 256; i++)
        if (u.usada[i]) {
            e->indice[i] = n;
            cores[n++] = {p.c[i].r, p.c[i].g, p.c[i].b};
        }
    e->transparente = n < 256 ? n : -1;
    int tamanho = 2;
    while (tamanho < n + (n < 256))
        tamanho *= 2;
    ColorMapObject* mapa = GifMakeMapObject(tamanho, cores);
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
    // and of that only the pixels that are not transparent.
    const int transparente = e->algum ? e->transparente : -1;
    GraphicsControlBlock gcb = {DISPOSE_DO_NOT, false, e->atraso_cs,
                                transparente >= 0 ? transparente : NO_TRANSPARENT_COLOR};
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    e->ok = EGifPutExtension(e->g, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
            EGifPutImageDesc(e->g, r.x, r.y, r.largura, r.altura, false, nullptr) == GIF_OK;
    for (int y = r.y; e->ok && y < r.y + r.altura; y++) {
        const size_t inicio = (size_t)y * q.largura + r.x;
        const std::uint8_t* de = q.px.data() + inicio;
        const std::uint8_t* antes = e->anterior.px.data() + inicio;
        for (int x = 0; x < r.largura; x++)
            e->linha[x] = transparente >= 0 && de[x] == antes[x] ? transparente : e->indice[de[x]];
        e->ok = EGifPutLine(e->g, e->linha.data(), r.largura) == GIF_OK;
    }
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
