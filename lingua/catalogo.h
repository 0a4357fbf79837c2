// The check of a compiled message catalogue (a .mo file) before the C library reads
// it: that library trusts the file's offsets and its hash table, so a damaged one can
// read past its end or search forever, and a translated format that takes other
// arguments than its message id would have printf read the wrong ones.
#ifndef LINGUA_CATALOGO_H
#define LINGUA_CATALOGO_H

#include <cstddef>
#include <string>

// Largest catalogue taken: the program's own are about 30 KB.
constexpr std::size_t CATALOGO_MAXIMO = 1 << 20;

// True when the n bytes at p are a catalogue the C library can read safely: the magic
// number of either byte order, revision 0, every string inside the file and ended by
// NUL, the hash table inside the file with an empty slot and a prime size (so that
// every search ends), every string valid UTF-8, the header's Content-Type naming
// charset UTF-8 in the header's first "charset=" (the one the C library reads), and
// each translation free of control characters but the newline and with the same printf
// conversions, in the same order, as its id.
// Otherwise false, with what is wrong in *motivo.
bool catalogo_valido(const unsigned char* p, std::size_t n, std::string* motivo);

// The printf conversions of s in order, each as written ("%d", "%.1f", "%s"), "%%"
// left out: what a translation must keep of its message id.
std::string conversoes(const char* s);

#endif
