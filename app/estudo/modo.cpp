// Study mode's record for the session, its hooks each handed the state they change.
#include "app/estudo/modo.h"

#include <cstdio>
#include <string>

#include "app/conjuntos.h"
#include "app/estudo/ajuda_estudo.h"
#include "app/estudo/arrasto.h"
#include "app/estudo/avisos.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/grafico.h"
#include "app/estudo/leitura.h"
#include "app/estudo/marcas_surpresas.h"
#include "app/estudo/paineis.h"
#include "app/estudo/pede_linha.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/teclas.h"
#include "app/estudo/ver_tudo.h"
#include "app/estudo/vista_quat.h"
#include "app/bitmaps_programa.h"
#include "aula/arquivo_poses.h"
#include "aula/formato_poses.h"
#include "aula/pose_digitada.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

// The state that s's mode, study mode's record, is bound to.
estado_estudo* de(const sessao* s)
{
    return static_cast<estado_estudo*>(s->m->estado);
}

// The note panel when it shows, else null.
const painel_nota* nota_na_tela(const estado_estudo* e)
{
    return painel_visivel(e->nota, e->mostra_nota) ? &e->nota : nullptr;
}

// While the pointer turns the letter, the ball, its arc and the turn over the editor.
void compoe_editor(const sessao* s, BITMAP* quadro)
{
    const arrasto_estudo& a = de(s)->arrasto;
    char aviso[TAM_LINHA];
    compoe_editor_estudo(quadro, s->fundo, &s->editor, a.tipo == ARRASTO_GIRO ? &a.giro : nullptr,
                         aviso_do_editor(&s->editor, aviso, sizeof aviso) ? aviso : nullptr, nota_na_tela(de(s)));
}

bool ponteiro_editor(sessao* s, evento_ponteiro ev)
{
    const bool shift = s->p->abaixada(KEY_LSHIFT) || s->p->abaixada(KEY_RSHIFT);
    return ponteiro_no_editor(&de(s)->arrasto, &s->editor, ev, shift, s->fundo);
}

// Over the plot or the quaternion view the pointer does nothing: a key closes them.
int ponteiro_play(sessao* s, evento_ponteiro ev, fase_play fase)
{
    estado_estudo* e = de(s);
    if (e->grafico || e->vista_q) {
        e->arrasto.botoes = ev.botoes;
        e->arrasto.tipo = ARRASTO_NENHUM;
        return -1;
    }
    return ponteiro_na_barra(&e->arrasto, ev, fase, s->play.n, s->play.n_laco);
}

// The plot with the surprises' marks over it.
void desenha_grafico_e_marcas(BITMAP* quadro, const estado_estudo* e, int cursor)
{
    desenha_grafico(quadro, &e->play, {e->vista.metodo, cursor, e->escala});
    desenha_marcas_surpresas(quadro, &e->play, &e->avisos.surpresas);
}

// Paused with the plot up, the plot with its cursor at frame i over the frame, whose
// readout and bar still show below it.
void compoe_play(const sessao* s, BITMAP* quadro, int i, fase_play fase)
{
    estado_estudo* e = de(s);
    e->quadro_na_tela = i;
    char aviso[TAM_LINHA];
    const char* a = aviso_do_quadro(&e->avisos, i, e->zoom.ligado, aviso, sizeof aviso) ? aviso : nullptr;
    vista_estudo v = e->vista;
    v.nota = nota_na_tela(e);
    if (e->paineis > 1) {
        compoe_paineis_estudo(quadro, s->fundo, &e->play, s->editor.pos_chave, i, v, e->paineis, s->nivel, fase, a);
    } else if (e->zoom.ligado) {
        // The framing for what is drawn of the path: the trail, the letters, the axis.
        enquadramento_atual = e->zoom.e;
        compoe_play_estudo(quadro, e->zoom.fundo, &e->rastro, &e->play, i, v, s->nivel, fase, a);
        enquadramento_atual.ativo = false;
        desenha_rotulo_ver_tudo(quadro, &e->zoom);
    } else {
        compoe_play_estudo(quadro, s->fundo, &e->rastro, &e->play, i, v, s->nivel, fase, a);
    }
    if (e->grafico && fase == FASE_PAUSADA)
        desenha_grafico_e_marcas(quadro, e, i);
}

void compoe_menu(const sessao* s, BITMAP* quadro)
{
    compoe_play(s, quadro, s->play.n - 1, FASE_MENU);
}

// The most characters of a typed pose: seven floats in their shortest form take 90.
constexpr int COMPRIMENTO_POSE = 160;

// A key that study mode uses up, and what the screen then needs.
constexpr resposta_tecla tomada(tela_pedida tela)
{
    return {true, PLAY_NADA, tela};
}

// The whole-path view's framing and background for the play of s.
void enquadra(const sessao* s, estado_estudo* e)
{
    e->zoom.e = enquadra_play(&e->play, s->rp.pos_chave, s->rp.ori_chave);
    faz_fundo_ver_tudo(&e->zoom, s->fundo, s->limpo, s->rp.pos_chave, s->rp.ori_chave);
}

// T, C, Z and S, which both the playback and the menu answer: true when k was one of them.
bool alterna_vista(const sessao* s, estado_estudo* e, int k)
{
    if (k >> 8 == KEY_T) {
        e->vista.rastro = !e->vista.rastro;
    } else if (k >> 8 == KEY_C) {
        e->vista.metodo = interp::metodo_seguinte(e->vista.metodo);
    } else if (k >> 8 == KEY_Z) {
        // The trail is drawn at the framing of the background it lies on.
        e->zoom.ligado = !e->zoom.ligado;
        if (e->zoom.ligado)
            enquadra(s, e);
        esquece_rastro(&e->rastro);
    } else if (k >> 8 == KEY_S) {
        e->paineis = paineis_seguintes(e->paineis);
    } else {
        return false;
    }
    return true;
}

// The quaternion view at the frame on screen, drawn over quadro.
void desenha_vista_q(const estado_estudo* e, BITMAP* quadro)
{
    desenha_vista_quat(quadro, &e->play, e->quadro_na_tela, e->vista.metodo, angulos_do_giro(e->giro),
                       e->vista_q_ajustada);
}

// A key while the view is open: the arrows turn it and Z zooms it to fit or back, and
// it is drawn again over quadro (to be presented); any other key closes it (the frame
// to be composed again).
resposta_tecla tecla_da_vista_q(estado_estudo* e, BITMAP* quadro, int k)
{
    if (k >> 8 == KEY_Z)
        e->vista_q_ajustada = !e->vista_q_ajustada;
    if (k >> 8 == KEY_Z || gira_com_seta(k >> 8, &e->giro)) {
        desenha_vista_q(e, quadro);
        return tomada(TELA_APRESENTA);
    }
    e->vista_q = false;
    e->esc_que_fechou = k >> 8 == KEY_ESC;
    return tomada(TELA_RECOMPOE);
}

// While paused, G puts the plot up and V the quaternion view, and the next key but L,
// which changes the plot's scale, takes the plot down and does nothing else (the arrows
// turn the view, any other key closes it): the paused frame comes back as it was.
resposta_tecla tecla_play(sessao* s, BITMAP* quadro, int k, bool pausado)
{
    estado_estudo* e = de(s);
    if (e->vista_q)
        return tecla_da_vista_q(e, quadro, k);
    if (e->grafico && k >> 8 == KEY_L) {
        e->escala = escala_seguinte(e->escala);
        return tomada(TELA_RECOMPOE);
    }
    if (e->grafico || (pausado && k >> 8 == KEY_G)) {
        e->grafico = !e->grafico;
        return tomada(TELA_RECOMPOE);
    }
    if (pausado && k >> 8 == KEY_V) {
        e->vista_q = true;
        desenha_vista_q(e, quadro);
        return tomada(TELA_APRESENTA);
    }
    if (k >> 8 == KEY_N) {
        e->mostra_nota = alterna_nota(e->nota, e->mostra_nota);
        return tomada(TELA_RECOMPOE);
    }
    const bool redesenha = alterna_vista(s, e, k);
    return {false, comando_da_tecla(k >> 8, k & 0xff), redesenha ? TELA_RECOMPOE : TELA_COMO_ESTA};
}

// The most characters of a set's name typed at P: the note panel's title holds it in
// its two lines with the set's "N/M: ".
constexpr int NOME_MAXIMO = 100;

// The name that P's line starts with: the set's, for a set played from a file, else the
// one a save gives, "conjunto N, date time", N one past the sets of the file saved to.
std::string nome_sugerido(const sessao* s)
{
    if (s->licao && s->conjunto >= 0)
        return conjunto_n(*s->licao, s->conjunto).nome;
    int n = 0;
    if (s->licao && s->licao->do_usuario && s->licao->arquivo == s->destino)
        n = (int)s->licao->conjuntos.size();
    else
        n = (int)le_arquivo_poses(s->destino).conjuntos.size();
    return conjunto_do_editor(&s->editor, n + 1, agora_para_nome()).nome;
}

// The save's line: on the menu and standard output when done, on the menu and
// standard error when not.
void diz_gravacao(estado_estudo* e, bool ok, const std::string& msg)
{
    if (ok) {
        std::printf("%s\n", msg.c_str());
        std::fflush(stdout);
        std::snprintf(e->play.aviso, sizeof e->play.aviso, "%s",
                      encurta_palavras(msg, PALAVRA_MAXIMA_AVISO).c_str());
    } else {
        std::fprintf(stderr, "quat: ");
        std::fprintf(stderr, tr_mensagem("não gravei o conjunto: %s"), msg.c_str());
        std::fprintf(stderr, "\n");
        std::snprintf(e->play.aviso, sizeof e->play.aviso, tr("não gravei: %s"),
                      encurta_palavras(msg, PALAVRA_MAXIMA_AVISO).c_str());
    }
}

// E at the menu: the playback exported beside the pose file; the menu's line says
// where, or why not, as P's does.
void exporta(sessao* s, estado_estudo* e)
{
    bool ok = false;
    const std::string msg = encurta_palavras(e->exporta_play(s, &ok), PALAVRA_MAXIMA_AVISO);
    std::snprintf(e->play.aviso, sizeof e->play.aviso, ok ? "%s" : tr("não exportei: %s"), msg.c_str());
}

// P at the menu: the set's name asked for on a line over the menu's frame (quadro),
// then the three key poses saved under it as a new set, with the note of the set played
// when it had one; the menu's line says where, or why not. Escape saves nothing.
void grava(sessao* s, estado_estudo* e, BITMAP* quadro)
{
    if (s->destino.empty()) {
        diz_gravacao(e, false, s->sem_destino);
        return;
    }
    linha_texto l = abre_linha(nome_sugerido(s), NOME_MAXIMO, "\"");
    const linha_pedida o_que = {tr("Nome do conjunto a gravar:"), tr("Enter: grava   Esc: não grava")};
    const bool aceita = pede_linha(
        s->p, quadro, &l, o_que, [s](BITMAP* q) { compoe_menu(s, q); },
        [](const std::string& t) { return confere_nome_conjunto(t); });
    if (!aceita) {
        // The Escape that closed the line is still down: the menu's hold counts after it.
        e->esc_que_fechou = true;
        return;
    }
    const std::string nota = s->licao && s->conjunto >= 0 ? conjunto_n(*s->licao, s->conjunto).nota : "";
    const int antes = s->licao ? (int)s->licao->conjuntos.size() : 0;
    bool ok = false;
    const std::string msg = grava_conjunto(&s->editor, s->destino, s->licao, &ok, l.texto, nota);
    // A set that joined the file's goes before the ready-made lesson's, which move on one.
    if (s->licao && (int)s->licao->conjuntos.size() > antes) {
        if (s->conjunto >= antes)
            s->conjunto++;
        if (s->ultimo_conjunto >= antes)
            s->ultimo_conjunto++;
    }
    diz_gravacao(e, ok, msg);
}

// At the menu: G shows the plot until any key but L, which changes its scale, and V
// the quaternion view until any key but the arrows and Z; T, C, S and Z redraw the last
// frame, P saves the set, E exports the playback; the line that P or E writes stays
// until the next of these keys but V, which gives the menu back as it was. The plot and
// the view are drawn over the menu's frame, which quadro holds.
resposta_tecla tecla_menu(sessao* s, BITMAP* quadro, int k)
{
    estado_estudo* e = de(s);
    if (e->vista_q)
        return tecla_da_vista_q(e, quadro, k);
    if (k >> 8 == KEY_V && !e->grafico) {
        e->vista_q = true;
        e->quadro_na_tela = s->play.n - 1;
        desenha_vista_q(e, quadro);
        return tomada(TELA_APRESENTA);
    }
    if (k >> 8 == KEY_P && !e->grafico) {
        e->play.aviso[0] = '\0';
        grava(s, e, quadro);
        return tomada(TELA_RECOMPOE);
    }
    if (k >> 8 == KEY_N && !e->grafico) {
        e->mostra_nota = alterna_nota(e->nota, e->mostra_nota);
        return tomada(TELA_RECOMPOE);
    }
    if (k >> 8 == KEY_E && !e->grafico && e->exporta_play) {
        exporta(s, e);
        return tomada(TELA_RECOMPOE);
    }
    if (e->grafico && k >> 8 == KEY_L) {
        e->escala = escala_seguinte(e->escala);
        desenha_grafico_e_marcas(quadro, e, -1);
        return tomada(TELA_APRESENTA);
    }
    e->play.aviso[0] = '\0';
    if (e->grafico) {
        e->grafico = false;
        e->esc_que_fechou = k >> 8 == KEY_ESC;
        return tomada(TELA_RECOMPOE);
    }
    if (k >> 8 == KEY_G) {
        e->grafico = true;
        desenha_grafico_e_marcas(quadro, e, -1);
        return tomada(TELA_APRESENTA);
    }
    if (alterna_vista(s, e, k))
        return tomada(TELA_RECOMPOE);
    return {false, PLAY_NADA, TELA_COMO_ESTA};
}

bool retem_escape(const sessao* s, bool esc_abaixado)
{
    estado_estudo* e = de(s);
    if (!esc_abaixado)
        e->esc_que_fechou = false;
    return e->grafico || e->vista_q || e->esc_que_fechou;
}

// A drag ends with the editor or the play it was in; the buttons held stay known, so
// that one held on is not taken for a new press.
void novo_editor(sessao* s)
{
    esquece_rastro(&de(s)->rastro);
    de(s)->arrasto.tipo = ARRASTO_NENHUM;
}

// I in the editor: the pose typed on a line over the editor's frame, set as if the keys
// had brought the letter there when it reads; a line that does not read says why, and
// stays until it does or Escape leaves it, the pose as it was.
void digita_pose(sessao* s)
{
    pose_chave pose = {s->editor.pos_atual, s->editor.ori_atual};
    linha_texto l = abre_linha(texto_pose_digitada(pose), COMPRIMENTO_POSE, "");
    const linha_pedida o_que = {tr("Pose: x y z da posição, e w x y z ou o ângulo em graus e o eixo x y z"),
                                tr("Enter: põe a letra nela (Enter de novo a grava)   Esc: deixa como está")};
    const bool aceita = pede_linha(
        s->p, temp, &l, o_que, [s](BITMAP* q) { compoe_editor(s, q); },
        [&pose](const std::string& t) { return le_pose_digitada(t, &pose); });
    if (aceita)
        poe_pose(&s->editor, pose.pos, pose.ori);
}

// The editor's keys of study mode: N the note panel, I a pose typed.
bool tecla_editor(sessao* s, int tecla)
{
    estado_estudo* e = de(s);
    if (tecla == KEY_N) {
        e->mostra_nota = alterna_nota(e->nota, e->mostra_nota);
        return true;
    }
    if (tecla == KEY_I) {
        digita_pose(s);
        return true;
    }
    return false;
}

// The heading's and the note panel's name of set n: "N/M: name", N of the file's M
// sets, or of the ready-made lesson's after them.
std::string titulo_do_conjunto(const conjuntos_da_licao& a, int n)
{
    const int proprios = (int)a.conjuntos.size();
    const conjunto_poses& c = conjunto_n(a, n);
    if (n < proprios)
        return formata("%d/%d: %s", n + 1, proprios, c.nome.c_str());
    return formata(tr("lição pronta %d/%d: %s"), n - proprios + 1, (int)a.pronta.size(), c.nome.c_str());
}

void nova_gravacao(sessao* s)
{
    estado_estudo* e = de(s);
    prepara_play_estudo(&s->play, s->rp.ori_chave, &e->play);
    e->nota = {};
    if (s->licao && s->conjunto >= 0) {
        e->nota = {titulo_do_conjunto(*s->licao, s->conjunto), conjunto_n(*s->licao, s->conjunto).nota};
        // Cut at a character when longer than the readout's text holds; the heading
        // shows only its start, and the panel all of it.
        corta_texto(e->play.conjunto, sizeof e->play.conjunto, e->nota.titulo.c_str(), TAM_TEXTO_PLAY);
    }
    prepara_avisos(&e->avisos, &s->rp, &e->play);
    if (e->zoom.ligado)
        enquadra(s, e);
    esquece_rastro(&e->rastro);
    e->grafico = e->vista_q = false;
    e->arrasto.tipo = ARRASTO_NENHUM;
}

}  // namespace

modo registro_estudo(estado_estudo* e)
{
    return {compoe_editor, compoe_play,   compoe_menu, e->pagina,       tecla_play,    tecla_menu,  retem_escape,
            novo_editor,   nova_gravacao, e,           ponteiro_editor, ponteiro_play, tecla_editor};
}

estudo_da_execucao* prepara_modo_estudo(interp::metodo_comparacao comparar, paleta_estudo paleta)
{
    // Value-initialised, as the run's state starts with nothing in it.
    estudo_da_execucao* r = new estudo_da_execucao{};
    estado_estudo* e = &r->estado;
    inicia_estado_estudo(e, create_bitmap(AJUDA_L, AJUDA_A), create_bitmap(TELA_L, TELA_A));
    e->zoom.fundo = create_bitmap(TELA_L, TELA_A);
    if (!e->pagina || !e->rastro.b || !e->zoom.fundo) {
        libera_modo_estudo(r);
        return nullptr;
    }
    e->vista.metodo = comparar;
    poe_cores_estudo(paleta);
    prepara_paginas_estudo(help1, help2, e->pagina);
    r->registro = registro_estudo(e);
    return r;
}

void libera_modo_estudo(estudo_da_execucao* r)
{
    if (!r)
        return;
    estado_estudo* e = &r->estado;
    if (e->pagina)
        destroy_bitmap(e->pagina);
    if (e->rastro.b)
        destroy_bitmap(e->rastro.b);
    if (e->zoom.fundo)
        destroy_bitmap(e->zoom.fundo);
    delete r;
}
