// Tests of the export without a display: the CSV read back against the recording and
// the readout, the changed rectangle of a frame, the GIF decoded frame by frame against
// the frames written, and the outputs written aside.
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fixtures.h"
#include "app/estudo/leitura.h"
#include "app/estudo/play.h"
#include "app/conjuntos.h"
#include "app/exporta/csv.h"
#include "arquivos/saida_temporaria.h"
#include "app/gravacao.h"
#include "imagem/gif.h"
#include "imagem/retangulo_mudado.h"
#include "interp/metodos.h"
#include "interp/trecho.h"
#include "interp/velocidade.h"

namespace {

std::vector<std::string> campos(const std::string& linha)
{
    std::vector<std::string> r;
    std::stringstream s(linha);
    std::string c;
    while (std::getline(s, c, ','))
        r.push_back(c);
    return r;
}

bool mesmo_float(const std::string& texto, float v)
{
    char* fim;
    float lido = std::strtof(texto.c_str(), &fim);
    return *fim == '\0' && std::memcmp(&lido, &v, sizeof v) == 0;
}

// The degrees of the turn from orientation a to orientation b, computed here from the
// definition and not by the program: both scaled to unit length, the Hamilton product
// p = b·conj(a) written out term by term, and the angle 2·atan2(|(p.x, p.y, p.z)|, |p.w|)
// of the shorter way round, in double. 0 when either is the zero quaternion.
double graus_da_definicao(quat a, quat b)
{
    const double na = std::sqrt((double)a.w * a.w + (double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z);
    const double nb = std::sqrt((double)b.w * b.w + (double)b.x * b.x + (double)b.y * b.y + (double)b.z * b.z);
    if (na == 0 || nb == 0)
        return 0;
    const double a0 = a.w / na, a1 = -a.x / na, a2 = -a.y / na, a3 = -a.z / na;  // conj(a)
    const double b0 = b.w / nb, b1 = b.x / nb, b2 = b.y / nb, b3 = b.z / nb;
    const double pw = b0 * a0 - b1 * a1 - b2 * a2 - b3 * a3;
    const double px = b0 * a1 + b1 * a0 + b2 * a3 - b3 * a2;
    const double py = b0 * a2 - b1 * a3 + b2 * a0 + b3 * a1;
    const double pz = b0 * a3 + b1 * a2 - b2 * a1 + b3 * a0;
    return 2 * std::atan2(std::sqrt(px * px + py * py + pz * pz), std::fabs(pw)) * (180 / M_PI);
}

// How far the CSV's degrees may be from graus_da_definicao: both evaluate the same
// formula in double, in other orders, so they differ by rounding, some 1e-14 degrees;
// 1e-9 degrees is far above that and far below any wrong formula, frame or unit.
constexpr double TOLERANCIA_GRAUS = 1e-9;

class Csv : public ComEditor {
protected:
    estado_reproducao r;
    // The player's frames of the editor's three key poses, and study mode's additions.
    void grava_editor(gravacao* g, play_estudo* play)
    {
        prepara_reproducao(&r, &e);
        grava(&r, g);
        prepara_play_estudo(g, r.ori_chave, play);
    }
};

// The quaternion of the CSV row's columns from `base`.
quat quat_de(const std::vector<std::string>& c, int base)
{
    return {std::strtof(c[base].c_str(), nullptr), std::strtof(c[base + 1].c_str(), nullptr),
            std::strtof(c[base + 2].c_str(), nullptr), std::strtof(c[base + 3].c_str(), nullptr)};
}

// The nlerp of the formula, in double: normalize((1 - s) qa + s qb'), qb' = qb or -qb,
// whichever is on qa's side.
quat nlerp_da_formula(quat qa, quat qb, double s)
{
    const double d = (double)qa.w * qb.w + (double)qa.x * qb.x + (double)qa.y * qb.y + (double)qa.z * qb.z;
    const double k = d >= 0 ? s : -s;
    const double w = (1 - s) * qa.w + k * qb.w, x = (1 - s) * qa.x + k * qb.x;
    const double y = (1 - s) * qa.y + k * qb.y, z = (1 - s) * qa.z + k * qb.z;
    const double n = std::sqrt(w * w + x * x + y * y + z * z);
    return {(float)(w / n), (float)(x / n), (float)(y / n), (float)(z / n)};
}

// The export of every set of the ready-made lesson carries each method's orientation:
// every method at its keys at the key frames, nlerp as its formula gives it, and the
// others as the methods' own functions (each checked against its hand-worked table in
// test_metodos) give them at the row's fraction of the run.
TEST_F(Csv, OsMetodosNasLicoesProntas)
{
    conjuntos_da_licao licao;
    std::string erro;
    ASSERT_TRUE(le_aula(std::string(QUAT_FONTE) + "/aula/licoes.txt", false, &licao, &erro)) << erro;
    ASSERT_EQ(licao.conjuntos.size(), 8u);
    for (const conjunto_poses& c : licao.conjuntos) {
        SCOPED_TRACE(c.nome);
        reinicia_editor(&e);
        for (const pose_chave& k : c.pose)
            captura_pose(&e, k.pos, k.ori, bmp);
        static gravacao g;
        static play_estudo play;
        grava_editor(&g, &play);
        std::FILE* f = std::tmpfile();
        ASSERT_TRUE(escreve_csv(f, &g, &play));
        std::rewind(f);
        char buf[1 << 16];
        std::string texto(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
        std::stringstream linhas(texto);
        std::string linha;
        std::getline(linhas, linha);
        for (int i = 0; std::getline(linhas, linha); i++) {
            ASSERT_LT(i, g.n);
            const std::vector<std::string> col = campos(linha);
            ASSERT_EQ(col.size(), 32u);
            const float u = play.u[i];
            for (int m = interp::METODO_SLERP; m < interp::NUMERO_DE_METODOS; m++) {
                const quat lido = quat_de(col, 12 + 5 * (m - interp::METODO_SLERP));
                const quat q = interp::orientacao_do_metodo((interp::metodo_comparacao)m, r.ori_chave, play.u2, u);
                EXPECT_TRUE(std::memcmp(&lido, &q, sizeof q) == 0) << "row " << i << " method " << m;
            }
            const interp::trecho t = interp::trecho_da_fracao(play.u2, u);
            const quat esperado = nlerp_da_formula(r.ori_chave[t.primeira], r.ori_chave[t.primeira + 1], t.s);
            const quat lido = quat_de(col, 17);
            EXPECT_NEAR(std::fabs((double)lido.w * esperado.w + (double)lido.x * esperado.x +
                                  (double)lido.y * esperado.y + (double)lido.z * esperado.z),
                        1.0, 1e-6)
                << "row " << i;
        }
    }
}

// Every number of every row reads back as the very float or double of the recording:
// t, the parameter, the pose, the common method's quaternion, and the degrees a frame
// as interp::graus_entre gives them, which are also the turn from the frame before as
// the test computes it itself; and so the readout of the frame is made of them.
// The three cases, the first two with their final frame.
TEST_F(Csv, CadaNumeroLeDeVoltaOMesmo)
{
    const std::vector<std::vector<int>> sequencias = {
        {KEY_A, KEY_A, 0, KEY_W, KEY_W, 0, KEY_D, KEY_D, KEY_D, KEY_D, KEY_RIGHT, 0},   // case 1
        {KEY_A, KEY_A, KEY_UP, 0, KEY_W, KEY_W, KEY_RIGHT, 0, KEY_D, KEY_D, KEY_D, 0},  // case 2
        {KEY_A, KEY_A, KEY_A, KEY_RIGHT, 0, KEY_D, KEY_D, KEY_D, KEY_W, KEY_UP, 0, KEY_D, KEY_D, KEY_D, KEY_X,
         KEY_LEFT, KEY_LEFT, 0},  // case 3
    };
    for (size_t k = 0; k < sequencias.size(); k++) {
        SCOPED_TRACE("sequence " + std::to_string(k));
        reinicia_editor(&e);
        for (int t : sequencias[k])
            passo_editor(&e, t == 0 ? KEY_ENTER : t, bmp);
        ASSERT_EQ(e.n_chaves, 3);
        static gravacao g;
        static play_estudo play;
        grava_editor(&g, &play);
        ASSERT_EQ(g.caso, (int)k + 1);

        std::FILE* f = std::tmpfile();
        ASSERT_TRUE(escreve_csv(f, &g, &play));
        std::rewind(f);
        std::string texto;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            texto.append(buf, n);
        std::fclose(f);

        std::stringstream linhas(texto);
        std::string linha;
        std::getline(linhas, linha);
        EXPECT_EQ(linha, "quadro,t,caso,parametro,x,y,z,qw,qx,qy,qz,graus_por_quadro,"
                         "slerp_qw,slerp_qx,slerp_qy,slerp_qz,slerp_graus_por_quadro,"
                         "nlerp_qw,nlerp_qx,nlerp_qy,nlerp_qz,nlerp_graus_por_quadro,"
                         "squad_qw,squad_qx,squad_qy,squad_qz,squad_graus_por_quadro,"
                         "euler_qw,euler_qx,euler_qy,euler_qz,euler_graus_por_quadro");
        int i = 0;
        for (; std::getline(linhas, linha); i++) {
            ASSERT_LT(i, g.n);
            const quadro_gravado& q = g.q[i];
            std::vector<std::string> c = campos(linha);
            ASSERT_EQ(c.size(), 32u) << linha;
            EXPECT_EQ(c[0], std::to_string(i));
            EXPECT_EQ(c[2], std::to_string(g.caso));
            const float esperados[] = {q.t, q.peso, q.pos.x, q.pos.y, q.pos.z, q.ori.w, q.ori.x, q.ori.y, q.ori.z};
            const int colunas[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
            for (int j = 0; j < 9; j++)
                EXPECT_TRUE(mesmo_float(c[colunas[j]], esperados[j])) << "row " << i << " column " << colunas[j];
            // Each method's five columns: its orientation, the method's own formula at
            // the frame's fraction of the run, and its turn from the frame before.
            for (int m = interp::METODO_SLERP; m < interp::NUMERO_DE_METODOS; m++) {
                const int base = 12 + 5 * (m - interp::METODO_SLERP);
                const quat cm = play.metodo[m][i];
                const quat formula =
                    interp::orientacao_do_metodo((interp::metodo_comparacao)m, r.ori_chave, play.u2, play.u[i]);
                const float valores[] = {cm.w, cm.x, cm.y, cm.z},
                            da_formula[] = {formula.w, formula.x, formula.y, formula.z};
                for (int j = 0; j < 4; j++) {
                    EXPECT_TRUE(mesmo_float(c[base + j], valores[j])) << "row " << i << " method " << m;
                    EXPECT_TRUE(mesmo_float(c[base + j], da_formula[j])) << "row " << i << " method " << m;
                }
                const double graus_m = i ? interp::graus_entre(play.metodo[m][i - 1], cm) : 0;
                EXPECT_EQ(std::strtod(c[base + 4].c_str(), nullptr), graus_m) << "row " << i << " method " << m;
                const double definicao_m = i ? graus_da_definicao(play.metodo[m][i - 1], cm) : 0;
                EXPECT_NEAR(std::strtod(c[base + 4].c_str(), nullptr), definicao_m, TOLERANCIA_GRAUS)
                    << "row " << i << " method " << m;
            }
            const double graus = i ? interp::graus_entre(g.q[i - 1].ori, q.ori) : 0;
            EXPECT_EQ(std::strtod(c[11].c_str(), nullptr), graus) << "row " << i;
            const double definicao = i ? graus_da_definicao(g.q[i - 1].ori, q.ori) : 0;
            EXPECT_NEAR(std::strtod(c[11].c_str(), nullptr), definicao, TOLERANCIA_GRAUS) << "row " << i;
            // The readout's quaternion and position are these numbers, formatted.
            if (i % 25 == 0) {
                quat lido = {std::strtof(c[7].c_str(), nullptr), std::strtof(c[8].c_str(), nullptr),
                             std::strtof(c[9].c_str(), nullptr), std::strtof(c[10].c_str(), nullptr)};
                char s[64];
                texto_quat(s, sizeof s, lido);
                leitura l = leitura_play(&play, i, interp::METODO_NENHUM, 0, FASE_TOCANDO);
                EXPECT_NE(std::strstr(l.l[4].texto, s), nullptr) << l.l[4].texto << " / " << s;
            }
        }
        EXPECT_EQ(i, g.n);
        EXPECT_EQ(g.q[g.n - 1].tipo == QUADRO_FINAL, k < 2);
    }
}

// Without the common method the rows stop at the twelfth column.
TEST_F(Csv, SemOMetodoComum)
{
    estado_reproducao r;
    tres_chaves({KEY_A, KEY_RIGHT, 0, KEY_D, KEY_UP, 0, KEY_D, KEY_LEFT, 0}, &r);
    static gravacao g;
    grava(&r, &g);
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(escreve_csv(f, &g, nullptr));
    std::rewind(f);
    char linha[512];
    int n = 0;
    while (std::fgets(linha, sizeof linha, f)) {
        linha[std::strcspn(linha, "\n")] = '\0';
        EXPECT_EQ(campos(linha).size(), 12u) << linha;
        n++;
    }
    std::fclose(f);
    EXPECT_EQ(n, g.n + 1);
}

quadro_indexado quadro(int w, int h, std::uint8_t fundo)
{
    return {w, h, std::vector<std::uint8_t>((size_t)w * h, fundo)};
}

// The smallest rectangle around the changes, a row or a column apart or at the corners;
// 1x1 at the corner when nothing changed.
TEST(RetanguloMudado, EnvolveAsMudancas)
{
    struct {
        std::vector<std::pair<int, int>> mudados;  // (x, y)
        retangulo esperado;
    } casos[] = {
        {{}, {0, 0, 1, 1}},
        {{{3, 2}}, {3, 2, 1, 1}},
        {{{0, 0}, {9, 6}}, {0, 0, 10, 7}},
        {{{9, 0}, {0, 6}}, {0, 0, 10, 7}},
        {{{2, 5}, {7, 5}}, {2, 5, 6, 1}},
        {{{4, 1}, {4, 3}, {6, 2}}, {4, 1, 3, 3}},
    };
    for (auto& c : casos) {
        quadro_indexado a = quadro(10, 7, 5), b = a;
        for (auto [x, y] : c.mudados)
            b.px[y * 10 + x] = 9;
        retangulo r = retangulo_mudado(a, b);
        EXPECT_EQ(r.x, c.esperado.x);
        EXPECT_EQ(r.y, c.esperado.y);
        EXPECT_EQ(r.largura, c.esperado.largura);
        EXPECT_EQ(r.altura, c.esperado.altura);
    }
}

// The frames as a viewer shows them: each stored rectangle drawn over the frame
// before, its transparent pixels leaving what was there. Fails the test on anything
// but one delay, one loop extension and the palette's own colours.
std::vector<std::vector<cor_arquivo>> decodifica(const char* caminho, int atraso)
{
    int erro = 0;
    GifFileType* g = DGifOpenFileName(caminho, &erro);
    EXPECT_NE(g, nullptr);
    if (!g)
        return {};
    EXPECT_EQ(DGifSlurp(g), GIF_OK);
    std::vector<std::vector<cor_arquivo>> r;
    std::vector<cor_arquivo> tela((size_t)g->SWidth * g->SHeight, cor_arquivo{0, 0, 0});
    bool laco = false;
    for (int i = 0; i < g->ImageCount; i++) {
        const SavedImage& s = g->SavedImages[i];
        GraphicsControlBlock gcb;
        EXPECT_EQ(DGifSavedExtensionToGCB(g, i, &gcb), GIF_OK);
        EXPECT_EQ(gcb.DelayTime, atraso);
        EXPECT_EQ(gcb.DisposalMode, DISPOSE_DO_NOT);
        for (int k = 0; k < s.ExtensionBlockCount; k++)
            if (s.ExtensionBlocks[k].Function == APPLICATION_EXT_FUNC_CODE &&
                std::memcmp(s.ExtensionBlocks[k].Bytes, "NETSCAPE2.0", 11) == 0)
                laco = true;
        const ColorMapObject* mapa = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : g->SColorMap;
        const GifImageDesc& d = s.ImageDesc;
        for (int y = 0; y < d.Height; y++)
            for (int x = 0; x < d.Width; x++) {
                int v = s.RasterBits[y * d.Width + x];
                if (v == gcb.TransparentColor)
                    continue;
                EXPECT_LT(v, mapa->ColorCount);
                const GifColorType& c = mapa->Colors[v];
                tela[(size_t)(d.Top + y) * g->SWidth + d.Left + x] = {c.Red, c.Green, c.Blue};
            }
        r.push_back(tela);
    }
    EXPECT_TRUE(laco);
    DGifCloseFile(g, &erro);
    return r;
}

// Frames written and read back are the same colours pixel for pixel: a change in one
// frame, a frame the same as before, a change back to the colour of two frames before
// (transparency must not leave the newer one), and with all 256 entries in use, where
// no entry is left for transparency.
TEST(Gif, CadaQuadroComoFoiEscrito)
{
    paleta_arquivo p;
    for (int i = 0; i < 256; i++)
        p.c[i] = {(std::uint8_t)i, (std::uint8_t)(255 - i), (std::uint8_t)(i * 7)};
    std::vector<quadro_indexado> poucas(4, quadro(12, 9, 255));
    poucas[0].px[0] = 4;
    poucas[1] = poucas[0];
    poucas[1].px[5 * 12 + 7] = 249;
    poucas[2] = poucas[1];
    poucas[3] = poucas[2];
    poucas[3].px[5 * 12 + 7] = 255;
    poucas[3].px[8 * 12 + 11] = 4;
    std::vector<quadro_indexado> todas(3, quadro(16, 16, 0));
    for (int i = 0; i < 256; i++)
        todas[0].px[i] = (std::uint8_t)i;
    todas[1] = todas[0];
    todas[1].px[17] = 200;
    todas[2] = todas[0];

    for (const auto* quadros : {&poucas, &todas}) {
        char nome[] = "/tmp/quat-teste-gif-XXXXXX";
        int fd = mkstemp(nome);
        ASSERT_GE(fd, 0);
        std::FILE* f = fdopen(fd, "wb");
        cores_usadas u = {};
        for (const quadro_indexado& q : *quadros)
            soma_cores(&u, q);
        const quadro_indexado& q0 = (*quadros)[0];
        escritor_gif* e = abre_gif(f, q0.largura, q0.altura, p, u, 3);
        ASSERT_NE(e, nullptr);
        for (const quadro_indexado& q : *quadros)
            EXPECT_TRUE(poe_quadro_gif(e, q));
        EXPECT_TRUE(fecha_gif(e));
        std::fclose(f);
        std::vector<std::vector<cor_arquivo>> lidos = decodifica(nome, 3);
        unlink(nome);
        ASSERT_EQ(lidos.size(), quadros->size());
        for (size_t i = 0; i < lidos.size(); i++)
            for (size_t k = 0; k < lidos[i].size(); k++) {
                const cor_arquivo esperada = p.c[(*quadros)[i].px[k]];
                ASSERT_EQ(std::memcmp(&lidos[i][k], &esperada, sizeof esperada), 0)
                    << "frame " << i << " pixel " << k;
            }
    }
}

std::string le_arquivo(const std::string& caminho)
{
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Published, an output replaces the file that was there and leaves nothing else in the
// folder; discarded, it leaves the old file as it was; in a folder that is not there it
// cannot be opened, and nothing is made.
TEST(SaidaTemporaria, SubstituiOuNaoDeixaNada)
{
    char pasta[] = "/tmp/quat-teste-saida-XXXXXX";
    ASSERT_NE(mkdtemp(pasta), nullptr);
    const std::string destino = std::string(pasta) + "/saida.csv";
    std::FILE* velho = std::fopen(destino.c_str(), "w");
    std::fputs("velho", velho);
    std::fclose(velho);

    saida_temporaria s;
    ASSERT_TRUE(abre_saida(destino, &s));
    std::fputs("novo", s.f);
    descarta_saida(&s);
    EXPECT_EQ(le_arquivo(destino), "velho");

    ASSERT_TRUE(abre_saida(destino, &s));
    std::fputs("novo", s.f);
    EXPECT_EQ(le_arquivo(destino), "velho");
    ASSERT_TRUE(fecha_saida(&s));
    ASSERT_TRUE(publica_saida(&s));
    EXPECT_EQ(le_arquivo(destino), "novo");

    errno = 0;
    EXPECT_FALSE(abre_saida(std::string(pasta) + "/nao/saida.csv", &s));
    EXPECT_EQ(errno, ENOENT);

    std::string lista = "ls -A " + std::string(pasta);
    std::FILE* ls = popen(lista.c_str(), "r");
    char nome[256] = "";
    std::string todos;
    while (std::fgets(nome, sizeof nome, ls))
        todos += nome;
    pclose(ls);
    EXPECT_EQ(todos, "saida.csv\n");
    unlink(destino.c_str());
    rmdir(pasta);
}

}  // namespace
