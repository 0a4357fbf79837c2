// The datafile's path, taken whole from the executable's real path.
#include "app/plataforma/caminho_dados.h"

#include <allegro.h>

#include <climits>
#include <unistd.h>

#include <vector>

namespace {

// The executable's real path, as the link /proc/self/exe names it; "" without /proc.
// The library's get_executable_name reads the same link but keeps at most 1023 bytes of
// it, so the link is read here into a buffer doubled until the whole path fits.
std::string executavel_real()
{
    std::vector<char> buf(PATH_MAX);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return "";
        if ((size_t)n < buf.size())
            return std::string(buf.data(), (size_t)n);
        buf.resize(buf.size() * 2);
    }
}

}  // namespace

std::string caminho_dos_dados(const char* argv0)
{
    std::string exe = executavel_real();
    if (exe.empty()) {
        char palpite[PATH_MAX] = "";
        get_executable_name(palpite, sizeof palpite);
        exe = palpite[0] ? palpite : argv0 ? argv0 : "";
    }
    std::string::size_type barra = exe.rfind('/');
    return (barra == std::string::npos ? std::string() : exe.substr(0, barra + 1)) + "quat.dat";
}
