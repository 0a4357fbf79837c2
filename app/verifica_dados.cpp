// The check of the datafile before and after loading.
//
// The library's loader, when an object cannot be read (a truncated file, a short
// chunk), cleans up through a null function pointer and crashes the process. So the
// whole file is read once here with the library's packfile routines and checked object
// by object; only a file that passes is handed to the loader. The check accepts what the
// loader is known to read without failing:
//   - an uncompressed or wholly compressed file (the packfile layer undoes the latter);
//   - objects whose chunk is stored uncompressed, complete, with both size fields equal;
//   - objects 0-3 bitmaps of 8 bits per pixel, large enough; object 4 a full palette;
//   - any further objects only of types the loader keeps as raw bytes.
// Objects compressed one by one, and further objects of the types the loader parses
// (sub-datafiles, fonts, samples, music, sprites), are refused: their contents would
// have to be decoded here to be sure the loader reads them.
#include "app/verifica_dados.h"

#include <cstdint>
#include <vector>

namespace {

const int LARGURA[4] = {418, 640, 418, 418};
const int ALTURA[4] = {278, 480, 444, 444};

// A bitmap chunk starts with three 16-bit fields: bits, width, height.
constexpr long CABECALHO_BITMAP = 6;
// A palette is 256 entries of red, green, blue and a padding byte.
constexpr long TAMANHO_PALETA = 256 * 4;

// Reads a 32-bit big-endian number; false at the end of the file.
bool le_long(PACKFILE* f, int32_t* valor)
{
    unsigned char b[4];
    if (pack_fread(b, 4, f) != 4)
        return false;
    *valor = (int32_t)(((uint32_t)b[0] << 24) | ((uint32_t)b[1] << 16) | ((uint32_t)b[2] << 8) | (uint32_t)b[3]);
    return true;
}

// Reads n bytes into buf (when given) or past them; false when the file ends first.
bool le_bytes(PACKFILE* f, long n, std::vector<unsigned char>* buf)
{
    unsigned char bloco[4096];
    while (n > 0) {
        long parte = n < (long)sizeof bloco ? n : (long)sizeof bloco;
        if (pack_fread(bloco, parte, f) != parte)
            return false;
        if (buf)
            buf->insert(buf->end(), bloco, bloco + parte);
        n -= parte;
    }
    return true;
}

// Types that the loader parses itself, which an extra object may not have.
bool tipo_interpretado(int32_t tipo)
{
    return tipo == DAT_FILE || tipo == DAT_FONT || tipo == DAT_SAMPLE || tipo == DAT_MIDI ||
           tipo == DAT_PATCH || tipo == DAT_BITMAP || tipo == DAT_RLE_SPRITE ||
           tipo == DAT_C_SPRITE || tipo == DAT_XC_SPRITE;
}

int16_t campo16(const std::vector<unsigned char>& c, int pos)
{
    return (int16_t)(((unsigned)c[pos] << 8) | c[pos + 1]);
}

bool bitmap_usavel(const std::vector<unsigned char>& c, int i)
{
    if ((long)c.size() < CABECALHO_BITMAP)
        return false;
    int bits = campo16(c, 0), w = campo16(c, 2), h = campo16(c, 4);
    return bits == 8 && w >= LARGURA[i] && h >= ALTURA[i] &&
           (long)c.size() >= CABECALHO_BITMAP + (long)w * h;
}

// Reads object number i: its properties, its type and its stored contents.
bool le_objeto(PACKFILE* f, int i)
{
    int32_t tipo;
    for (;;) {
        if (!le_long(f, &tipo))
            return false;
        if (tipo != DAT_PROPERTY)
            break;
        int32_t id_prop, tamanho;
        if (!le_long(f, &id_prop) || !le_long(f, &tamanho) || tamanho < 0 || !le_bytes(f, tamanho, nullptr))
            return false;
    }
    int32_t guardado, tamanho;
    if (!le_long(f, &guardado) || !le_long(f, &tamanho))
        return false;
    // A negative size marks a chunk compressed on its own; stored and full sizes of an
    // uncompressed chunk are equal.
    if (tamanho < 0 || guardado != tamanho)
        return false;

    bool usado = i < N_DADOS;
    std::vector<unsigned char> conteudo;
    if (!le_bytes(f, tamanho, usado ? &conteudo : nullptr))
        return false;

    if (i <= DADO_AJUDA2)
        return tipo == DAT_BITMAP && bitmap_usavel(conteudo, i);
    if (i == DADO_PALETA)
        return tipo == DAT_PALETTE && (long)conteudo.size() >= TAMANHO_PALETA;
    return !tipo_interpretado(tipo);
}

}  // namespace

int largura_minima(int i) { return LARGURA[i]; }
int altura_minima(int i) { return ALTURA[i]; }

bool verifica_dados(const char* caminho)
{
    PACKFILE* f = pack_fopen(caminho, F_READ_PACKED);
    if (!f)
        return false;
    int32_t magica, n;
    bool ok = le_long(f, &magica) && magica == DAT_MAGIC && le_long(f, &n) && n >= N_DADOS;
    for (int i = 0; ok && i < n; i++)
        ok = le_objeto(f, i);
    pack_fclose(f);
    return ok;
}

bool dados_utilizaveis(const DATAFILE* dados)
{
    if (!dados)
        return false;
    for (int i = 0; i < N_DADOS; i++)
        if (dados[i].type == DAT_END)
            return false;
    for (int i = 0; i <= DADO_AJUDA2; i++) {
        const BITMAP* bmp = (const BITMAP*)dados[i].dat;
        if (dados[i].type != DAT_BITMAP || bitmap_color_depth(const_cast<BITMAP*>(bmp)) != 8 ||
            bmp->w < LARGURA[i] || bmp->h < ALTURA[i])
            return false;
    }
    return dados[DADO_PALETA].type == DAT_PALETTE && dados[DADO_PALETA].size >= TAMANHO_PALETA;
}
