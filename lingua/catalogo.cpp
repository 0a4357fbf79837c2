// The check of a compiled message catalogue, field by field as the C library reads it.
#include "lingua/catalogo.h"

#include <cstdint>
#include <cstring>

#include <strings.h>

#include "lingua/utf8.h"

namespace {

constexpr std::uint32_t MAGICO = 0x950412de;
// The header: magic, revision, count, the two tables' offsets, the hash table's size
// and offset, seven 32-bit words.
constexpr std::size_t CABECALHO = 28;

struct leitor {
    const unsigned char* p;
    std::size_t n;
    bool troca;  // the file was written in the other byte order

    // The 32-bit word at offset em, which the caller has checked to be inside the file.
    std::uint32_t palavra(std::size_t em) const
    {
        std::uint32_t v;
        std::memcpy(&v, p + em, 4);
        return troca ? __builtin_bswap32(v) : v;
    }
};

bool falha(std::string* motivo, const std::string& o_que)
{
    *motivo = o_que;
    return false;
}

bool primo(std::uint32_t v)
{
    if (v < 2)
        return false;
    for (std::uint32_t d = 2; (std::uint64_t)d * d <= v; d++)
        if (v % d == 0)
            return false;
    return true;
}

// The string of table entry i at tabela: its length and offset inside the file, the NUL
// after it, no NUL inside it (the catalogues have no plural forms) and UTF-8; *s the
// string.
bool le_texto(const leitor& l, std::uint32_t tabela, std::uint32_t i, const char** s, std::string* motivo,
              const char* qual)
{
    const std::size_t em = (std::size_t)tabela + 8 * (std::size_t)i;
    const std::uint32_t tamanho = l.palavra(em), inicio = l.palavra(em + 4);
    const std::string onde = std::string(qual) + " " + std::to_string(i);
    if ((std::uint64_t)inicio + tamanho + 1 > l.n)
        return falha(motivo, onde + " passa do fim do arquivo");
    const unsigned char* t = l.p + inicio;
    if (t[tamanho] != 0 || std::memchr(t, 0, tamanho) != nullptr)
        return falha(motivo, onde + " não termina onde diz");
    if (!utf8_valido(t, tamanho))
        return falha(motivo, onde + " não é UTF-8");
    *s = (const char*)t;
    return true;
}

// The header names UTF-8 as the C library reads it: the value of the first "charset="
// of the whole header, up to a space, tab or newline, and that one in the header's own
// line "Content-Type: ...", where msgfmt puts it.
bool charset_utf8(const char* cabecalho)
{
    const char* charset = std::strstr(cabecalho, "charset=");
    if (!charset)
        return false;
    const char* linha = charset;
    while (linha > cabecalho && linha[-1] != '\n')
        linha--;
    const char* const CAMPO = "Content-Type:";
    if (std::strncmp(linha, CAMPO, std::strlen(CAMPO)) != 0)
        return false;
    const char* valor = charset + std::strlen("charset=");
    const std::size_t n = std::strcspn(valor, " \t\n");
    return n == 5 && strncasecmp(valor, "UTF-8", 5) == 0;
}

// A control character of C0, C1 or DEL other than the newline, which would reach a
// terminal as a command (ESC, and U+009B, a terminal's CSI) or break a line on screen.
bool tem_controle(const char* s)
{
    for (const unsigned char* c = (const unsigned char*)s; *c; c++) {
        if ((*c < 0x20 && *c != '\n') || *c == 0x7f)
            return true;
        if (*c == 0xc2 && c[1] >= 0x80 && c[1] <= 0x9f)
            return true;
    }
    return false;
}

}  // namespace

std::string conversoes(const char* s)
{
    std::string r;
    for (const char* c = s; *c; c++) {
        if (*c != '%')
            continue;
        if (c[1] == '%') {
            c++;
            continue;
        }
        const char* inicio = c++;
        // Argument number, flags, width, precision, length, conversion, in C's order.
        while (*c && std::strchr("0123456789$-+ #'.*hlLqjzt", *c))
            c++;
        if (!*c) {
            r.append(inicio);
            break;
        }
        r.append(inicio, c + 1);
        r += ' ';
    }
    return r;
}

bool catalogo_valido(const unsigned char* p, std::size_t n, std::string* motivo)
{
    if (n < CABECALHO)
        return falha(motivo, "curto demais para um catálogo");
    if (n > CATALOGO_MAXIMO)
        return falha(motivo, "grande demais para um catálogo");
    leitor l{p, n, false};
    if (l.palavra(0) != MAGICO) {
        l.troca = true;
        if (l.palavra(0) != MAGICO)
            return falha(motivo, "não é um catálogo de mensagens");
    }
    if (l.palavra(4) != 0)
        return falha(motivo, "revisão desconhecida do formato");
    const std::uint32_t total = l.palavra(8), originais = l.palavra(12), traducoes = l.palavra(16);
    const std::uint32_t tamanho_hash = l.palavra(20), hash = l.palavra(24);
    if ((std::uint64_t)originais + 8ull * total > n || (std::uint64_t)traducoes + 8ull * total > n)
        return falha(motivo, "as tabelas passam do fim do arquivo");
    // The C library searches the hash table when it has more than 2 slots, stepping
    // through it until an empty slot: the step visits every slot only when the size is
    // prime, and one must be empty.
    if (tamanho_hash > 2) {
        if ((std::uint64_t)hash + 4ull * tamanho_hash > n)
            return falha(motivo, "a tabela de hash passa do fim do arquivo");
        if (!primo(tamanho_hash))
            return falha(motivo, "a tabela de hash não tem tamanho primo");
        bool vazia = false;
        for (std::uint32_t i = 0; i < tamanho_hash; i++) {
            const std::uint32_t v = l.palavra(hash + 4 * (std::size_t)i);
            if (v > total)
                return falha(motivo, "a tabela de hash aponta fora das tabelas");
            vazia = vazia || v == 0;
        }
        if (!vazia)
            return falha(motivo, "a tabela de hash não tem lugar vazio");
    }
    bool cabecalho = false;
    for (std::uint32_t i = 0; i < total; i++) {
        const char *id, *texto;
        if (!le_texto(l, originais, i, &id, motivo, "a mensagem") ||
            !le_texto(l, traducoes, i, &texto, motivo, "a tradução"))
            return false;
        if (*id == '\0') {
            // The header: the C library converts the texts from the charset it names.
            cabecalho = charset_utf8(texto);
            if (!cabecalho)
                return falha(motivo, "o cabeçalho não diz charset=UTF-8 no seu Content-Type");
        } else if (tem_controle(texto)) {
            return falha(motivo, "a tradução " + std::to_string(i) + " tem um caractere de controle");
        } else if (conversoes(id) != conversoes(texto)) {
            return falha(motivo, "a tradução " + std::to_string(i) + " muda os campos de \"" + id + "\"");
        }
    }
    if (!cabecalho)
        return falha(motivo, "falta o cabeçalho");
    return true;
}
