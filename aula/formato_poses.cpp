// Reading and writing the text of a file of key-pose sets.
#include "aula/formato_poses.h"

#include <cmath>
#include <string_view>
#include <system_error>

#include "arquivos/texto_de_numero.h"
#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"
#include "lingua/utf8.h"
#include "quat/quat_duplo.h"

namespace {

// The most of a quoted word a message shows, in characters: enough to recognise it.
constexpr size_t CITACAO_MAXIMA = 32;

// Numbers on a pose line: the position's three, the orientation's four.
constexpr size_t NUMEROS_NA_POSE = 7;

// A word of the file as a message quotes it: cut after CITACAO_MAXIMA characters, and
// a control character shown as '?', for the message goes to a terminal.
std::string citacao(std::string_view s)
{
    std::string r;
    size_t caracteres = 0;
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = (unsigned char)s[i];
        if (!continua_caractere(c) && ++caracteres > CITACAO_MAXIMA)
            return "'" + r + "...'";
        r += c < 0x20 || c == 0x7F ? '?' : (char)c;
    }
    return "'" + r + "'";
}

// The number's shortest text that reads back as the same value, without the locale.
std::string texto_numero(float v)
{
    return numero_curto(v);
}

std::string texto_fixo(double v, int casas)
{
    return numero_fixo(v, casas);
}

bool branco(char c)
{
    return c == ' ' || c == '\t';
}

// The words of a line, split at spaces and tabs.
std::vector<std::string_view> palavras(std::string_view linha)
{
    std::vector<std::string_view> r;
    size_t i = 0;
    while (i < linha.size()) {
        while (i < linha.size() && branco(linha[i]))
            i++;
        size_t ini = i;
        while (i < linha.size() && !branco(linha[i]))
            i++;
        if (i > ini)
            r.push_back(linha.substr(ini, i - ini));
    }
    return r;
}

// The float a word writes, or why it writes none. A leading '+' is taken, as a person
// may write one; what le_float takes besides ("inf", "nan") is refused as not finite.
std::string le_numero(std::string_view p, float* v)
{
    std::string_view s = p;
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+')
        s.remove_prefix(1);
    const leitura_numero r = le_float(s, v);
    if (r == leitura_numero::LIDO) {
        if (!std::isfinite(*v))
            return formata(tr_mensagem("%s não é um número finito"), citacao(p).c_str());
        return "";
    }
    if (r == leitura_numero::FORA)
        return formata(tr_mensagem("o número %s está fora do alcance de um float"), citacao(p).c_str());
    if (p.find(',') != std::string_view::npos)
        return formata(
            tr_mensagem("%s não é um número: as casas decimais vão depois de um ponto, não de uma vírgula"),
            citacao(p).c_str());
    return formata(tr_mensagem("%s não é um número"), citacao(p).c_str());
}

// Why a name cannot stand between the quotes, or "".
std::string confere_nome(std::string_view nome)
{
    if (nome.empty())
        return tr_mensagem("o nome do conjunto está vazio");
    size_t i = 0;
    while (i < nome.size()) {
        unsigned char c = (unsigned char)nome[i];
        if (c == '"')
            return tr_mensagem("o nome do conjunto tem uma aspa dupla");
        if (c < 0x20 || c == 0x7F)
            return tr_mensagem("o nome do conjunto tem um caractere de controle");
        // An overlong form or a surrogate is refused too.
        std::uint32_t cp;
        const int bytes = le_caractere((const unsigned char*)nome.data() + i, nome.size() - i, &cp);
        if (bytes == 0)
            return tr_mensagem("o nome do conjunto não é texto UTF-8");
        i += bytes;
    }
    return "";
}

const char* const EIXO_POS[] = {"x", "y", "z"};
const char* const EIXO_QUAT[] = {"w", "x", "y", "z"};

// Why a position cannot be a key pose's, or "".
std::string confere_posicao(ponto p)
{
    const float v[] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; k++) {
        if (!std::isfinite(v[k]))
            return formata(tr_mensagem("a coordenada %s não é um número finito"), EIXO_POS[k]);
        if (std::fabs(v[k]) > LIMITE_COORDENADA)
            return formata(tr_mensagem("a coordenada %s = %s passa do limite de ±%s"), EIXO_POS[k],
                           texto_numero(v[k]).c_str(), texto_numero(LIMITE_COORDENADA).c_str());
    }
    if (!(p.x < X_DO_OLHO))
        return formata(tr_mensagem("a coordenada x = %s não fica à frente do olho, que está em x = %s"),
                       texto_numero(p.x).c_str(), texto_numero(X_DO_OLHO).c_str());
    return "";
}

// The length of q, in double precision; a quaternion that is not finite has none.
double norma(quat q)
{
    return modulo(em_duplo(q));
}

// Why q cannot be a key orientation, or "".
std::string confere_orientacao(quat q)
{
    const float v[] = {q.w, q.x, q.y, q.z};
    for (int k = 0; k < 4; k++)
        if (!std::isfinite(v[k]))
            return formata(tr_mensagem("o componente %s do quatérnio não é um número finito"), EIXO_QUAT[k]);
    double n = norma(q);
    if (n == 0)
        return tr_mensagem("o quatérnio é nulo, não dá uma orientação");
    if (!(std::fabs(n - 1) <= TOLERANCIA_NORMA))
        return formata(tr_mensagem("a norma do quatérnio é %s, mais de 1%% longe de 1"), texto_fixo(n, 6).c_str());
    return "";
}

// q at unit length: as written when it is that already to single precision.
quat unitario(quat q)
{
    double n = norma(q);
    if (std::fabs(n - 1) <= TOLERANCIA_UNITARIO)
        return q;
    return {(float)(q.w / n), (float)(q.x / n), (float)(q.y / n), (float)(q.z / n)};
}

// The reading of one text, line by line.
struct leitor {
    const std::string& nome;
    poses_lidas r;
    int linha_do_conjunto = 0;  // the line of the set being read, 0 before the first
    int poses = 0;              // poses read of that set

    bool falha(int linha, const std::string& o_que)
    {
        r.conjuntos.clear();
        r.erro = erro_no_arquivo(nome, linha, o_que);
        return false;
    }

    // The set being read has its three poses, or there is none.
    bool fecha_conjunto()
    {
        if (linha_do_conjunto == 0 || poses == N_CHAVES)
            return true;
        // One format for one pose and one for any other number, 0 included.
        return falha(linha_do_conjunto,
                     formata(poses == 1 ? tr_mensagem("o conjunto \"%s\" tem %d pose, precisa de %d")
                                        : tr_mensagem("o conjunto \"%s\" tem %d poses, precisa de %d"),
                             r.conjuntos.back().nome.c_str(), poses, N_CHAVES));
    }

    bool conjunto(int linha, std::string_view resto)
    {
        if (!fecha_conjunto())
            return false;
        size_t i = 0;
        while (i < resto.size() && branco(resto[i]))
            i++;
        if (i == resto.size() || resto[i] != '"')
            return falha(linha, tr_mensagem("o nome do conjunto vai entre aspas duplas: conjunto \"nome\""));
        size_t fim = resto.find('"', i + 1);
        if (fim == std::string_view::npos)
            return falha(linha, tr_mensagem("falta a aspa que fecha o nome do conjunto"));
        for (size_t k = fim + 1; k < resto.size(); k++)
            if (!branco(resto[k]))
                return falha(linha, formata(tr_mensagem("texto depois da aspa que fecha o nome: %s"),
                                            citacao(resto.substr(k)).c_str()));
        std::string_view nome_conjunto = resto.substr(i + 1, fim - i - 1);
        std::string motivo = confere_nome(nome_conjunto);
        if (!motivo.empty())
            return falha(linha, motivo);
        r.conjuntos.push_back(conjunto_poses{std::string(nome_conjunto), {}});
        linha_do_conjunto = linha;
        poses = 0;
        return true;
    }

    bool pose(int linha, const std::vector<std::string_view>& p)
    {
        if (linha_do_conjunto == 0)
            return falha(linha, tr_mensagem("pose antes de qualquer linha conjunto"));
        if (poses == N_CHAVES)
            return falha(linha, formata(tr_mensagem("o conjunto \"%s\" já tem %d poses"),
                                        r.conjuntos.back().nome.c_str(), N_CHAVES));
        if (p.size() - 1 != NUMEROS_NA_POSE)
            return falha(linha, formata(tr_mensagem("esperava %d números, li %d"), (int)NUMEROS_NA_POSE,
                                        (int)(p.size() - 1)));
        float v[NUMEROS_NA_POSE];
        for (size_t k = 0; k < NUMEROS_NA_POSE; k++) {
            std::string motivo = le_numero(p[k + 1], &v[k]);
            if (!motivo.empty())
                return falha(linha, motivo);
        }
        pose_chave c{{v[0], v[1], v[2]}, {v[3], v[4], v[5], v[6]}};
        std::string motivo = confere_posicao(c.pos);
        if (motivo.empty())
            motivo = confere_orientacao(c.ori);
        if (!motivo.empty())
            return falha(linha, motivo);
        c.ori = unitario(c.ori);
        r.conjuntos.back().pose[poses++] = c;
        return true;
    }

    bool cabecalho(const std::vector<std::string_view>& p)
    {
        if (p.size() == 2 && p[0] == "quat-poses" && p[1] != "1")
            return falha(
                1, formata(tr_mensagem("versão %s do formato, que este programa não conhece: ele lê a versão 1"),
                           citacao(p[1]).c_str()));
        if (p.size() != 2 || p[0] != "quat-poses")
            return falha(1, formata(tr_mensagem("esperava a primeira linha \"%s\""), CABECALHO_POSES));
        return true;
    }

    void le(std::string_view texto)
    {
        const std::string_view BOM = "\xEF\xBB\xBF";
        if (texto.substr(0, BOM.size()) == BOM)
            texto.remove_prefix(BOM.size());
        if (texto.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            r.erro = erro_no_arquivo(nome, 0, tr_mensagem("o arquivo está vazio"));
            return;
        }
        int linha = 0;
        size_t ini = 0;
        while (ini < texto.size()) {
            size_t fim = texto.find('\n', ini);
            if (fim == std::string_view::npos)
                fim = texto.size();
            std::string_view l = texto.substr(ini, fim - ini);
            ini = fim + 1;
            linha++;
            if (!l.empty() && l.back() == '\r')
                l.remove_suffix(1);
            std::vector<std::string_view> p = palavras(l);
            if (linha == 1) {
                if (!cabecalho(p))
                    return;
                continue;
            }
            if (p.empty() || p[0][0] == '#')
                continue;
            bool ok;
            if (p[0] == "conjunto")
                ok = conjunto(linha, l.substr(p[0].data() + p[0].size() - l.data()));
            else if (p[0] == "pose")
                ok = pose(linha, p);
            else
                ok =
                    falha(linha, formata(tr_mensagem("esperava uma linha conjunto, pose ou # (comentário), li %s"),
                                         citacao(p[0]).c_str()));
            if (!ok)
                return;
        }
        if (!fecha_conjunto())
            return;
        if (r.conjuntos.empty()) {
            r.erro = erro_no_arquivo(nome, 0, tr_mensagem("o arquivo não tem nenhum conjunto de poses"));
            r.sem_conjuntos = true;
        }
    }
};

}  // namespace

poses_lidas le_texto_poses(const std::string& texto, const std::string& nome)
{
    leitor l{nome, {}};
    l.le(texto);
    return l.r;
}

std::string confere_conjunto(const conjunto_poses& c)
{
    std::string motivo = confere_nome(c.nome);
    for (int k = 0; k < N_CHAVES && motivo.empty(); k++) {
        motivo = confere_posicao(c.pose[k].pos);
        if (motivo.empty())
            motivo = confere_orientacao(c.pose[k].ori);
        if (!motivo.empty())
            motivo = formata(tr_mensagem("pose %d: %s"), k + 1, motivo.c_str());
    }
    return motivo;
}

std::string texto_conjunto(const conjunto_poses& c)
{
    std::string s = "conjunto \"" + c.nome + "\"\n";
    for (const pose_chave& p : c.pose) {
        s += "pose " + texto_numero(p.pos.x) + " " + texto_numero(p.pos.y) + " " + texto_numero(p.pos.z);
        s += "   " + texto_numero(p.ori.w) + " " + texto_numero(p.ori.x) + " " + texto_numero(p.ori.y) + " " +
             texto_numero(p.ori.z) + "\n";
    }
    return s;
}

std::string texto_poses(const std::vector<conjunto_poses>& conjuntos)
{
    std::string s = std::string(CABECALHO_POSES) + "\n";
    for (const conjunto_poses& c : conjuntos)
        s += texto_conjunto(c);
    return s;
}
