// The reading of a typed key pose.
#include "aula/pose_digitada.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "arquivos/texto_de_numero.h"
#include "aula/formato_poses.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// The marks of an angle in degrees: after its number, or as the next word.
const char* const GRAUS[] = {"°", "º", "graus", "deg", "degrees"};
// Words that may stand after the angle, and mark the number before them as the angle.
const char* const PALAVRAS_VAZIAS[] = {"em", "torno", "de", "about", "around"};

bool separador(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '(' || c == ')' || c == ';';
}

bool e_uma_de(std::string_view p, const char* const* lista, size_t n)
{
    for (size_t k = 0; k < n; k++)
        if (p == lista[k])
            return true;
    return false;
}

// p without a degree mark at its end, and whether it had one.
bool tira_graus(std::string_view* p)
{
    for (const char* marca : {"°", "º"}) {
        const std::string_view m = marca;
        if (p->size() > m.size() && p->substr(p->size() - m.size()) == m) {
            p->remove_suffix(m.size());
            return true;
        }
    }
    return false;
}

struct numero {
    double v;
    bool graus;  // the angle
};

std::string texto_float(float v)
{
    return numero_curto(v);
}

// The numbers of the line, each a double; or why the line has a word that is none.
std::string numeros(const std::string& linha, std::vector<numero>* r)
{
    size_t i = 0;
    const std::string_view s = linha;
    while (i < s.size()) {
        while (i < s.size() && separador(s[i]))
            i++;
        size_t ini = i;
        while (i < s.size() && !separador(s[i]))
            i++;
        if (i == ini)
            continue;
        std::string_view p = s.substr(ini, i - ini);
        // "90 about", "90 em torno de": the number before is the angle, in degrees.
        if (e_uma_de(p, PALAVRAS_VAZIAS, std::size(PALAVRAS_VAZIAS))) {
            if (!r->empty())
                r->back().graus = true;
            continue;
        }
        if (e_uma_de(p, GRAUS, std::size(GRAUS))) {
            if (r->empty() || r->back().graus)
                return formata(tr_mensagem("'%s' não vem depois de um número"), std::string(p).c_str());
            r->back().graus = true;
            continue;
        }
        const bool graus = tira_graus(&p);
        std::string_view n = p;
        if (n.size() > 1 && n[0] == '+' && n[1] != '-' && n[1] != '+')
            n.remove_prefix(1);
        double v = 0;
        if (n.empty() || le_double(n, &v) != leitura_numero::LIDO || !std::isfinite(v))
            return formata(tr_mensagem("'%s' não é um número"), std::string(p).c_str());
        r->push_back({v, graus});
    }
    return "";
}

// Why the numbers are not a pose's, the decimal comma named where one may have split a
// number in two.
std::string contagem_errada(const std::string& linha, int n)
{
    std::string m = formata(tr_mensagem("esperava a posição x y z e então w x y z, ou o ângulo em graus "
                                        "e o eixo x y z: 7 números, li %d"),
                            n);
    for (size_t k = 0; k + 1 < linha.size(); k++)
        if (linha[k] == ',' && linha[k + 1] >= '0' && linha[k + 1] <= '9')
            return m + tr_mensagem(" (as casas decimais vão depois de um ponto)");
    return m;
}

}  // namespace

std::string le_pose_digitada(const std::string& linha, pose_chave* p)
{
    std::vector<numero> v;
    std::string motivo = numeros(linha, &v);
    if (!motivo.empty())
        return motivo;
    if (v.size() != 7)
        return contagem_errada(linha, (int)v.size());
    int angulo = -1;
    for (int k = 0; k < 7; k++) {
        if (!v[k].graus)
            continue;
        if (angulo >= 0)
            return tr_mensagem("há dois ângulos em graus; a orientação tem um só");
        angulo = k;
    }
    if (angulo >= 0 && angulo != 3 && angulo != 6)
        return tr_mensagem("o ângulo em graus vem logo depois da posição, ou depois do eixo");
    for (int k = 0; k < 7; k++)
        if (std::fabs(v[k].v) > 1e30)
            return tr_mensagem("um dos números é grande demais");
    pose_chave r;
    r.pos = {(float)v[0].v, (float)v[1].v, (float)v[2].v};
    double q[4];
    if (angulo < 0) {
        for (int k = 0; k < 4; k++)
            q[k] = v[3 + k].v;
    } else {
        const int e = angulo == 3 ? 4 : 3;  // the axis's first number
        const double ax = v[e].v, ay = v[e + 1].v, az = v[e + 2].v;
        const double n = std::sqrt(ax * ax + ay * ay + az * az);
        const double meio = v[angulo].v * M_PI / 360;
        if (n == 0 && std::sin(meio) != 0)
            return tr_mensagem("o eixo (0, 0, 0) não tem direção");
        q[0] = std::cos(meio);
        for (int k = 0; k < 3; k++)
            q[1 + k] = n == 0 ? 0 : std::sin(meio) * v[e + k].v / n;
    }
    const double n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (n == 0)
        return tr_mensagem("o quatérnio é nulo, não dá uma orientação");
    // A quaternion typed at unit length to single precision is kept as typed, as a pose
    // file keeps it, so that the line of a pose gives it back bit for bit.
    if (angulo < 0 && std::fabs(n - 1) <= TOLERANCIA_UNITARIO)
        r.ori = {(float)q[0], (float)q[1], (float)q[2], (float)q[3]};
    else
        r.ori = {(float)(q[0] / n), (float)(q[1] / n), (float)(q[2] / n), (float)(q[3] / n)};
    motivo = confere_pose(r);
    if (!motivo.empty())
        return motivo;
    *p = r;
    return "";
}

std::string texto_pose_digitada(const pose_chave& p)
{
    return texto_float(p.pos.x) + " " + texto_float(p.pos.y) + " " + texto_float(p.pos.z) + "   " +
           texto_float(p.ori.w) + " " + texto_float(p.ori.x) + " " + texto_float(p.ori.y) + " " +
           texto_float(p.ori.z);
}
