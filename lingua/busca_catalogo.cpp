// A compiled catalogue's translations read into a table.
#include "lingua/busca_catalogo.h"

#include <cstdint>

namespace {

// The word at offset i, in the file's byte order.
std::uint32_t palavra(const std::string& b, std::size_t i, bool grande)
{
    const unsigned char* p = (const unsigned char*)b.data() + i;
    return grande ? (std::uint32_t)p[0] << 24 | (std::uint32_t)p[1] << 16 | (std::uint32_t)p[2] << 8 | p[3]
                  : (std::uint32_t)p[3] << 24 | (std::uint32_t)p[2] << 16 | (std::uint32_t)p[1] << 8 | p[0];
}

// The string of the table entry at offset i (its length, then its offset), up to its
// first NUL.
std::string texto(const std::string& b, std::size_t i, bool grande)
{
    const std::uint32_t n = palavra(b, i, grande), de = palavra(b, i + 4, grande);
    std::string s = b.substr(de, n);
    return s.substr(0, s.find('\0'));
}

}  // namespace

traducoes le_traducoes(const std::string& b)
{
    // Magic 0x950412de in the file's byte order; then the revision, the count of
    // strings and the offsets of the tables of ids and of translations.
    const bool grande = (unsigned char)b[0] == 0x95;
    const std::uint32_t n = palavra(b, 8, grande), ids = palavra(b, 12, grande), trads = palavra(b, 16, grande);
    traducoes t;
    for (std::uint32_t i = 0; i < n; i++)
        t[texto(b, ids + 8 * i, grande)] = texto(b, trads + 8 * i, grande);
    return t;
}
