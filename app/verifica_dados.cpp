// The check of the datafile before and after loading.
//
// The library's loader, when an object cannot be read (a truncated file, a short
// chunk), cleans up through a null function pointer and crashes the process. So the
// file is read here twice with the library's packfile routines before it is handed over:
//   1. the layout: every property and every object's stored bytes are there, to the end
//      of the file; a chunk stored uncompressed has both size fields equal;
//   2. the contents, through the library's own chunk reader (which undoes the
//      compression of a chunk compressed on its own): every chunk gives at least the
//      bytes its header promises, objects 0-3 are bitmaps of 8 bits per pixel large
//      enough, object 4 is a full palette.
// Pass 1 makes pass 2 safe: the chunk reader is only used on a file whose layout holds.
// Further objects may only be of types the loader keeps as raw bytes: the types it
// parses (sub-datafiles, fonts, samples, music, sprites, bitmaps) would have to be
// decoded here in full to be sure it reads them.
#include "app/verifica_dados.h"

#include <cstdint>
#include <vector>

#include "app/tela.h"

namespace {

// The part of each picture that the program shows.
const int LARGURA[4] = {TITULO_L, TELA_L, AJUDA_L, AJUDA_L};
const int ALTURA[4] = {TITULO_A, TELA_A, AJUDA_A, AJUDA_A};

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

// Reads the properties before an object and its type; false when the file ends first.
bool le_tipo(PACKFILE* f, int32_t* tipo)
{
    for (;;) {
        if (!le_long(f, tipo))
            return false;
        if (*tipo != DAT_PROPERTY)
            return true;
        int32_t id_prop, tamanho;
        if (!le_long(f, &id_prop) || !le_long(f, &tamanho) || tamanho < 0 || !le_bytes(f, tamanho, nullptr))
            return false;
    }
}

// Pass 1 for one object: its stored bytes are all in the file. Keeps the size its
// contents have once read (a negative size field marks a chunk compressed on its own).
bool le_disposicao(PACKFILE* f, int32_t* tamanho_lido)
{
    int32_t tipo, guardado, tamanho;
    if (!le_tipo(f, &tipo) || !le_long(f, &guardado) || !le_long(f, &tamanho))
        return false;
    if (guardado < 0 || tamanho == INT32_MIN || (tamanho >= 0 && guardado != tamanho))
        return false;
    *tamanho_lido = tamanho < 0 ? -tamanho : tamanho;
    return le_bytes(f, guardado, nullptr);
}

// Pass 2 for object number i: its contents as the loader will read them.
bool le_conteudo(PACKFILE* f, int i, int32_t tamanho_lido)
{
    int32_t tipo;
    if (!le_tipo(f, &tipo))
        return false;
    PACKFILE* pedaco = pack_fopen_chunk(f, FALSE);
    if (!pedaco)
        return false;
    // Exactly the promised bytes, as the loader reads them: the reader of a compressed
    // chunk would go on decoding past the chunk's end.
    std::vector<unsigned char> conteudo;
    bool completo = le_bytes(pedaco, tamanho_lido, i < N_DADOS ? &conteudo : nullptr);
    pack_fclose_chunk(pedaco);
    if (!completo)
        return false;

    if (i <= DADO_AJUDA2)
        return tipo == DAT_BITMAP && bitmap_usavel(conteudo, i);
    if (i == DADO_PALETA)
        return tipo == DAT_PALETTE && (long)conteudo.size() >= TAMANHO_PALETA;
    return !tipo_interpretado(tipo);
}

// Opens the file and reads its header; the number of objects goes to *n.
PACKFILE* abre(const char* caminho, int32_t* n)
{
    PACKFILE* f = pack_fopen(caminho, F_READ_PACKED);
    if (!f)
        return nullptr;
    int32_t magica;
    if (!le_long(f, &magica) || magica != DAT_MAGIC || !le_long(f, n) || *n < N_DADOS) {
        pack_fclose(f);
        return nullptr;
    }
    return f;
}

}  // namespace

int largura_minima(int i) { return LARGURA[i]; }
int altura_minima(int i) { return ALTURA[i]; }

bool verifica_dados(const char* caminho)
{
    int32_t n;
    PACKFILE* f = abre(caminho, &n);
    if (!f)
        return false;
    std::vector<int32_t> tamanhos;
    bool ok = true;
    for (int32_t i = 0; ok && i < n; i++) {
        int32_t tamanho;
        ok = le_disposicao(f, &tamanho);
        tamanhos.push_back(tamanho);
    }
    pack_fclose(f);
    if (!ok)
        return false;

    f = abre(caminho, &n);
    if (!f)
        return false;
    for (int32_t i = 0; ok && i < n; i++)
        ok = le_conteudo(f, i, tamanhos[i]);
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
