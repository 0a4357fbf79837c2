// Study mode's record and its state for the session.
#include "app/estudo/modo.h"

#include <cstdio>
#include <string>

#include "app/conjuntos.h"
#include "app/estudo/ajuda_estudo.h"
#include "app/estudo/cores_estudo.h"
#include "app/estudo/grafico.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro_estudo.h"
#include "app/estudo/teclas.h"
#include "app/estudo/vista_quat.h"
#include "app/plataforma/apresenta.h"
#include "app/bitmaps_programa.h"
#include "lingua/traducao.h"

namespace {

// The help page of study mode (F4).
BITMAP* pagina = nullptr;
// The background with the trail of the play.
camada_rastro rastro = {nullptr, -2};
// The additions to the session's recorded play.
play_estudo play;
// Trail and common method on or off, for the whole run.
vista_estudo vista = {true, interp::METODO_NENHUM};
// The plot is on the screen, at the menu or over a paused frame.
bool grafico = false;
// The quaternion view is on the screen, at the menu or over a paused frame; its turn,
// kept for the whole run.
bool vista_q = false;
giro_vista giro = GIRO_INICIAL;
// The Escape that closed the plot or the view is still down: the menu's hold counts
// only after it.
bool esc_que_fechou = false;
// The frame on screen, the last one composed, and where: the view's dot, and whether
// the playback is paused.
int quadro_na_tela = 0;
fase_play fase_na_tela = FASE_TOCANDO;

void compoe_editor(const sessao* s, BITMAP* quadro)
{
    compoe_editor_estudo(quadro, s->fundo, &s->editor);
}

// Paused with the plot up, the plot with its cursor at frame i over the frame, whose
// readout and bar still show below it.
void compoe_play(const sessao* s, BITMAP* quadro, int i, fase_play fase)
{
    quadro_na_tela = i;
    fase_na_tela = fase;
    compoe_play_estudo(quadro, s->fundo, &rastro, &play, i, vista, s->nivel, fase);
    if (grafico && fase == FASE_PAUSADA)
        desenha_grafico(quadro, &play, {vista.metodo, i});
}

void compoe_menu(const sessao* s, BITMAP* quadro)
{
    compoe_play(s, quadro, s->play.n - 1, FASE_MENU);
}

// T and C, which both the playback and the menu answer: true when k was one of them.
bool alterna_vista(int k)
{
    if (k >> 8 == KEY_T)
        vista.rastro = !vista.rastro;
    else if (k >> 8 == KEY_C)
        vista.metodo = interp::metodo_seguinte(vista.metodo);
    else
        return false;
    return true;
}

void mostra_vista_q()
{
    desenha_vista_quat(temp, &play, quadro_na_tela, vista.metodo, angulos_do_giro(giro));
    apresenta(temp);
}

// A key while the view is open: the arrows turn it; any other closes it, and false.
bool tecla_da_vista_q(int k)
{
    if (gira_com_seta(k >> 8, &giro)) {
        mostra_vista_q();
        return true;
    }
    vista_q = false;
    esc_que_fechou = k >> 8 == KEY_ESC;
    return false;
}

// While paused, G puts the plot up and V the quaternion view, and the next key takes
// the plot down and does nothing else (the arrows turn the view, any other key closes
// it): the paused frame comes back as it was.
resposta_play tecla_play(sessao*, int k, bool pausado)
{
    if (vista_q) {
        const bool fechou = !tecla_da_vista_q(k);
        return {PLAY_NADA, fechou, true};
    }
    if (grafico || (pausado && k >> 8 == KEY_G)) {
        grafico = !grafico;
        return {PLAY_NADA, true, true};
    }
    if (pausado && k >> 8 == KEY_V) {
        vista_q = true;
        mostra_vista_q();
        return {PLAY_NADA, false, true};
    }
    const bool redesenha = alterna_vista(k);
    return {comando_da_tecla(k >> 8, k & 0xff), redesenha, false};
}

// P at the menu: the three key poses saved as a new set, and the menu's line says
// where, or why not; so do standard output and standard error.
void grava(sessao* s)
{
    bool ok = false;
    std::string msg = s->destino.empty() ? s->sem_destino
                                         : grava_conjunto(&s->editor, s->destino, s->licao, &ok);
    if (ok) {
        std::printf("%s\n", msg.c_str());
        std::fflush(stdout);
        std::snprintf(play.aviso, sizeof play.aviso, "%s", msg.c_str());
    } else {
        std::fprintf(stderr, "quat: ");
        std::fprintf(stderr, tr_mensagem("não gravei o conjunto: %s"), msg.c_str());
        std::fprintf(stderr, "\n");
        std::snprintf(play.aviso, sizeof play.aviso, tr("não gravei: %s"), msg.c_str());
    }
}

// At the menu: G shows the plot and V the quaternion view until any key, T and C
// redraw the last frame, P saves the set; the line that P writes stays until the next
// of these keys but V, which gives the menu back as it was.
bool tecla_menu(sessao* s, int k)
{
    if (vista_q) {
        if (!tecla_da_vista_q(k)) {
            compoe_menu(s, temp);
            apresenta(temp);
        }
        return true;
    }
    if (k >> 8 == KEY_V && !grafico) {
        vista_q = true;
        quadro_na_tela = s->play.n - 1;
        mostra_vista_q();
        return true;
    }
    if (k >> 8 == KEY_P && !grafico) {
        grava(s);
        compoe_menu(s, temp);
        apresenta(temp);
        return true;
    }
    play.aviso[0] = '\0';
    if (grafico) {
        grafico = false;
        esc_que_fechou = k >> 8 == KEY_ESC;
        compoe_menu(s, temp);
    } else if (k >> 8 == KEY_G) {
        grafico = true;
        desenha_grafico(temp, &play, {vista.metodo, -1});
    } else if (alterna_vista(k)) {
        compoe_menu(s, temp);
    } else {
        return false;
    }
    apresenta(temp);
    return true;
}

bool retem_escape(const sessao*)
{
    if (!key[KEY_ESC])
        esc_que_fechou = false;
    return grafico || vista_q || esc_que_fechou;
}

void novo_editor(sessao*)
{
    esquece_rastro(&rastro);
}

void nova_gravacao(sessao* s)
{
    prepara_play_estudo(&s->play, s->rp.ori_chave, &play);
    if (s->licao && s->conjunto >= 0)
        std::snprintf(play.conjunto, sizeof play.conjunto, "%d/%d: %s", s->conjunto + 1,
                      (int)s->licao->conjuntos.size(), s->licao->conjuntos[s->conjunto].nome.c_str());
    esquece_rastro(&rastro);
    grafico = vista_q = false;
}

modo estudo = {compoe_editor, compoe_play, compoe_menu, nullptr, tecla_play,
               tecla_menu, retem_escape, novo_editor, nova_gravacao};

}  // namespace

const modo* prepara_modo_estudo()
{
    pagina = create_bitmap(AJUDA_L, AJUDA_A);
    rastro.b = create_bitmap(TELA_L, TELA_A);
    if (!pagina || !rastro.b) {
        libera_modo_estudo();
        return nullptr;
    }
    poe_cores_estudo();
    prepara_paginas_estudo(help1, help2, pagina);
    estudo.terceira_pagina = pagina;
    return &estudo;
}

void compara_no_inicio(interp::metodo_comparacao metodo)
{
    vista.metodo = metodo;
}

void libera_modo_estudo()
{
    if (pagina)
        destroy_bitmap(pagina);
    if (rastro.b)
        destroy_bitmap(rastro.b);
    pagina = rastro.b = nullptr;
}
