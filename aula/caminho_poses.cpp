// The default file of key-pose sets.
#include "aula/caminho_poses.h"

#include "lingua/traducao.h"

namespace {

// The folder without its trailing slashes, so that no "//" appears in the path shown.
std::string sem_barra_final(std::string p)
{
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p == "/" ? "" : p;
}

bool absoluto(const char* p)
{
    return p && p[0] == '/';
}

}  // namespace

std::string caminho_poses_padrao(const char* xdg_data_home, const char* home, std::string* erro)
{
    erro->clear();
    // A relative XDG_DATA_HOME is to be ignored, the rule says; HOME likewise, for a
    // relative one would save into whatever folder the program was started from.
    if (absoluto(xdg_data_home))
        return sem_barra_final(xdg_data_home) + "/quat/poses.txt";
    if (absoluto(home))
        return sem_barra_final(home) + "/.local/share/quat/poses.txt";
    *erro = tr_mensagem("não sei onde gravar as poses: nem XDG_DATA_HOME nem HOME é um caminho absoluto");
    return "";
}
