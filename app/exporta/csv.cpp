// The CSV writer.
#include "app/exporta/csv.h"

#include <string>

#include "arquivos/texto_de_numero.h"
#include "interp/velocidade.h"

namespace {

// One number and its separator: the shortest digits that read back exactly, never in
// the locale's form.
void poe_texto(std::string* linha, const std::string& s)
{
    // The comma goes in front of a field, never after it, so a cleared line gets no leading comma
    // and a finished row no trailing one.
    if (!linha->empty())
        *linha += ',';
    *linha += s;
}

// Kept apart from the double overload so that a float isn't widened first: 0.1f would then come
// out as 0.10000000149011612.
void poe(std::string* linha, float v)
{
    poe_texto(linha, numero_curto(v));
}

void poe(std::string* linha, double v)
{
    poe_texto(linha, numero_curto(v));
}

void poe(std::string* linha, int v)
{
    poe_texto(linha, std::to_string(v));
}

void poe_quat(std::string* linha, quat q)
{
    poe(linha, q.w);
    poe(linha, q.x);
    poe(linha, q.y);
    poe(linha, q.z);
}

}  // namespace

bool escreve_csv(std::FILE* f, const gravacao* g, const play_estudo* estudo)
{
    // The header, the speeds and the rows all loop from PRIMEIRO to N - 1; the columns stay under
    // their names only while these bounds agree.
    constexpr int PRIMEIRO = interp::METODO_SLERP, N = interp::NUMERO_DE_METODOS;
    std::fputs("quadro,t,caso,parametro,x,y,z,qw,qx,qy,qz,graus_por_quadro", f);
    for (int m = PRIMEIRO; estudo && m < N; m++) {
        const char* nome = interp::nome_do_metodo((interp::metodo_comparacao)m);
        std::fprintf(f, ",%s_qw,%s_qx,%s_qy,%s_qz,%s_graus_por_quadro", nome, nome, nome, nome, nome);
    }
    std::fputs("\n", f);
    // Over every frame shown, the final frame of cases 1 and 2 as well.
    static double v[MAX_GRAVADOS], vm[interp::NUMERO_DE_METODOS][MAX_GRAVADOS];
    // All these arrays hold MAX_GRAVADOS entries, so g->n must not exceed that.
    quat ori[MAX_GRAVADOS];
    for (int i = 0; i < g->n; i++)
        ori[i] = g->q[i].ori;
    interp::velocidades(ori, g->n, v);
    for (int m = PRIMEIRO; estudo && m < N; m++)
        interp::velocidades(estudo->metodo[m], g->n, vm[m]);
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
        // Five fields a method, in the header's order, after the twelve fixed ones; a null estudo
        // ends the loop at its first test.
        for (int m = PRIMEIRO; estudo && m < N; m++) {
            poe_quat(&linha, estudo->metodo[m][i]);
            poe(&linha, vm[m][i]);
        }
        linha += '\n';
        std::fputs(linha.c_str(), f);
    }
    // The writes above go unchecked because the stream's error flag stays set once one fails; the
    // flush brings out errors still hidden in the buffer. The caller closes f.
    return std::fflush(f) == 0 && !std::ferror(f);
}
