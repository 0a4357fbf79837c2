// The choice of the texts' language: asked for on the command line, or, with "auto",
// the desktop's language as gettext itself finds it in the environment.
#ifndef LINGUA_ESCOLHA_H
#define LINGUA_ESCOLHA_H

#include <functional>
#include <string>

// s is a language's code: two or three small letters and an optional "_" and two
// capitals ("en", "en_GB"), so that it can name nothing but a catalogue's folder.
bool codigo_de_lingua(const std::string& s);

// The language of an entry "en_GB.UTF-8@x", as gettext falls back from it: "pt" for
// the program's own language (pt, pt_BR, pt_PT), else en_GB when `existe` says it has a
// catalogue, else en; "" for none of them, and for an entry whose language part (its
// codeset and modifier stripped) is no language's code.
std::string lingua_da_entrada(std::string entrada, const std::function<bool(const std::string&)>& existe);

// The language the environment asks for, among those that `existe` says have a
// catalogue, or "pt" (whose texts need none) when it asks for none of them. As
// gettext reads it: the locale is the first set of LC_ALL, LC_MESSAGES and LANG; where
// it is unset, C or POSIX, every text is the program's own, and LANGUAGE is not read.
// Otherwise LANGUAGE, a list "fr:en_GB:en", when set, or else the locale; the first
// entry with a language (lingua_da_entrada) gives it. `existe` is asked only of codes.
std::string lingua_do_ambiente(const std::function<const char*(const char*)>& ambiente,
                               const std::function<bool(const std::string&)>& existe);

#endif
