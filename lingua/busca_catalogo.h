// The translations of a compiled message catalogue (a .mo file) looked up by the
// program itself, where the C library's gettext does not read one (the browser's C
// library, whose gettext translates nothing).
#ifndef LINGUA_BUSCA_CATALOGO_H
#define LINGUA_BUSCA_CATALOGO_H

#include <string>
#include <unordered_map>

// Each message id of the catalogue (its singular, up to the first NUL) and its
// translation (the first form); the header, of id "", among them.
using traducoes = std::unordered_map<std::string, std::string>;

// The translations of the catalogue in bytes, which catalogo_valido (lingua/catalogo.h)
// has found sound: offsets and lengths are not checked again.
traducoes le_traducoes(const std::string& bytes);

#endif
