// The program's folder, found from the executable's real path at any length.
#include "app/inicio/pasta_programa.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dados/caminho_longo.h"

namespace {

// The executable's real path as the link /proc/self/exe names it; "" when the link
// cannot be read. The system refuses it for a path of PATH_MAX (4,096) bytes or more
// (ENAMETOOLONG), whatever the buffer; below that, the buffer is doubled until the
// whole path fits.
std::string executavel_pelo_link()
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

// The list of mappings writes a newline in a path as "\012" and leaves every other byte
// as it is, so a name that holds those four characters itself reads as another path;
// the check of the file found there then refuses it.
std::string sem_escapes(const std::string& s)
{
    std::string r;
    for (std::string::size_type i = 0; i < s.size(); i++) {
        if (s.compare(i, 4, "\\012") == 0) {
            r += '\n';
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace

std::string executavel_pelo_mapa()
{
    // The mapping that holds this very function's code is the executable's (appcore is
    // linked into it statically). Each line: start-end perms offset dev inode, then the
    // path after spaces; the system grows its buffer until a whole line fits, so the
    // path comes whole at any length.
    const uintptr_t aqui = (uintptr_t)&executavel_pelo_mapa;
    FILE* f = std::fopen("/proc/self/maps", "re");
    if (!f)
        return "";
    std::string caminho;
    char* linha = nullptr;
    size_t capacidade = 0;
    ssize_t n;
    while ((n = getline(&linha, &capacidade, f)) > 0) {
        uintmax_t inicio, fim;
        int depois = 0;
        if (std::sscanf(linha, "%jx-%jx %*s %*s %*s %*s %n", &inicio, &fim, &depois) < 2 || depois == 0)
            continue;
        if (aqui < inicio || aqui >= fim)
            continue;
        std::string resto(linha + depois, (size_t)n - (size_t)depois);
        if (!resto.empty() && resto.back() == '\n')
            resto.pop_back();
        if (!resto.empty() && resto[0] == '/')
            caminho = sem_escapes(resto);
        break;
    }
    std::free(linha);
    std::fclose(f);
    return caminho;
}

pasta_do_programa acha_pasta_do_programa()
{
    pasta_do_programa p;
#ifdef __EMSCRIPTEN__
    // In the browser the program has no file of its own: its folder is the one the page
    // loads its data into.
    p.fd = open(PASTA_NA_PAGINA, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    p.caminho = p.fd >= 0 ? PASTA_NA_PAGINA : "";
    return p;
#endif
    std::string exe = executavel_pelo_link();
    if (exe.empty())
        exe = executavel_pelo_mapa();
    struct stat proprio, achado;
    if (exe.empty() || exe[0] != '/' || stat("/proc/self/exe", &proprio) != 0)
        return p;
    std::string nome;
    int pasta = abre_pasta_de(exe, &nome);
    if (pasta < 0)
        return p;
    if (fstatat(pasta, nome.c_str(), &achado, 0) != 0 || achado.st_dev != proprio.st_dev ||
        achado.st_ino != proprio.st_ino) {
        close(pasta);
        return p;
    }
    p.fd = pasta;
    p.caminho = exe.substr(0, exe.size() - nome.size());
    return p;
}
