// Checks a packed datafile (quat.dat, quat-LINGUA.dat) against the pictures it was packed from, so that a build
// never leaves behind a datafile the program would refuse or misread: first the check the
// program makes before it loads one (dados/verifica_dados.h), then, loaded, exactly five objects, 0..3
// bitmaps of 8 bits per pixel, pixel for pixel equal to titulo.pcx, fundo.pcx,
// ajuda1.pcx and ajuda2.pcx and at least as large as the part the program uses, and 4
// a palette equal to that of paleta.pcx, with the fixed entries at their values. The
// background must also leave the progress bar's place plain, since the bar is drawn
// without clearing it first.
//
// Usage: confere_dados <datafile> <directory of the pictures>
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dados/verifica_dados.h"
#include "render/cores.h"

namespace {

int erros = 0;

void erro(const std::string& s)
{
    std::fprintf(stderr, "confere_dados: %s\n", s.c_str());
    erros++;
}

// The picture each bitmap object is packed from, in the order of the objects; the size
// each must have at least is the program's own, PARTE_USADA.
const char* const FIGURAS[DADO_AJUDA2 + 1] = {"titulo.pcx", "fundo.pcx", "ajuda1.pcx", "ajuda2.pcx"};

void confere_bitmap(int i, const DATAFILE& obj, const std::string& pasta)
{
    std::string nome = "object " + std::to_string(i);
    if (obj.type != DAT_BITMAP) {
        erro(nome + " is not a bitmap");
        return;
    }
    BITMAP* b = static_cast<BITMAP*>(obj.dat);
    if (bitmap_color_depth(b) != 8)
        erro(nome + " has " + std::to_string(bitmap_color_depth(b)) + " bits per pixel, not 8");
    if (b->w < PARTE_USADA[i].largura || b->h < PARTE_USADA[i].altura)
        erro(nome + " measures " + std::to_string(b->w) + "x" + std::to_string(b->h));

    std::string caminho = pasta + "/" + FIGURAS[i];
    PALETTE pal;
    BITMAP* original = load_bitmap(caminho.c_str(), pal);
    if (!original) {
        erro("could not read " + caminho);
        return;
    }
    if (original->w != b->w || original->h != b->h) {
        erro(nome + " is not the size of " + caminho);
    } else {
        int diferentes = 0;
        for (int y = 0; y < b->h; y++)
            for (int x = 0; x < b->w; x++)
                diferentes += getpixel(b, x, y) != getpixel(original, x, y);
        if (diferentes)
            erro(nome + " differs from " + caminho + " in " + std::to_string(diferentes) + " pixels");
    }
    destroy_bitmap(original);
}

// Rows 462..473 from column 392 to the right edge: one colour, and not the bar's own.
void confere_lugar_da_barra(BITMAP* fundo)
{
    int cor = getpixel(fundo, BARRA_X, BARRA_Y1);
    bool liso = cor != COR_ANIMACAO;
    for (int y = BARRA_Y1; y <= BARRA_Y2; y++)
        for (int x = BARRA_X; x < fundo->w; x++)
            liso = liso && getpixel(fundo, x, y) == cor;
    if (!liso)
        erro("the background does not leave the progress bar's place plain");
}

void confere_entrada(const RGB* pal, int indice, cor_rgb c)
{
    if (pal[indice].r != c.r || pal[indice].g != c.g || pal[indice].b != c.b)
        erro("palette entry " + std::to_string(indice) + " is not (" + std::to_string(c.r) + "," +
             std::to_string(c.g) + "," + std::to_string(c.b) + ")");
}

void confere_paleta(const DATAFILE& obj, const std::string& pasta)
{
    if (obj.type != DAT_PALETTE) {
        erro("object 4 is not a palette");
        return;
    }
    const RGB* pal = static_cast<const RGB*>(obj.dat);
    confere_entrada(pal, COR_PRETO, RGB_PRETO);
    confere_entrada(pal, COR_EDITOR, RGB_EDITOR);
    confere_entrada(pal, COR_ANIMACAO, RGB_ANIMACAO);
    confere_entrada(pal, COR_LIMPO, RGB_LIMPO);

    std::string caminho = pasta + "/paleta.pcx";
    PALETTE original;
    BITMAP* b = load_bitmap(caminho.c_str(), original);
    if (!b) {
        erro("could not read " + caminho);
        return;
    }
    destroy_bitmap(b);
    for (int i = 0; i < PAL_SIZE; i++)
        confere_entrada(pal, i, {original[i].r, original[i].g, original[i].b});
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: confere_dados <datafile> <folder of the pictures>\n");
        return 1;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "confere_dados: install_allegro failed\n");
        return 1;
    }
    set_color_depth(8);
    // Bitmaps must come in as stored: no conversion of depth on loading.
    set_color_conversion(COLORCONV_NONE);

    if (!verifica_dados(argv[1])) {
        std::fprintf(stderr, "confere_dados: %s fails the check the program makes before loading it\n", argv[1]);
        return 1;
    }
    DATAFILE* dados = load_datafile(argv[1]);
    if (!dados) {
        std::fprintf(stderr, "confere_dados: could not read %s\n", argv[1]);
        return 1;
    }
    int n = 0;
    while (dados[n].type != DAT_END)
        n++;
    if (n != N_DADOS) {
        erro(std::string(argv[1]) + " has " + std::to_string(n) + " objects, not 5");
    } else {
        for (int i = DADO_TITULO; i <= DADO_AJUDA2; i++)
            confere_bitmap(i, dados[i], argv[2]);
        confere_paleta(dados[DADO_PALETA], argv[2]);
        if (dados[DADO_FUNDO].type == DAT_BITMAP)
            confere_lugar_da_barra(static_cast<BITMAP*>(dados[DADO_FUNDO].dat));
    }
    unload_datafile(dados);
    if (erros)
        return 1;
    std::printf("%s: 5 objects checked (4 bitmaps of 8 bits, 1 palette)\n", argv[1]);
    return 0;
}
END_OF_MAIN()
