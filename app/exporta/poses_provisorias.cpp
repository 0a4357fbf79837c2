// The stand-in pose-set reader.
#include "app/exporta/poses_provisorias.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

// Scans the file line by line, counting "conjunto" lines until the wanted set is reached, and
// fills *p from the pose lines that follow. Success needs N_CHAVES complete poses; other lines are
// passed over.
bool le_poses_provisorias(const char* caminho, int conjunto, poses_chave* p, std::string* erro)
{
    std::ifstream f(caminho);
    if (!f) {
        *erro = std::string("não foi possível ler o arquivo de poses ") + caminho + ": " + std::strerror(errno);
        return false;
    }
    std::string linha;
    if (!std::getline(f, linha) || linha.rfind("quat-poses 1", 0) != 0) {
        *erro = std::string(caminho) + " não é um arquivo de poses (falta 'quat-poses 1' na primeira linha)";
        return false;
    }
    int atual = 0, n = 0;
    while (std::getline(f, linha)) {
        std::istringstream l(linha);
        // Numbers are read with a decimal point whatever the global locale.
        l.imbue(std::locale::classic());
        std::string palavra;
        l >> palavra;
        if (palavra == "conjunto") {
            // The next set's heading ends the wanted one.
            if (atual == conjunto)
                break;
            atual++;
        } else if (palavra == "pose" && atual == conjunto && n < N_CHAVES) {
            ponto& v = p->pos[n];
            quat& q = p->ori[n];
            // n advances only when all seven numbers were read, so a bad line's slot is reused by
            // the next pose; on failure *p may be partly filled.
            if (l >> v.x >> v.y >> v.z >> q.w >> q.x >> q.y >> q.z)
                n++;
        }
    }
    if (n == N_CHAVES)
        return true;
    char s[64];
    // Asked for set 3 of a file with two, atual ends at 2 and the first message applies.
    std::snprintf(s, sizeof s, "%d", conjunto);
    *erro = atual < conjunto ? std::string("o arquivo de poses ") + caminho + " não tem o conjunto " + s
                             : std::string("o conjunto ") + s + " de " + caminho + " não tem três poses";
    return false;
}
