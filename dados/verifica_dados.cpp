// The check of the datafile before and after loading.
//
// The library's loader, when an object cannot be read (a truncated file, a short
// chunk), cleans up through a null function pointer and crashes the process. So the
// file is read here twice with the library's packfile routines before it is handed over:
//   1. the layout: every property and every object's stored bytes are there, to the end
//      of the file, within the limits of verifica_dados.h; a chunk stored uncompressed
//      has both size fields equal;
//   2. the contents, through the library's own chunk reader (which undoes the
//      compression of a chunk compressed on its own): every chunk gives the bytes its
//      header promises and its own layout fits in them; objects 0-3 are bitmaps of 8
//      bits per pixel large enough, object 4 is a full palette, and any further object
//      is one the loader reads whole (extra_completo).
// Pass 1 makes pass 2 safe: the chunk reader is only used on a file whose layout holds.
// Neither pass keeps the contents, only the few header fields of each chunk.
#include "dados/verifica_dados.h"

#include <allegro/internal/aintern.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A palette is 256 entries of red, green, blue and a padding byte.
constexpr long TAMANHO_PALETA = 256 * 4;
// A MIDI piece holds this many tracks after its beat divisions.
constexpr int FAIXAS_MIDI = 32;

int32_t de_big_endian(const unsigned char b[4])
{
    return (int32_t)(((uint32_t)b[0] << 24) | ((uint32_t)b[1] << 16) | ((uint32_t)b[2] << 8) | (uint32_t)b[3]);
}

// Reads a 32-bit big-endian number; false at the end of the file.
bool le_long(PACKFILE* f, int32_t* valor)
{
    unsigned char b[4];
    if (pack_fread(b, 4, f) != 4)
        return false;
    *valor = de_big_endian(b);
    return true;
}

// Reads past n bytes; false when the file ends first.
bool pula_bytes(PACKFILE* f, long n)
{
    unsigned char bloco[4096];
    while (n > 0) {
        long parte = n < (long)sizeof bloco ? n : (long)sizeof bloco;
        if (pack_fread(bloco, parte, f) != parte)
            return false;
        n -= parte;
    }
    return true;
}

// What the file claims, counted in pass 1 against the limits.
struct contagem {
    long bytes = 0;
    long entradas = 0;
};

// Counts one object or property claiming n bytes; false past a limit.
bool cabe(contagem* c, long n)
{
    c->entradas++;
    c->bytes += n;
    return c->entradas <= LIMITE_ENTRADAS_DADOS && c->bytes <= LIMITE_BYTES_DADOS;
}

// Reads the properties before an object and its type; false when the file ends first,
// or, when they are counted, when a property passes a limit.
bool le_tipo(PACKFILE* f, int32_t* tipo, contagem* c)
{
    for (;;) {
        if (!le_long(f, tipo))
            return false;
        if (*tipo != DAT_PROPERTY)
            return true;
        int32_t id_prop, tamanho;
        if (!le_long(f, &id_prop) || !le_long(f, &tamanho) || tamanho < 0)
            return false;
        if ((c && !cabe(c, tamanho)) || !pula_bytes(f, tamanho))
            return false;
    }
}

// Pass 1 for one object: its stored bytes are all in the file, and its claim within the
// limits. Gives the size its contents have once read (a negative size field marks a
// chunk compressed on its own).
bool le_disposicao(PACKFILE* f, contagem* c, int32_t* tamanho_lido)
{
    int32_t tipo, guardado, tamanho;
    if (!le_tipo(f, &tipo, c) || !le_long(f, &guardado) || !le_long(f, &tamanho))
        return false;
    if (guardado < 0 || tamanho == INT32_MIN || (tamanho >= 0 && guardado != tamanho))
        return false;
    int32_t lido = tamanho < 0 ? -tamanho : tamanho;
    if (!cabe(c, guardado > lido ? guardado : lido))
        return false;
    *tamanho_lido = lido;
    return pula_bytes(f, guardado);
}

// The contents of one chunk, read in order and not kept; `resta` of the bytes its
// header promises are still to come. Reading stops there, as the loader's does: the
// reader of a compressed chunk would go on decoding past the chunk's end.
struct pedaco {
    PACKFILE* f;
    long resta;
};

bool pega(pedaco* p, unsigned char* b, long n)
{
    if (n > p->resta || pack_fread(b, n, p->f) != n)
        return false;
    p->resta -= n;
    return true;
}

bool pega16(pedaco* p, int* valor)
{
    unsigned char b[2];
    if (!pega(p, b, 2))
        return false;
    *valor = (int16_t)((b[0] << 8) | b[1]);
    return true;
}

bool pega32(pedaco* p, long* valor)
{
    unsigned char b[4];
    if (!pega(p, b, 4))
        return false;
    *valor = de_big_endian(b);
    return true;
}

// Reads past n of the chunk's bytes; false for a negative n or when fewer are left.
bool pula(pedaco* p, long n)
{
    if (n < 0 || n > p->resta || !pula_bytes(p->f, n))
        return false;
    p->resta -= n;
    return true;
}

// Bytes of one pixel in a bitmap chunk, by its depth field, as the library's packing
// tool writes them and its loader reads them (measured): 15 and 16 bits as 5.6.5 in
// two bytes, 24 and 32 bits as 8.8.8 in three, -32 as 8.8.8.8 with alpha in four. 0 for
// any other depth, on which the loader aborts the program (measured with 7).
int bytes_do_pixel(int bits)
{
    switch (bits) {
    case 8:
        return 1;
    case 15:
    case 16:
        return 2;
    case 24:
    case 32:
        return 3;
    case -32:
        return 4;
    default:
        return 0;
    }
}

// A bitmap chunk: depth, width, height, then the pixels row after row. bits 0 takes any
// depth the loader knows.
bool bitmap_completo(pedaco* p, int bits_exigidos, parte_usada minimo)
{
    int bits, w, h;
    if (!pega16(p, &bits) || !pega16(p, &w) || !pega16(p, &h))
        return false;
    int px = bytes_do_pixel(bits);
    if (px == 0 || (bits_exigidos != 0 && bits != bits_exigidos) || w < minimo.largura || h < minimo.altura)
        return false;
    return pula(p, (long)w * h * px);
}

// A sample chunk: bits (negative for stereo), frequency, length in frames, then the
// frames. The loader knows 8 and 16 bits; it reads other values as nonsense (measured
// with 12).
bool amostra_completa(pedaco* p)
{
    int bits, frequencia;
    long quadros;
    if (!pega16(p, &bits) || !pega16(p, &frequencia) || !pega32(p, &quadros))
        return false;
    int canais = bits < 0 ? 2 : 1;
    int b = bits < 0 ? -bits : bits;
    if ((b != 8 && b != 16) || quadros < 0)
        return false;
    return pula(p, quadros * canais * (b / 8));
}

// A MIDI chunk: the beat divisions, then each track's length and bytes.
bool midi_completo(pedaco* p)
{
    int divisoes;
    if (!pega16(p, &divisoes))
        return false;
    for (int k = 0; k < FAIXAS_MIDI; k++) {
        long n;
        if (!pega32(p, &n) || !pula(p, n))
            return false;
    }
    return true;
}

// How the loader reads an object of a type: a type of the library's type table by its
// slot's routine, any other type as raw bytes (the library's datafile format says so).
// 8 of the table's 32 slots have a routine (FILE FONT SAMP MIDI BMP RLE CMP XCMP in
// 4.4.3); the others hold the type FF FF FF FF and none, and for an object of that
// type the loader calls through the null pointer.
enum class carga { bytes, rotina, nenhuma };

carga carga_do_tipo(int32_t tipo)
{
    for (int i = 0; i < MAX_DATAFILE_TYPES; i++)
        if (_datafile_type[i].type == tipo)
            return _datafile_type[i].load ? carga::rotina : carga::nenhuma;
    return carga::bytes;
}

// An object after the fifth: the program never reads it, but the loader does. Accepted
// when the loader keeps it as bytes, or when its routine reads a layout checked here in
// full: a bitmap of any depth with at least one pixel (the library's tools write none
// without, and what its loader makes of one is not documented), a sample, a MIDI piece.
// Refused, since this check does not decode them as their routines do:
//   - a type with no routine, FF FF FF FF: the loader calls a null pointer;
//   - DAT_FILE: a datafile inside the datafile, which this whole check would have to
//     take apart again at every level of nesting, its limits shared;
//   - DAT_FONT: glyph ranges in one of four formats, every glyph allocated on its own;
//   - DAT_RLE_SPRITE: run-length pixels, whose runs and end-of-line marks would have to
//     be followed to the end to know that they stay inside the chunk;
//   - DAT_C_SPRITE, DAT_XC_SPRITE: stored as bitmaps, but compiled on loading into a
//     sprite that the library calls device-dependent, so the file alone does not tell
//     whether it can be made;
//   - any type registered later with a routine of its own, unknown here.
bool extra_completo(int32_t tipo, pedaco* p)
{
    switch (carga_do_tipo(tipo)) {
    case carga::bytes:
        return true;
    case carga::nenhuma:
        return false;
    case carga::rotina:
        break;
    }
    if (tipo == DAT_BITMAP)
        return bitmap_completo(p, 0, {1, 1});
    if (tipo == DAT_SAMPLE)
        return amostra_completa(p);
    if (tipo == DAT_MIDI)
        return midi_completo(p);
    return false;
}

// Pass 2 for object number i: its contents as the loader will read them.
bool le_conteudo(PACKFILE* f, int i, int32_t tamanho_lido)
{
    int32_t tipo;
    if (!le_tipo(f, &tipo, nullptr))
        return false;
    PACKFILE* leitor = pack_fopen_chunk(f, FALSE);
    if (!leitor)
        return false;
    pedaco p{leitor, tamanho_lido};
    bool ok;
    if (i <= DADO_AJUDA2)
        ok = tipo == DAT_BITMAP && bitmap_completo(&p, 8, PARTE_USADA[i]);
    else if (i == DADO_PALETA)
        ok = tipo == DAT_PALETTE && pula(&p, TAMANHO_PALETA);
    else
        ok = extra_completo(tipo, &p);
    // And the rest of the promised bytes, which the loader reads all the same.
    ok = ok && pula(&p, p.resta);
    pack_fclose_chunk(leitor);
    return ok;
}

// Opens the file by that name and reads its header; the number of objects goes to *n.
PACKFILE* abre(const std::string& nome, int32_t* n)
{
    PACKFILE* f = pack_fopen(nome.c_str(), F_READ_PACKED);
    if (!f)
        return nullptr;
    int32_t magica;
    if (!le_long(f, &magica) || magica != DAT_MAGIC || !le_long(f, n) || *n < N_DADOS ||
        *n > LIMITE_ENTRADAS_DADOS) {
        pack_fclose(f);
        return nullptr;
    }
    return f;
}

// The two passes over the file read by that name.
bool verifica_por_nome(const std::string& nome)
{
    int32_t n;
    PACKFILE* f = abre(nome, &n);
    if (!f)
        return false;
    contagem c;
    std::vector<int32_t> tamanhos;
    bool ok = true;
    for (int32_t i = 0; ok && i < n; i++) {
        int32_t tamanho;
        ok = le_disposicao(f, &c, &tamanho);
        if (ok)
            tamanhos.push_back(tamanho);
    }
    pack_fclose(f);
    if (!ok)
        return false;

    f = abre(nome, &n);
    if (!f)
        return false;
    ok = n == (int32_t)tamanhos.size();
    for (int32_t i = 0; ok && i < n; i++)
        ok = le_conteudo(f, i, tamanhos[i]);
    pack_fclose(f);
    return ok;
}

// Opens the file for the check only when it is a regular file: the opening of a FIFO
// that nobody writes blocks for ever, and a directory or a device is no datafile. stat
// refuses those before any opening; the descriptor is then opened without blocking and
// looked at itself, so that nothing put in the file's place meanwhile gets through.
// -1 when refused.
int abre_regular(const char* caminho)
{
    struct stat st;
    if (stat(caminho, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    int fd = open(caminho, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

// The name by which the packfile routines read the open file: /proc/self/fd/N is that
// same file whatever becomes of caminho meanwhile; without /proc, caminho itself.
std::string nome_de_leitura(int fd, const char* caminho)
{
    std::string proprio = "/proc/self/fd/" + std::to_string(fd);
    struct stat st;
    return stat(proprio.c_str(), &st) == 0 ? proprio : std::string(caminho);
}

}  // namespace

bool verifica_dados(const char* caminho)
{
    int fd = abre_regular(caminho);
    if (fd < 0)
        return false;
    bool ok = verifica_por_nome(nome_de_leitura(fd, caminho));
    close(fd);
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
            bmp->w < PARTE_USADA[i].largura || bmp->h < PARTE_USADA[i].altura)
            return false;
    }
    return dados[DADO_PALETA].type == DAT_PALETTE && dados[DADO_PALETA].size >= TAMANHO_PALETA;
}
