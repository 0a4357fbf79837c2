// Tests of study mode's readout: the player's report of each frame, which the readout
// shows, and the readout's strings, in the editor and in a playback, in Portuguese and in
// English.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "em_lingua.h"
#include "estudo_gravado.h"
#include "app/controle_play.h"
#include "app/estudo/leitura.h"
#include "app/sessao.h"
#include "interp/caminho.h"
#include "interp/orientacao.h"
#include "lingua/utf8.h"
#include "render/medidas.h"

namespace {

bool iguais(ponto a, ponto b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool iguais(quat a, quat b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the readout shows of a frame is what made it: the weight the player reports
// turns the key orientations into the frame's very orientation, by the case's own
// interpolation, and the path parameter gives its position, bit for bit; a weight worked
// out again apart from the player (H for G) does not. The final frame of cases 1 and 2
// comes last, at weight 1 and the end of the run.
TEST_F(Estudo, OQueOPlayerRelataFazOQuadro)
{
    struct {
        const char* o_que;
        std::initializer_list<int> teclas;
        int caso, n;
    } casos[] = {
        {"caso 3", {KEY_D, KEY_D, 0, KEY_RIGHT, KEY_W, KEY_W, 0, KEY_UP, KEY_A, KEY_X, 0}, CASO_3, 101},
        {"caso 1", {0, KEY_D, 0, KEY_D, KEY_RIGHT, 0}, CASO_1, 102},
        {"caso 2", {0, KEY_D, KEY_UP, 0, KEY_D, 0}, CASO_2, 102},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.o_que);
        reinicia_editor(&e);
        grava(c.teclas);
        EXPECT_EQ(g.caso, c.caso);
        ASSERT_EQ(g.n, c.n);
        EXPECT_EQ(g.n_laco, 101);
        const quat* q = r.ori_chave;
        for (int i = 0; i < g.n_laco; i++) {
            const quadro_gravado& f = g.q[i];
            quat ori = c.caso == CASO_3   ? interp::calc_orientacao(f.peso)
                       : c.caso == CASO_1 ? interp::slerp(q[1], q[2], f.peso)
                                          : interp::slerp(q[0], q[1], f.peso);
            EXPECT_TRUE(iguais(ori, f.ori)) << i;
            EXPECT_TRUE(iguais(interp::calc_ponto(f.s), f.pos)) << i;
            EXPECT_EQ(f.barra, i);
        }
        const quadro_gravado& ultimo = g.q[g.n - 1];
        if (c.caso != CASO_3) {
            EXPECT_EQ(ultimo.tipo, QUADRO_FINAL);
            EXPECT_EQ(ultimo.peso, 1.0f);
            EXPECT_EQ(play.u[g.n - 1], 1.0f);
        }
        // The run's fraction: 0 at the first frame, the last loop frame's t of
        // 0.99999934 short of 1 in case 3.
        EXPECT_EQ(play.u[0], 0.0f);
        EXPECT_NEAR(play.u[g.n - 1], 1.0f, 1e-6);
        // The common method starts at the first key orientation.
        EXPECT_TRUE(iguais(play.metodo[interp::METODO_SLERP][0], e.ori_chave[0]));
    }
}

std::string texto_de(void (*f)(char*, int, quat), quat q)
{
    char s[TAM_LINHA];
    f(s, sizeof s, q);
    return s;
}

// Poses and the readout they give: positions with two decimals, quaternions with four,
// the turn in degrees about its unit axis, q and -q as the two ways round, no sign on a
// value that prints as zero.
TEST(Leitura, TabelaDePoses)
{
    const float c = (float)std::cos(M_PI / 8), s = (float)std::sin(M_PI / 8);
    struct {
        quat q;
        const char* quaternio;
        const char* giro;
    } casos[] = {
        {{1, 0, 0, 0}, "(1.0000, 0.0000, 0.0000, 0.0000)", "0.0° (nenhum giro)"},
        {{c, 0, 0, s}, "(0.9239, 0.0000, 0.0000, 0.3827)", "45.0° em torno de (0.000, 0.000, 1.000)"},
        {{-c, 0, 0, -s}, "(-0.9239, 0.0000, 0.0000, -0.3827)", "315.0° em torno de (0.000, 0.000, -1.000)"},
        {{0, 0, 1, 0}, "(0.0000, 0.0000, 1.0000, 0.0000)", "180.0° em torno de (0.000, 1.000, 0.000)"},
        {{0.5f, 0.5f, -0.5f, 0.5f},
         "(0.5000, 0.5000, -0.5000, 0.5000)",
         "120.0° em torno de (0.577, -0.577, 0.577)"},
        {{1, -0.00001f, 0, -2e-8f}, "(1.0000, 0.0000, 0.0000, 0.0000)", "0.0° em torno de (-1.000, 0.000, -0.002)"},
        // 24 steps about one axis in the editor, and the end of a playback there: one
        // convention, 0 to 360 degrees, with or without rounding left in the vector part.
        {{-1, 0, 0, 0}, "(-1.0000, 0.0000, 0.0000, 0.0000)", "360.0° (uma volta inteira)"},
        {{-1, 0, 0, 2e-7f}, "(-1.0000, 0.0000, 0.0000, 0.0000)", "360.0° (uma volta inteira)"},
        {{-1, 0, 0, 3e-6f}, "(-1.0000, 0.0000, 0.0000, 0.0000)", "360.0° em torno de (0.000, 0.000, 1.000)"},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(texto_de(texto_quat, k.q), k.quaternio);
        EXPECT_EQ(texto_de(texto_giro, k.q), k.giro);
    }
    char p[TAM_LINHA];
    texto_posicao(p, sizeof p, {-4.8f, 0.6f * 3, -0.001f});
    EXPECT_STREQ(p, "(-4.80, 1.80, 0.00)");
}

// A number of the readout that prints as zero with a minus sign: "-0", then only zeros,
// then no more digits.
bool zero_com_sinal(const char* s)
{
    for (const char* p = std::strstr(s, "-0."); p; p = std::strstr(p + 1, "-0.")) {
        const char* d = p + 3;
        while (*d == '0')
            d++;
        if (d > p + 3 && !(*d >= '1' && *d <= '9'))
            return true;
    }
    return false;
}

// A zero reads without a sign in every place of a position, a quaternion and a turn's
// axis: -0, the least negative float, and the negatives nearest the half of the last
// decimal that still round to zero read 0.00, 0.0000 and 0.000, while the next float
// past that half keeps its sign.
TEST(Leitura, ZeroSemSinal)
{
    struct {
        float v;
        const char *posicao, *quaternio;
    } valores[] = {
        {-0.0f, "0.00", "0.0000"},
        {-1e-45f, "0.00", "0.0000"},
        {-1e-6f, "0.00", "0.0000"},
        {-0.00005f, "0.00", "0.0000"},  // as a float 4.99999987e-5, under the half
        {-std::nextafter(0.00005f, 1.0f), "0.00", "-0.0001"},
        {-0.005f, "0.00", "-0.0050"},  // 4.99999989e-3
        {-std::nextafter(0.005f, 1.0f), "-0.01", "-0.0050"},
    };
    char s[TAM_LINHA];
    for (const auto& k : valores) {
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << k.v << " at " << i);
            float c[3] = {0, 0, 0};
            c[i] = k.v;
            texto_posicao(s, sizeof s, {c[0], c[1], c[2]});
            std::string esperado = "(";
            for (int j = 0; j < 3; j++)
                esperado += std::string(j ? ", " : "") + (j == i ? k.posicao : "0.00");
            EXPECT_EQ(s, esperado + ")");
        }
        for (int i = 0; i < 4; i++) {
            SCOPED_TRACE(testing::Message() << k.v << " at " << i);
            float c[4] = {0, 0, 0, 0};
            c[i] = k.v;
            texto_quat(s, sizeof s, {c[0], c[1], c[2], c[3]});
            std::string esperado = "(";
            for (int j = 0; j < 4; j++)
                esperado += std::string(j ? ", " : "") + (j == i ? k.quaternio : "0.0000");
            EXPECT_EQ(s, esperado + ")");
        }
    }
    // The axis of a quarter turn about z, with -0 and a rounding's worth of negative in
    // its other places.
    const float c = (float)std::cos(M_PI / 4), n = (float)std::sin(M_PI / 4);
    for (quat q : {quat{c, -0.0f, -0.0f, n}, quat{c, -1e-7f, -0.0004f * n, n}}) {
        texto_giro(s, sizeof s, q);
        EXPECT_STREQ(s, "90.0° em torno de (0.000, 0.000, 1.000)");
    }
}

// No line of study mode's readout shows a signed zero, in the editor or in any frame of
// a playback with any common method, for key poses whose path leaves signed zeros
// behind: the angle on the path of case 1's first frame at -0, and a case 2 run from
// -1.047 rad whose 20th step lands 7e-9 below 0.
TEST_F(Estudo, LeituraSemZeroComSinal)
{
    const std::vector<int> sequencias[] = {
        {KEY_D, 0, KEY_W, 0, KEY_D, 0},
        {KEY_LEFT, KEY_RIGHT, KEY_A, KEY_LEFT, KEY_LEFT, KEY_RIGHT, KEY_X, 0, KEY_S, KEY_X, KEY_DOWN, KEY_D, KEY_D,
         0, KEY_C, KEY_A, KEY_A, KEY_C, 0},
        {KEY_D, KEY_D, 0, KEY_RIGHT, KEY_W, KEY_W, 0, KEY_UP, KEY_A, KEY_X, 0},
    };
    for (const auto& ks : sequencias) {
        reinicia_editor(&e);
        for (size_t k = 0; k < ks.size(); k++) {
            const leitura l = leitura_editor(&e);
            for (const linha_leitura& x : l.l)
                EXPECT_FALSE(zero_com_sinal(x.texto)) << x.texto;
            passo_editor(&e, ks[k] == 0 ? KEY_ENTER : ks[k], bmp);
        }
        ASSERT_EQ(e.n_chaves, N_CHAVES);
        prepara_reproducao(&r, &e);
        ::grava(&r, &g);
        prepara_play_estudo(&g, r.ori_chave, &play);
        for (int i = 0; i < g.n; i++)
            for (int m = interp::METODO_NENHUM; m < interp::NUMERO_DE_METODOS; m++) {
                const leitura l = leitura_play(&play, i, (interp::metodo_comparacao)m, 0, FASE_PAUSADA);
                for (const linha_leitura& x : l.l)
                    EXPECT_FALSE(zero_com_sinal(x.texto)) << "frame " << i << ": " << x.texto;
            }
    }
}

// The editor's readout after two keys moved and one capture; a playback frame's
// heading, method and parameter; the common method's line when it is shown.
TEST_F(Estudo, LeituraDoEditorEDaReproducao)
{
    passo_editor(&e, KEY_D, bmp);
    passo_editor(&e, KEY_RIGHT, bmp);
    passo_editor(&e, KEY_ENTER, bmp);
    passo_editor(&e, KEY_W, bmp);
    leitura l = leitura_editor(&e);
    const char* esperado[] = {
        "Editor: pose atual",
        "  posição (x, y, z) = (0.00, 0.60, 0.60)",
        "  quatérnio (w, x, y, z) = (0.9914, 0.0000, 0.0000, 0.1305)",
        "  = giro de 15.0° em torno de (0.000, 0.000, 1.000)",
        "chave 1  (0.00, 0.60, 0.00)  q (0.9914, 0.0000, 0.0000, 0.1305)",
        "chave 2  (Enter grava a pose atual)",
        "chave 3                                 I: pose  N: nota  H: ajuda (F4)",
    };
    for (int k = 0; k < LINHAS_LEITURA; k++)
        EXPECT_EQ(std::string(l.l[k].texto), esperado[k]) << k;
    EXPECT_EQ(l.l[0].tipo, LINHA_TITULO);
    EXPECT_EQ(l.l[4].tipo, LINHA_TEXTO);
    EXPECT_EQ(l.l[5].tipo, LINHA_NOTA);

    reinicia_editor(&e);
    grava_caso_3();
    l = leitura_play(&play, 50, interp::METODO_NENHUM, 0, FASE_PAUSADA);
    EXPECT_STREQ(l.l[0].texto, "Quadro 50 de 0 a 100   t = 0.5000   1x   em pausa");
    EXPECT_STREQ(l.l[1].texto, "caso 3: o círculo de quatérnios pelas três orientações-chave");
    char g3[64];
    std::snprintf(g3, sizeof g3, "  ângulo no círculo g(t) = %.4f rad", g.q[50].peso);
    EXPECT_STREQ(l.l[2].texto, g3);
    EXPECT_EQ(l.l[6].tipo, LINHA_NOTA);
    l = leitura_play(&play, 100, interp::METODO_SLERP, 2, FASE_TOCANDO);
    EXPECT_STREQ(l.l[0].texto, "Quadro 100 de 0 a 100   t = 1.0000   4x");
    EXPECT_EQ(l.l[6].tipo, LINHA_COMUM);
    EXPECT_EQ(std::string(l.l[6].texto).rfind("slerp: (", 0), 0u) << l.l[6].texto;
    EXPECT_NE(std::string(l.l[6].texto).find("diferença: "), std::string::npos) << l.l[6].texto;

    // The hint names the keys of the phase: the playback's, then the menu's, where
    // Space does nothing (H for the help is on the screen's top band).
    const std::string tocando = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_TOCANDO).l[6].texto;
    const std::string no_menu = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_MENU).l[6].texto;
    EXPECT_NE(tocando.find("espaço: pausa"), std::string::npos) << tocando;
    for (const char* k : {"R: ", "G: ", "P: ", "Esc"})
        EXPECT_NE(no_menu.find(k), std::string::npos) << no_menu;
    EXPECT_EQ(no_menu.find("espaço"), std::string::npos) << no_menu;

    // Case 1: the slerp weight H(t) on the circle through the key positions; the final
    // frame at the third key pose.
    reinicia_editor(&e);
    grava({0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0});
    ASSERT_FALSE(play.reta);
    l = leitura_play(&play, 0, interp::METODO_NENHUM, -2, FASE_TOCANDO);
    std::string inicio = l.l[0].texto;
    EXPECT_EQ(inicio.rfind("Quadro 0 de 0 a 99   t = ", 0), 0u) << inicio;
    EXPECT_NE(inicio.find(" rad no caminho   1/4x"), std::string::npos) << inicio;
    EXPECT_STREQ(l.l[2].texto, "  peso do slerp H(t) = 0.0000, da 2ª à 3ª orientação");
    l = leitura_play(&play, g.n - 1, interp::METODO_NENHUM, 0, FASE_MENU);
    EXPECT_STREQ(l.l[0].texto, "Quadro final, após o 99: a terceira pose-chave   1x   fim");

    // On a straight path t is the fraction of the segment, no angle: key positions on
    // one line, the first orientation held.
    reinicia_editor(&e);
    grava({0, KEY_D, 0, KEY_D, KEY_RIGHT, 0});
    ASSERT_TRUE(play.reta);
    l = leitura_play(&play, 8, interp::METODO_NENHUM, 0, FASE_TOCANDO);
    EXPECT_STREQ(l.l[0].texto, "Quadro 8 de 0 a 100   t = 0.0800 do segmento   1x");
    // A key at 90 degrees of pitch: the Euler method's line says its angles are not
    // unique there; the other methods' lines do not.
    reinicia_editor(&e);
    grava({0, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, 0, KEY_D, KEY_D, KEY_RIGHT, 0});
    for (int i : {10, 60}) {
        EXPECT_NE(
            std::string(leitura_play(&play, i, interp::METODO_EULER, 0, FASE_TOCANDO).l[6].texto).find("gimbal"),
            std::string::npos);
        EXPECT_EQ(
            std::string(leitura_play(&play, i, interp::METODO_SQUAD, 0, FASE_TOCANDO).l[6].texto).find("gimbal"),
            std::string::npos);
    }
    // Every line fits the 78 characters of the work area.
    for (int i : {0, 50, 101})
        for (int m = interp::METODO_NENHUM; m < interp::NUMERO_DE_METODOS; m++)
            for (fase_play f : {FASE_TOCANDO, FASE_PAUSADA, FASE_MENU}) {
                l = leitura_play(&play, i, (interp::metodo_comparacao)m, -2, f);
                for (const linha_leitura& k : l.l)
                    EXPECT_LE(text_length(font, k.texto), AREA_L - 12) << k.texto;
            }
}

// Why a save failed is shown whole at the menu: a long path shortened in its middle to
// its start and its file name, the message broken at its spaces onto the lines above
// the last; the frame's heading and values above it stay. A short one takes the last
// line alone, as before.
TEST_F(Estudo, OAvisoDaGravacaoMostraOMotivoInteiro)
{
    grava_caso_3();
    const std::string caminho = "/tmp/" + std::string(120, 'a') + "/l.txt";
    const std::string motivo =
        "não foi possível escrever o arquivo novo (não há espaço no disco); o arquivo ficou como estava";
    const std::string curto = encurta_palavras(caminho + ": " + motivo, PALAVRA_MAXIMA_AVISO);
    EXPECT_EQ(curto, "/tmp/aaaaaaa..." + std::string(18, 'a') + "/l.txt: " + motivo);
    EXPECT_EQ(encurta_palavras("a b  c", 2), "a b  c");
    EXPECT_EQ(encurta_palavras("àéíóúàéíóú x", 7), "à...íóú x");

    const leitura sem = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_MENU);
    std::snprintf(play.aviso, sizeof play.aviso, "não gravei: %s", curto.c_str());
    const leitura com = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_MENU);
    std::string junto;
    int primeira = LINHAS_LEITURA;
    for (int k = LINHAS_LEITURA - 1; k >= 0 && com.l[k].tipo == LINHA_NOTA; k--)
        primeira = k;
    ASSERT_GE(primeira, LINHAS_LEITURA - LINHAS_AVISO);
    ASSERT_LT(primeira, LINHAS_LEITURA - 1);
    for (int k = 0; k < primeira; k++)
        EXPECT_STREQ(com.l[k].texto, sem.l[k].texto) << k;
    for (int k = primeira; k < LINHAS_LEITURA; k++) {
        EXPECT_LE(caracteres_utf8(com.l[k].texto), COLUNAS_LEITURA) << com.l[k].texto;
        junto += (junto.empty() ? "" : " ") + std::string(com.l[k].texto);
    }
    EXPECT_EQ(junto, play.aviso);

    std::snprintf(play.aviso, sizeof play.aviso, "%s", "conjunto 2 gravado em /tmp/l.txt");
    const leitura gravado = leitura_play(&play, 100, interp::METODO_NENHUM, 0, FASE_MENU);
    EXPECT_STREQ(gravado.l[6].texto, play.aviso);
    for (int k = 0; k < LINHAS_LEITURA - 1; k++)
        EXPECT_STREQ(gravado.l[k].texto, sem.l[k].texto) << k;
}

// In English every line of the readout is whole within the panel's 77 columns, which
// corta_texto leaves as it is, and English, without a Portuguese word or accented
// letter: the editor before each capture, with the pose moved and turned; frames of
// cases 1 (on the circle and on the straight path), 2 and 3 and the final frame, with
// each common method or none, in each phase, at the slowest speed, whose name is the
// longest, and with a saved set's name after the heading; the Euler line with its
// gimbal note at a key of 90 degrees of pitch.
TEST_F(Estudo, LeituraEmInglesCabe)
{
    EmLingua en("en");
    const char* const portugues[] = {"Quadro", "chave", "atual", "caso",   "peso",   "giro",   "grava",
                                     "pausa",  "fim",   "ajuda", "rastro", "repete", "diferen"};
    auto confere = [&](const leitura& l, const std::string& onde) {
        for (const linha_leitura& k : l.l) {
            const std::string s = k.texto;
            char cortada[TAM_LINHA];
            corta_texto(cortada, sizeof cortada, k.texto, COLUNAS_LEITURA);
            EXPECT_EQ(std::string(cortada), s) << onde;
            for (const char* p : portugues)
                EXPECT_EQ(s.find(p), std::string::npos) << onde << ": " << s;
            std::string sem_grau = s;
            for (size_t g = sem_grau.find("°"); g != std::string::npos; g = sem_grau.find("°"))
                sem_grau.erase(g, std::strlen("°"));
            for (unsigned char c : sem_grau)
                EXPECT_LT(c, 0x80) << onde << ": " << s;
        }
    };

    passo_editor(&e, KEY_A, bmp);
    passo_editor(&e, KEY_X, bmp);
    passo_editor(&e, KEY_LEFT, bmp);
    passo_editor(&e, KEY_UP, bmp);
    for (int chaves = 0; chaves < 3; chaves++) {
        if (chaves > 0)
            passo_editor(&e, KEY_ENTER, bmp);
        leitura l = leitura_editor(&e);
        confere(l, "editor, " + std::to_string(chaves) + " keys");
        for (int k = 4; k < LINHAS_LEITURA; k++)
            EXPECT_EQ(std::string(l.l[k].texto).rfind("key " + std::to_string(k - 3), 0), 0u) << l.l[k].texto;
    }

    const struct {
        std::vector<int> teclas;  // empty: case 3's poses
        int caso;
        bool reta;
    } plays[] = {
        {{}, CASO_3, false},
        {{0, KEY_D, KEY_W, 0, KEY_D, KEY_X, KEY_RIGHT, 0}, CASO_1, false},
        {{0, KEY_D, 0, KEY_D, KEY_RIGHT, 0}, CASO_1, true},
        {{KEY_RIGHT, 0, KEY_LEFT, KEY_D, KEY_W, 0, KEY_D, KEY_X, 0}, CASO_2, false},
    };
    for (const auto& c : plays) {
        reinicia_editor(&e);
        if (c.teclas.empty())
            grava_caso_3();
        else
            grava(c.teclas);
        ASSERT_EQ(g.caso, c.caso);
        ASSERT_EQ(play.reta, c.reta);
        for (bool com_conjunto : {false, true}) {
            std::snprintf(play.conjunto, sizeof play.conjunto, "%s",
                          com_conjunto ? "12/12: set 12, 2026-12-31 15:47" : "");
            for (int i : {0, g.n_laco / 2, g.n - 1})
                for (int m = interp::METODO_NENHUM; m < interp::NUMERO_DE_METODOS; m++)
                    for (fase_play f : {FASE_TOCANDO, FASE_PAUSADA, FASE_MENU}) {
                        leitura l = leitura_play(&play, i, (interp::metodo_comparacao)m, NIVEL_MINIMO, f);
                        const std::string onde = "case " + std::to_string(c.caso) + ", frame " + std::to_string(i);
                        confere(l, onde);
                        const std::string titulo = l.l[0].texto;
                        EXPECT_TRUE(titulo.rfind("Frame ", 0) == 0 || titulo.rfind("Final frame", 0) == 0)
                            << titulo;
                    }
        }
    }

    reinicia_editor(&e);
    grava({0, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, 0, KEY_D, KEY_D, KEY_RIGHT, 0});
    leitura l = leitura_play(&play, 10, interp::METODO_EULER, NIVEL_MINIMO, FASE_PAUSADA);
    confere(l, "euler at a pitch of 90 degrees");
    const std::string euler = l.l[6].texto;
    EXPECT_EQ(euler.rfind("euler: (", 0), 0u) << euler;
    EXPECT_NE(euler.find("  gimbal"), std::string::npos) << euler;
}

}  // namespace
