// UTF-8, the encoding of every text of the program: where a character starts and ends,
// how many a text holds, and the strict reading of one character, by which a catalogue's
// strings and a set's name are checked.
#ifndef LINGUA_UTF8_H
#define LINGUA_UTF8_H

#include <cstddef>
#include <cstdint>

// Whether c continues a character (10xxxxxx) rather than starting one.
bool continua_caractere(unsigned char c);

// Past the character that starts at s, in the NUL-terminated text s, which does not end
// at s: its first byte and every continuation byte after it. A continuation byte at s is counted as a character
// of its own, as a text cut inside a character shows it.
const char* fim_do_caractere(const char* s);

// The characters of the NUL-terminated text s: its bytes that are not continuation bytes.
int caracteres_utf8(const char* s);

// The bytes, 1 to 4, of the well-formed character at the start of s[0, n), with its code
// point in *cp; 0 where none starts there: a byte that starts no sequence, a sequence cut
// by the end or by a byte that does not continue it, an overlong form, a surrogate
// (U+D800 to U+DFFF) or a value past U+10FFFF.
int le_caractere(const unsigned char* s, std::size_t n, std::uint32_t* cp);

// Whether s[0, n) is a run of well-formed characters, as le_caractere reads them.
bool utf8_valido(const unsigned char* s, std::size_t n);

#endif
