// The readout's lines.
#include "app/estudo/leitura.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "app/controle_play.h"
#include "interp/velocidade.h"
#include "lingua/traducao.h"
#include "lingua/utf8.h"
#include "quat/quat_duplo.h"

namespace {

// One value's text: a quaternion with four decimals takes 38 bytes.
constexpr int TAM_VALOR = 48;

// A value that prints as zero prints without a sign: -0.0000 would make a learner look
// for a turn that is not there.
double sem_sinal_no_zero(double v, double meia_casa)
{
    return std::fabs(v) < meia_casa ? 0.0 : v;
}

__attribute__((format(printf, 4, 5))) void linha(leitura* r, int i, tipo_linha tipo, const char* formato, ...)
{
    r->l[i].tipo = tipo;
    std::va_list v;
    va_start(v, formato);
    std::vsnprintf(r->l[i].texto, TAM_LINHA, formato, v);
    va_end(v);
}

// A value's line, indented under the heading by two spaces, which the texts leave out.
__attribute__((format(printf, 3, 4))) void linha_de_valor(leitura* r, int i, const char* formato, ...)
{
    r->l[i].tipo = LINHA_TEXTO;
    std::snprintf(r->l[i].texto, TAM_LINHA, "  ");
    std::va_list v;
    va_start(v, formato);
    std::vsnprintf(r->l[i].texto + 2, TAM_LINHA - 2, formato, v);
    va_end(v);
}

const char* const METODO[] = {
    "",
    N_("caso 1: as duas primeiras orientações iguais; parada, depois slerp"),
    N_("caso 2: as duas últimas orientações iguais; slerp, depois parada"),
    N_("caso 3: o círculo de quatérnios pelas três orientações-chave"),
};

const char* const VELOCIDADE[] = {"1/4x", "1/2x", "1x", "2x", "4x"};

// Where the help is, and study mode's page in it.
const char* const AJUDA_NO_EDITOR = N_("I: pose  N: nota  H: ajuda (F4)");

}  // namespace

int quebra_texto(const char* s, int colunas, linha_leitura* linhas, int maximo)
{
    int n = 0;
    while (*s == ' ')
        s++;
    while (*s && n < maximo) {
        // fim: the end of the longest start of s that ends at a word's end and fits.
        const char* fim = nullptr;
        int c = 0;
        for (const char* p = s; c <= colunas && p - s < TAM_LINHA; p = fim_do_caractere(p), c++) {
            if (*p == '\0' || *p == ' ')
                fim = p;
            if (*p == '\0')
                break;
        }
        if (fim && n < maximo - 1) {
            std::snprintf(linhas[n++].texto, TAM_LINHA, "%.*s", (int)(fim - s), s);
            s = fim;
        } else {
            corta_texto(linhas[n++].texto, TAM_LINHA, s, colunas);
            s = std::strchr(s, ' ');
            if (!s)
                break;
        }
        while (*s == ' ')
            s++;
    }
    return n;
}

std::string encurta_palavras(const std::string& s, int colunas)
{
    std::string r;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t fim = std::min(s.find(' ', i), s.size());
        const std::string palavra = s.substr(i, fim - i);
        const int n = caracteres_utf8(palavra.c_str());
        if (n <= colunas) {
            r += palavra;
        } else {
            // A third before the "...", the rest after it: a path's end names its file.
            const int antes = (colunas - 3) / 3, depois = colunas - 3 - antes;
            const char* p = palavra.c_str();
            const char* meio = p;
            for (int k = 0; k < antes; k++)
                meio = fim_do_caractere(meio);
            const char* final = p;
            for (int k = 0; k < n - depois; k++)
                final = fim_do_caractere(final);
            r.append(p, meio);
            r += "...";
            r += final;
        }
        if (fim < s.size())
            r += ' ';
        i = fim + 1;
    }
    return r;
}

void corta_texto(char* d, int tam, const char* s, int colunas)
{
    // bytes: the start of s that fits whole so far; corte: the longest start that
    // leaves room for the "..." that ends a text cut (the font has no ellipsis).
    const int total = (int)std::strlen(s);
    int bytes = 0, n = 0, corte = 0;
    while (bytes < total) {
        const int k = (int)(fim_do_caractere(s + bytes) - (s + bytes));
        if (n + 1 <= colunas - 3 && bytes + k + 3 < tam)
            corte = bytes + k;
        if (n + 1 > colunas || bytes + k >= tam)
            break;
        bytes += k;
        n++;
    }
    if (bytes >= total)
        std::snprintf(d, tam, "%s", s);
    else
        std::snprintf(d, tam, "%.*s...", corte, s);
}

void corta_em_palavra(char* d, int tam, const char* s, int colunas)
{
    char cortado[TAM_LINHA];
    corta_texto(cortado, sizeof cortado, s, colunas);
    const size_t n = std::strlen(cortado);
    if (n < 3 || std::strcmp(cortado + n - 3, "...") != 0 || std::strlen(s) <= n - 3 || s[n - 3] == ' ') {
        std::snprintf(d, tam, "%s", cortado);
        return;
    }
    // Cut inside a word: back to the end of the word before it, or to nothing.
    size_t fim = n - 3;
    while (fim > 0 && s[fim] != ' ')
        fim--;
    while (fim > 0 && s[fim - 1] == ' ')
        fim--;
    std::snprintf(d, tam, "%.*s...", (int)fim, s);
}

void texto_posicao(char* s, int tam, ponto v)
{
    std::snprintf(s, tam, "(%.2f, %.2f, %.2f)", sem_sinal_no_zero(v.x, 0.005), sem_sinal_no_zero(v.y, 0.005),
                  sem_sinal_no_zero(v.z, 0.005));
}

void texto_quat(char* s, int tam, quat q)
{
    std::snprintf(s, tam, "(%.4f, %.4f, %.4f, %.4f)", sem_sinal_no_zero(q.w, 0.00005),
                  sem_sinal_no_zero(q.x, 0.00005), sem_sinal_no_zero(q.y, 0.00005),
                  sem_sinal_no_zero(q.z, 0.00005));
}

double graus_do_giro(quat q)
{
    double v = modulo_vetorial(em_duplo(q));
    return 2 * std::atan2(v, (double)q.w) * 180 / M_PI;
}

void texto_giro(char* s, int tam, quat q)
{
    double v = modulo_vetorial(em_duplo(q));
    // An axis shown to three decimals needs a vector part well above rounding. Without
    // one the angle is still 0 or 360 by the sign of w: 24 steps of 15 degrees about one
    // axis give (-1, 0, 0, 0) in the editor, and a playback that ends there reads 360.
    if (!(v > 1e-6)) {
        std::snprintf(s, tam, "%s", q.w < 0 ? tr("360.0° (uma volta inteira)") : tr("0.0° (nenhum giro)"));
        return;
    }
    std::snprintf(s, tam, tr("%.1f° em torno de (%.3f, %.3f, %.3f)"), graus_do_giro(q),
                  sem_sinal_no_zero(q.x / v, 0.0005), sem_sinal_no_zero(q.y / v, 0.0005),
                  sem_sinal_no_zero(q.z / v, 0.0005));
}

leitura leitura_editor(const estado_editor* e)
{
    leitura r;
    char a[TAM_VALOR], b[TAM_VALOR];
    linha(&r, 0, LINHA_TITULO, "%s", tr("Editor: pose atual"));
    texto_posicao(a, sizeof a, e->pos_atual);
    linha_de_valor(&r, 1, tr("posição (x, y, z) = %s"), a);
    texto_quat(a, sizeof a, e->ori_atual);
    linha_de_valor(&r, 2, tr("quatérnio (w, x, y, z) = %s"), a);
    texto_giro(a, sizeof a, e->ori_atual);
    linha_de_valor(&r, 3, tr("= giro de %s"), a);
    for (int k = 0; k < N_CHAVES; k++) {
        if (k < e->n_chaves) {
            texto_posicao(a, sizeof a, e->pos_chave[k]);
            texto_quat(b, sizeof b, e->ori_chave[k]);
            linha(&r, 4 + k, LINHA_TEXTO, tr("chave %d  %s  q %s"), k + 1, a, b);
        } else if (k == e->n_chaves) {
            linha(&r, 4 + k, LINHA_NOTA, tr("chave %d  (Enter grava a pose atual)"), k + 1);
        } else {
            linha(&r, 4 + k, LINHA_NOTA, tr("chave %d"), k + 1);
        }
    }
    // The last line is a hint in every state of the editor, which ends at the third
    // capture: the help's keys follow it from column 40, past the longest hint (35
    // characters, and no translation of it is longer).
    char* ultima = r.l[LINHAS_LEITURA - 1].texto;
    const size_t n = std::strlen(ultima);
    const int c = caracteres_utf8(ultima);
    std::snprintf(ultima + n, TAM_LINHA - n, "%*s%s", c < 40 ? 40 - c : 1, "", tr(AJUDA_NO_EDITOR));
    return r;
}

void poe_linhas_do_giro(leitura* r, const giro_em_curso& g)
{
    char a[TAM_VALOR];
    const quat q = em_simples(g.giro);
    texto_quat(a, sizeof a, q);
    linha(r, 4, LINHA_ARRASTO, tr("arrasto: giro do arco (w, x, y, z) = %s"), a);
    texto_giro(a, sizeof a, q);
    linha_de_valor(r, 5, tr("= giro de %s"), a);
    r->l[5].tipo = LINHA_ARRASTO;
    linha_de_valor(r, 6, tr("o dobro do arco de %.1f° na bola"), angulo_do_arco(g.p0, g.p1) * 180 / M_PI);
    r->l[6].tipo = LINHA_ARRASTO;
}

leitura leitura_play(const play_estudo* play, int i, interp::metodo_comparacao metodo, int nivel, fase_play fase)
{
    leitura r;
    const quadro_gravado& q = play->g->q[i];
    const int caso = play->g->caso;
    const int ultimo = play->g->n_laco - 1;
    char a[TAM_VALOR];
    const char* vel = VELOCIDADE[nivel - NIVEL_MINIMO];
    // On a circle the run's angle starts at -0 when the first key position lies at its
    // angle 0 from below, and its steps can land a rounding below 0 (-7e-9 at frame 20
    // of a run from -1.047 rad).
    const double t = sem_sinal_no_zero(q.t, 0.00005);
    r.l[0].tipo = LINHA_TITULO;
    char* titulo = r.l[0].texto;
    if (q.tipo == QUADRO_FINAL)
        std::snprintf(titulo, TAM_LINHA, tr("Quadro final, após o %d: a terceira pose-chave   %s"), ultimo, vel);
    else if (caso == CASO_3)
        std::snprintf(titulo, TAM_LINHA, tr("Quadro %d de 0 a %d   t = %.4f   %s"), q.barra, ultimo, t, vel);
    else if (play->reta)
        // In cases 1 and 2 t runs along the path itself: on the straight path the
        // fraction of the segment from the first key position, or an angle on the circle.
        std::snprintf(titulo, TAM_LINHA, tr("Quadro %d de 0 a %d   t = %.4f do segmento   %s"), q.barra, ultimo, t,
                      vel);
    else
        std::snprintf(titulo, TAM_LINHA, tr("Quadro %d de 0 a %d   t = %.4f rad no caminho   %s"), q.barra, ultimo,
                      t, vel);
    const char* estado = fase == FASE_PAUSADA ? tr("em pausa") : fase == FASE_MENU ? tr("fim") : nullptr;
    if (estado) {
        const size_t n = std::strlen(titulo);
        std::snprintf(titulo + n, TAM_LINHA - n, "   %s", estado);
    }
    if (play->conjunto[0]) {
        // The set after the heading, as many of its words as the line holds (the note
        // panel, N, has the whole name): the heading's length taken in bytes, one more
        // than its characters for an accented letter.
        size_t n = std::strlen(titulo);
        int colunas = COLUNAS_LEITURA - (int)n - 3;
        if (colunas > 8 && n + 4 < sizeof r.l[0].texto) {
            std::strcat(titulo, "   ");
            corta_em_palavra(titulo + n + 3, TAM_LINHA - (int)n - 3, play->conjunto, colunas);
        }
    }
    linha(&r, 1, LINHA_TEXTO, "%s", tr(METODO[caso]));
    if (caso == CASO_3)
        linha_de_valor(&r, 2, tr("ângulo no círculo g(t) = %.4f rad"), q.peso);
    else if (q.tipo == QUADRO_FINAL)
        linha_de_valor(&r, 2, "%s", tr("peso do slerp 1: a terceira orientação-chave"));
    else if (caso == CASO_1)
        linha_de_valor(&r, 2, tr("peso do slerp H(t) = %.4f, da 2ª à 3ª orientação"), q.peso);
    else
        linha_de_valor(&r, 2, tr("peso do slerp G(t) = %.4f, da 1ª à 2ª orientação"), q.peso);
    texto_posicao(a, sizeof a, q.pos);
    linha_de_valor(&r, 3, tr("posição (x, y, z) = %s"), a);
    texto_quat(a, sizeof a, q.ori);
    linha_de_valor(&r, 4, tr("quatérnio (w, x, y, z) = %s"), a);
    texto_giro(a, sizeof a, q.ori);
    linha_de_valor(&r, 5, tr("= giro de %s"), a);
    if (fase == FASE_MENU && play->aviso[0]) {
        // The message at the readout's foot, on the lines above its last when it needs
        // them, so that why a save failed is shown whole.
        linha_leitura aviso[LINHAS_AVISO];
        const int n = quebra_texto(play->aviso, COLUNAS_LEITURA, aviso, LINHAS_AVISO);
        for (int k = 0; k < n; k++) {
            r.l[LINHAS_LEITURA - n + k] = aviso[k];
            r.l[LINHAS_LEITURA - n + k].tipo = LINHA_NOTA;
        }
    } else if (metodo != interp::METODO_NENHUM) {
        const quat m = play->metodo[metodo][i];
        texto_quat(a, sizeof a, m);
        const char* nome = interp::nome_do_metodo(metodo);
        // Euler angles at a pitch of 90 degrees say nothing of yaw and roll apart.
        if (metodo == interp::METODO_EULER && play->gimbal[i])
            linha(&r, 6, LINHA_COMUM, tr("%s: %s  %.1f°  diferença: %.1f°  gimbal"), nome, a, graus_do_giro(m),
                  interp::graus_entre(q.ori, m));
        else
            linha(&r, 6, LINHA_COMUM, tr("%s: %s  %.1f°  diferença: %.1f°"), nome, a, graus_do_giro(m),
                  interp::graus_entre(q.ori, m));
    } else if (fase == FASE_MENU) {
        // Every key of the screen: those that the help's page tells at length by their
        // letter alone.
        linha(&r, 6, LINHA_NOTA, "%s",
              tr("R: repete  G: gráfico  V: quatérnios  P: grava  E T C S Z N H  Esc: poses"));
    } else if (fase == FASE_PAUSADA) {
        linha(&r, 6, LINHA_NOTA, "%s",
              tr("espaço: segue  setas: passo  G: gráfico  V: quatérnios  +/- R T C S Z N H"));
    } else {
        linha(&r, 6, LINHA_NOTA, "%s",
              tr("espaço: pausa  +/-: ritmo  R: do 0  T: rastro  C: método  S Z N  H: ajuda"));
    }
    return r;
}

void poe_aviso(leitura* l, int k, const char* a)
{
    if (!a)
        return;
    l->l[k].tipo = LINHA_AVISO;
    corta_texto(l->l[k].texto, TAM_LINHA, a, COLUNAS_LEITURA);
}
