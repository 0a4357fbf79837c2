// Messages built from printf formats.
#include "lingua/formata.h"

#include <cstdarg>
#include <cstdio>

// Formats in two passes, one to measure and one to write, and prints error lines.
std::string formata(const char* formato, ...)
{
    std::va_list args;
    va_start(args, formato);
    std::va_list copia;
    // The first pass uses up args, so the second needs its own copy, taken beforehand.
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, args);
    va_end(args);
    std::string r;
    if (n > 0) {
        r.resize((size_t)n);
        std::vsnprintf(&r[0], (size_t)n + 1, formato, copia);
    }
    va_end(copia);
    return r;
}

void diz_erro(const std::string& o_que)
{
    std::fprintf(stderr, "quat: %s\n", o_que.c_str());
}
