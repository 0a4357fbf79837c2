// The CSV writer.
#include "app/exporta/csv.h"

#include <charconv>
#include <string>

#include "interp/velocidade.h"

namespace {

// One number and its separator; std::to_chars writes the shortest digits that read
// back exactly, and never looks at the locale.
template <typename T>
void poe(std::string* linha, T v)
{
    char s[32];
    *std::to_chars(s, s + sizeof s, v).ptr = '\0';
    if (!linha->empty())
        *linha += ',';
    *linha += s;
}

void poe_quat(std::string* linha, quat q)
{
    poe(linha, q.w);
    poe(linha, q.x);
    poe(linha, q.y);
    poe(linha, q.z);
}

}  // namespace

bool escreve_csv(std::FILE* f, const gravacao* g, const quat* comum)
{
    std::fputs("quadro,t,caso,parametro,x,y,z,qw,qx,qy,qz,graus_por_quadro", f);
    std::fputs(comum ? ",slerp_qw,slerp_qx,slerp_qy,slerp_qz,slerp_graus_por_quadro\n" : "\n", f);
    // Over every frame shown, the final frame of cases 1 and 2 as well.
    double v[MAX_GRAVADOS], vc[MAX_GRAVADOS];
    quat ori[MAX_GRAVADOS];
    for (int i = 0; i < g->n; i++)
        ori[i] = g->q[i].ori;
    interp::velocidades(ori, g->n, v);
    if (comum)
        interp::velocidades(comum, g->n, vc);
    std::string linha;
    for (int i = 0; i < g->n; i++) {
        const quadro_gravado& q = g->q[i];
        linha.clear();
        poe(&linha, i);
        poe(&linha, q.t);
        poe(&linha, g->caso);
        poe(&linha, q.peso);
        poe(&linha, q.pos.x);
        poe(&linha, q.pos.y);
        poe(&linha, q.pos.z);
        poe_quat(&linha, q.ori);
        poe(&linha, v[i]);
        if (comum) {
            poe_quat(&linha, comum[i]);
            poe(&linha, vc[i]);
        }
        linha += '\n';
        std::fputs(linha.c_str(), f);
    }
    return std::fflush(f) == 0 && !std::ferror(f);
}
