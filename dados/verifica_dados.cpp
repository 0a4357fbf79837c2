// The check of the datafile before and after loading.
//
// The library's loader, when an object cannot be read (a truncated file, a short
// chunk), cleans up through a null function pointer and crashes the process. So the
// file is read here twice with the library's packfile routines before it is handed over:
//   1. the layout: every property and every object's stored bytes are there, to the end
//      of the file, within the limits of verifica_dados.h; a chunk stored uncompressed
//      has both size fields equal;
//   2. the contents, read exactly as the loader reads them, through the library's own
//      chunk reader (which undoes the compression of a chunk compressed on its own):
//      every header met is the one pass 1 read at that place, every chunk gives the
//      bytes its header promises and its own layout fits in them, and what the loader
//      will allocate stays within the limit; objects 0-3 are bitmaps of 8 bits per pixel
//      large enough, object 4 is a full palette, and any further object is one the
//      loader reads whole (extra_completo).
// Pass 1 makes pass 2 safe: the chunk reader is only used on a file whose layout holds.
// Pass 2 makes the loader safe: the reader of a compressed chunk takes only the bytes
// its stream needs, fewer than the stored length when that length lies, and the loader
// then reads the next header from inside the chunk; such a file is refused, as the
// header found there is not the one pass 1 found.
// Neither pass keeps the contents, only the few header fields of each chunk.
#include "dados/verifica_dados.h"

#include <allegro/internal/aintern.h>

#include "dados/caminho_longo.h"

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

// What the file claims, counted against the limits.
struct contagem {
    long bytes = 0;
    long entradas = 0;
};

// Counts one object or property taking n bytes; false past a limit.
bool cabe(contagem* c, long n)
{
    c->entradas++;
    c->bytes += n + CUSTO_ENTRADA_DADOS;
    return c->entradas <= LIMITE_ENTRADAS_DADOS && c->bytes <= LIMITE_BYTES_DADOS;
}

// The header of one object as pass 1 read it: its properties' ids and lengths, its type
// and its two size fields.
struct cabecalho {
    std::vector<int32_t> propriedades;  // id, length, id, length...
    int32_t tipo = 0, guardado = 0, tamanho = 0;
};

// Reads the properties before an object and its type, into *cab; false when the file
// ends first, or when a property passes a limit or has the id FF FF FF FF, which marks
// the end of the loader's list of properties: the loader keeps such a one after the
// mark, where it is never freed.
bool le_tipo(PACKFILE* f, cabecalho* cab, contagem* c)
{
    for (;;) {
        if (!le_long(f, &cab->tipo))
            return false;
        if (cab->tipo != DAT_PROPERTY)
            return true;
        int32_t id_prop, tamanho;
        if (!le_long(f, &id_prop) || !le_long(f, &tamanho) || tamanho < 0 || id_prop == DAT_END)
            return false;
        cab->propriedades.push_back(id_prop);
        cab->propriedades.push_back(tamanho);
        if (!cabe(c, tamanho) || !pula_bytes(f, tamanho))
            return false;
    }
}

// Pass 1 for one object: its stored bytes are all in the file, and its claim within the
// limits. Its header goes to *cab (a negative size field marks a chunk compressed on its
// own).
bool le_disposicao(PACKFILE* f, contagem* c, cabecalho* cab)
{
    int32_t guardado, tamanho;
    if (!le_tipo(f, cab, c) || !le_long(f, &guardado) || !le_long(f, &tamanho))
        return false;
    if (guardado < 0 || tamanho == INT32_MIN || (tamanho >= 0 && guardado != tamanho))
        return false;
    cab->guardado = guardado;
    cab->tamanho = tamanho;
    int32_t lido = tamanho < 0 ? -tamanho : tamanho;
    if (!cabe(c, guardado > lido ? guardado : lido))
        return false;
    return pula_bytes(f, guardado);
}

// The contents of one chunk, read in order and not kept; `resta` of the bytes its
// header promises are still to come. Reading stops there, as the loader's does: the
// reader of a compressed chunk would go on decoding past the chunk's end.
// `aloca` adds up what the loader allocates for the contents.
struct pedaco {
    PACKFILE* f;
    long resta;
    long aloca = 0;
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
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 24:
    case 32: return 3;
    case -32: return 4;
    default: return 0;
    }
}

// Bytes of one pixel of a bitmap of that depth in memory: 32 bits take four, alpha or
// not. The loader keeps each row's address beside the pixels.
int bytes_na_memoria(int bits)
{
    return bits == 8 ? 1 : bits == 15 || bits == 16 ? 2 : bits == 24 ? 3 : 4;
}

// A bitmap chunk: depth, width, height, then the pixels row after row. bits 0 takes any
// depth the loader knows. What it allocates: the bitmap at its own depth, and for a
// depth other than 8 the 8-bit copy it is converted to, both for a while.
bool bitmap_completo(pedaco* p, int bits_exigidos, parte_usada minimo)
{
    int bits, w, h;
    if (!pega16(p, &bits) || !pega16(p, &w) || !pega16(p, &h))
        return false;
    int px = bytes_do_pixel(bits);
    if (px == 0 || (bits_exigidos != 0 && bits != bits_exigidos) || w < minimo.largura || h < minimo.altura)
        return false;
    p->aloca = (long)h * ((long)w * bytes_na_memoria(bits) + (long)sizeof(void*));
    if (bits != 8)
        p->aloca += (long)h * ((long)w + (long)sizeof(void*));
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
enum class carga {
    bytes,
    rotina,
    nenhuma
};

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
    case carga::bytes: return true;
    case carga::nenhuma: return false;
    case carga::rotina: break;
    }
    if (tipo == DAT_BITMAP)
        return bitmap_completo(p, 0, {1, 1});
    if (tipo == DAT_SAMPLE)
        return amostra_completa(p);
    if (tipo == DAT_MIDI)
        return midi_completo(p);
    return false;
}

// Pass 2 for object number i, whose header pass 1 read as `antes`: its contents as the
// loader will read them, what the loader allocates for it counted in *c.
bool le_conteudo(PACKFILE* f, int i, const cabecalho& antes, contagem* c)
{
    cabecalho agora;
    if (!le_tipo(f, &agora, c) || agora.tipo != antes.tipo || agora.propriedades != antes.propriedades)
        return false;
    PACKFILE* leitor = pack_fopen_chunk(f, FALSE);
    if (!leitor)
        return false;
    // The chunk reader's own reading of the two size fields: the stored length, and the
    // length once read, with the mark of a chunk compressed on its own.
    bool comprimido = (leitor->normal.flags & PACKFILE_FLAG_PACK) != 0;
    int32_t lido = antes.tamanho < 0 ? -antes.tamanho : antes.tamanho;
    bool ok =
        _packfile_filesize == antes.guardado && _packfile_datasize == lido && comprimido == (antes.tamanho < 0);
    pedaco p{leitor, lido};
    if (ok && i <= DADO_AJUDA2)
        ok = agora.tipo == DAT_BITMAP && bitmap_completo(&p, 8, PARTE_USADA[i]);
    else if (ok && i == DADO_PALETA)
        ok = agora.tipo == DAT_PALETTE && pula(&p, TAMANHO_PALETA);
    else if (ok)
        ok = extra_completo(agora.tipo, &p);
    // And the rest of the promised bytes, which the loader reads all the same.
    ok = ok && pula(&p, p.resta);
    pack_fclose_chunk(leitor);
    long maior = antes.guardado > lido ? antes.guardado : lido;
    return ok && cabe(c, p.aloca > maior ? p.aloca : maior);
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

}  // namespace

bool verifica_dados_por_nome(const std::string& nome)
{
    int32_t n;
    PACKFILE* f = abre(nome, &n);
    if (!f)
        return false;
    contagem c;
    std::vector<cabecalho> cabecalhos;
    bool ok = true;
    for (int32_t i = 0; ok && i < n; i++) {
        cabecalho cab;
        ok = le_disposicao(f, &c, &cab);
        if (ok)
            cabecalhos.push_back(cab);
    }
    pack_fclose(f);
    if (!ok)
        return false;

    f = abre(nome, &n);
    if (!f)
        return false;
    ok = n == (int32_t)cabecalhos.size();
    contagem alocado;
    for (int32_t i = 0; ok && i < n; i++)
        ok = le_conteudo(f, i, cabecalhos[i], &alocado);
    pack_fclose(f);
    return ok;
}

int abre_dados_em(int pasta, const char* nome)
{
    // stat refuses what is not a regular file before any opening, as the opening of a
    // FIFO that nobody writes blocks for ever, and a directory or a device is no
    // datafile; the descriptor is then opened without blocking and looked at itself, so
    // that nothing put in the file's place meanwhile gets through.
    struct stat st;
    int fd = -1;
    if (fstatat(pasta, nome, &st, 0) == 0 && S_ISREG(st.st_mode))
        fd = openat(pasta, nome, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
    }
    return fd;
}

int abre_dados(const char* caminho)
{
    // The file's folder first, then the file in it by name.
    std::string nome;
    int pasta = abre_pasta_de(caminho, &nome);
    if (pasta < 0)
        return -1;
    int fd = abre_dados_em(pasta, nome.c_str());
    close(pasta);
    return fd;
}

std::string nome_do_aberto(int fd)
{
    std::string proprio = "/proc/self/fd/" + std::to_string(fd);
#ifdef __EMSCRIPTEN__
    // The browser's file system names an open file there but opens no such name: the
    // path it names, that of the file open on fd, is read instead.
    char caminho[4096];
    const ssize_t n = readlink(proprio.c_str(), caminho, sizeof caminho - 1);
    if (n <= 0)
        return "";
    proprio.assign(caminho, (size_t)n);
#endif
    struct stat st;
    return stat(proprio.c_str(), &st) == 0 ? proprio : std::string();
}

bool verifica_dados(const char* caminho)
{
    int fd = abre_dados(caminho);
    if (fd < 0)
        return false;
    std::string nome = nome_do_aberto(fd);
    bool ok = !nome.empty() && verifica_dados_por_nome(nome);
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
