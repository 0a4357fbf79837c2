// The choice of the texts' language: asked for on the command line, or, with "auto",
// the desktop's language as gettext itself finds it in the environment.
#ifndef LINGUA_ESCOLHA_H
#define LINGUA_ESCOLHA_H

#include <functional>
#include <string>

// The language the environment asks for, among those that `existe` says have a
// catalogue, or "pt" (whose texts need none) when it asks for none of them. As
// gettext reads it: the locale is the first set of LC_ALL, LC_MESSAGES and LANG; where
// it is unset, C or POSIX, every text is the program's own, and LANGUAGE is not read.
// Otherwise LANGUAGE, a list "fr:en_GB:en", when set, or else the locale. An entry
// "en_GB.UTF-8@x" is tried as en_GB, then as en; the first found is the language.
std::string lingua_do_ambiente(const std::function<const char*(const char*)>& ambiente,
                               const std::function<bool(const std::string&)>& existe);

#endif
