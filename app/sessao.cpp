// The session's loops, and the default mode.
#include "app/sessao.h"

#include "app/visor_ajuda.h"
#include "app/escape_segurado.h"
#include "app/pecas_quadro.h"
#include "app/bitmaps_programa.h"
#include "render/pose.h"
#include "render/projecao.h"

namespace {

// The default editor's frame: the background with its imprints, and the letter being posed.
void compoe_editor_padrao(const sessao* s, BITMAP* quadro)
{
    poe_fundo(quadro, s->fundo);
    desenha_letra(quadro, COR_EDITOR);
}

// The default playback frame: the background, the letter, and the bar of a loop frame.
void compoe_play_padrao(const sessao* s, BITMAP* quadro, int i, fase_play)
{
    const quadro_gravado& q = s->play.q[i];
    poe_fundo(quadro, s->fundo);
    desenha_frame(quadro, q.pos, q.ori, COR_ANIMACAO);
    if (q.tipo == QUADRO_LACO)
        desenha_andamento(quadro, q.barra);
}

void mostra_editor(const sessao* s)
{
    s->m->compoe_editor(s, temp);
    s->p->apresenta(temp);
}

void mostra_play(const sessao* s, int i, fase_play fase)
{
    s->m->compoe_play(s, temp, i, fase);
    s->p->apresenta(temp);
}

// The answer of a mode that reads no keys: nothing taken, nothing asked.
constexpr resposta_tecla NENHUMA_RESPOSTA = {false, PLAY_NADA, TELA_COMO_ESTA};

// The pose editor, from its start until three key poses are captured (true) or the
// user leaves with Escape (false). esc_segurado: the editor starts from the menu, where
// Escape is held down to reach it. conjunto: the set, from 0, that the editor captures
// at once, -1 for none.
bool edita(sessao* s, bool esc_segurado, int conjunto)
{
    const plataforma* p = s->p;
    escape_segurado esc = inicia_escape_segurado(esc_segurado);
    comeca_editor(s);
    if (conjunto >= 0) {
        poe_conjunto(s, conjunto);
        return true;
    }
    mostra_editor(s);

    for (;;) {
        // Poll: at most one key a pass, without the repeats of an Escape held from the
        // menu (the display's auto-repeat starts after about half a second).
        int tecla = p->le_tecla() >> 8;
        tecla = filtra_escape(&esc, tecla, p->abaixada(KEY_ESC));

        // A set of the lesson takes the place of the three captures.
        const int n = s->licao ? conjunto_pedido(*s->licao, tecla, s->ultimo_conjunto) : -1;
        if (n >= 0) {
            poe_conjunto(s, n);
            return true;
        }

        // Update: the mode's keys, then the editor's.
        const bool do_modo = tecla != 0 && s->m->tecla_editor && s->m->tecla_editor(s, tecla);
        acao_editor acao = passo_editor(&s->editor, do_modo ? 0 : tecla, s->fundo);
        if (acao == EDITOR_SAI || p->fechar_pedido())
            return false;
        if (acao == EDITOR_AJUDA)
            abre_ajuda(s);
        // The pointer, for a mode that takes it: every event waiting, up to the capture
        // that ends the editor.
        bool ponteiro = false;
        evento_ponteiro ev;
        while (s->m->ponteiro_editor && p->le_ponteiro && s->editor.n_chaves < N_CHAVES && p->le_ponteiro(&ev))
            ponteiro |= s->m->ponteiro_editor(s, ev);

        // Draw and present only after a key or a pointer event that changed the frame:
        // a pass without one leaves the pose and the imprints as they were, so its frame
        // would be the same pixels again. Copying that unchanged frame to the window 100
        // times a second cost the idle editor 4.4% of a core (8.6% with it, 4.2% without).
        if (tecla != 0 || ponteiro)
            mostra_editor(s);

        if (s->editor.n_chaves >= N_CHAVES)
            return true;
        // Whether an Escape of the hold is over is told by a pass after its release,
        // one with no key, so the passes go on while the hold is the editor's concern.
        if (esc.ativo)
            p->espera_tick_ou_tecla();
        else
            p->espera_tecla(p->ticks() + TICKS_SEM_TECLA);
    }
}

// The frame that the pointer's events waiting ask for, in phase fase, for a mode that
// takes the pointer: the last one asked, or -1 for none.
int quadro_do_ponteiro(sessao* s, fase_play fase)
{
    int quadro = -1;
    evento_ponteiro ev;
    while (s->m->ponteiro_play && s->p->le_ponteiro && s->p->le_ponteiro(&ev)) {
        const int q = s->m->ponteiro_play(s, ev, fase);
        if (q >= 0)
            quadro = q;
    }
    return quadro;
}

// One play of the recorded frames from frame 0, one every 30 ms at one time, or paused
// at frame `pausado_em` when it is not -1 (the pointer's choice at the menu). A mode
// whose playback reads keys is woken by them; otherwise they wait in the buffer.
void reproduz(sessao* s, int pausado_em = -1)
{
    const plataforma* p = s->p;
    controle_play c = inicia_controle(s->play.n, s->nivel, p->agora_us());
    if (pausado_em >= 0) {
        c.pausado = true;
        vai_ao_quadro(&c, pausado_em);
    }
    mostra_play(s, c.indice, c.pausado ? FASE_PAUSADA : FASE_TOCANDO);
    for (;;) {
        // Poll: one key a pass, when the playback reads them; the pointer's events.
        int k = s->m->tecla_play ? p->le_tecla() : 0;
        const int ir = quadro_do_ponteiro(s, c.pausado ? FASE_PAUSADA : FASE_TOCANDO);
        if (p->fechar_pedido())
            return;

        // Update: the mode's answer to the key, what it drew presented, the help, and
        // the clock.
        resposta_tecla r = k ? s->m->tecla_play(s, temp, k, c.pausado) : NENHUMA_RESPOSTA;
        if (r.tela == TELA_APRESENTA)
            p->apresenta(temp);
        bool redesenha = r.tela == TELA_RECOMPOE;
        if (k >> 8 == KEY_H && !r.tomada) {
            abre_ajuda(s);
            retoma_controle(&c, p->agora_us());
            redesenha = true;
        }
        redesenha |= passo_controle(&c, r.cmd, p->agora_us()) || r.cmd != PLAY_NADA;
        if (ir >= 0)
            redesenha |= vai_ao_quadro(&c, ir);
        s->nivel = c.nivel;
        if (c.fim)
            break;

        // Draw and present: a new frame, or the same one with a new view or heading.
        if (redesenha)
            mostra_play(s, c.indice, c.pausado ? FASE_PAUSADA : FASE_TOCANDO);

        // Wait: while paused, for a key; while playing, for the frame's end or a key.
        if (c.pausado)
            p->espera_tecla(p->ticks() + TICKS_SEM_TECLA);
        else
            p->espera_tecla_ate_us(c.prazo);
    }
    // The last frame as the menu shows it.
    mostra_play(s, c.indice, FASE_MENU);
}

// What the menu shows after the help: the mode's, or the bare background.
void mostra_menu(const sessao* s)
{
    if (s->m->compoe_menu)
        s->m->compoe_menu(s, temp);
    else
        poe_fundo(temp, s->fundo);
    s->p->apresenta(temp);
}

// The menu after a playback: R replays, H shows the help, the mode's keys, and Escape
// held leads back to the editor with an empty keyboard buffer.
void menu(sessao* s)
{
    const plataforma* p = s->p;
    for (;;) {
        // Poll: the frame the pointer asks for, which opens the playback paused there,
        // else a key.
        const int ir = quadro_do_ponteiro(s, FASE_MENU);
        if (ir >= 0) {
            reproduz(s, ir);
            continue;
        }
        int k = p->le_tecla();

        // Update, draw and present: the mode's answer first, then the menu's own keys.
        resposta_tecla r = k && s->m->tecla_menu ? s->m->tecla_menu(s, temp, k) : NENHUMA_RESPOSTA;
        if (r.tela == TELA_APRESENTA)
            p->apresenta(temp);
        else if (r.tela == TELA_RECOMPOE)
            mostra_menu(s);
        if (r.tomada) {
            // the mode's own key
        } else if (k >> 8 == KEY_R) {
            reproduz(s);
        } else if (k >> 8 == KEY_H) {
            // After a playback the mode's own keys are the ones asked about.
            mostra_ajuda(s->p, s->m->terceira_pagina, true);
            mostra_menu(s);
        }
        // Leaving goes by the held state of Escape, not by a press in the buffer.
        const bool retido = s->m->retem_escape && s->m->retem_escape(s, p->abaixada(KEY_ESC));
        if ((p->abaixada(KEY_ESC) && !retido) || p->fechar_pedido()) {
            p->esvazia_teclas();
            return;
        }
        p->espera_tecla(p->ticks() + TICKS_SEM_TECLA);
    }
}

}  // namespace

// Every hook but the two that compose the frames is null, as is the state.
// clang-format off
const modo MODO_PADRAO = {compoe_editor_padrao, compoe_play_padrao, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

void comeca_editor(sessao* s)
{
    reinicia_editor(&s->editor);
    blit(s->limpo, s->fundo, 0, 0, AREA_X1, AREA_Y1, AREA_L, AREA_A);
    if (s->m->novo_editor)
        s->m->novo_editor(s);
    s->conjunto = -1;
}

void poe_conjunto(sessao* s, int n)
{
    if (s->editor.n_chaves > 0)
        comeca_editor(s);
    const conjunto_poses& c = conjunto_n(*s->licao, n);
    for (const pose_chave& k : c.pose)
        captura_pose(&s->editor, k.pos, k.ori, s->fundo);
    s->conjunto = s->ultimo_conjunto = n;
}

void grava_chaves(sessao* s)
{
    prepara_reproducao(&s->rp, &s->editor);
    grava(&s->rp, &s->play);
    if (s->m->nova_gravacao)
        s->m->nova_gravacao(s);
}

void abre_ajuda(const sessao* s)
{
    mostra_ajuda(s->p, s->m->terceira_pagina);
}

void inicia_sessao(sessao* s, const plataforma* p, const modo* m, BITMAP* fundo, BITMAP* limpo,
                   conjuntos_da_licao* licao, const std::string& destino, const std::string& sem_destino)
{
    s->p = p;
    s->m = m;
    s->fundo = fundo;
    s->limpo = limpo;
    s->nivel = 0;
    s->licao = licao;
    s->destino = destino;
    s->sem_destino = sem_destino;
    s->conjunto = s->ultimo_conjunto = -1;
}

void roda_sessao(const plataforma* p, const modo* m, BITMAP* fundo, BITMAP* limpo, conjuntos_da_licao* licao,
                 int primeiro, const std::string& destino, const std::string& sem_destino)
{
    sessao s;
    inicia_sessao(&s, p, m, fundo, limpo, licao, destino, sem_destino);
    if ((m->ponteiro_editor || m->ponteiro_play) && p->liga_ponteiro)
        p->liga_ponteiro();
    bool vem_do_menu = false;
    // The key that ended the title is the editor's first one; a set played at once
    // leaves no editor to take it, and a playback must not.
    if (!licao || primeiro >= (int)licao->conjuntos.size())
        primeiro = -1;
    if (primeiro >= 0)
        p->esvazia_teclas();
    while (!p->fechar_pedido() && edita(&s, vem_do_menu, primeiro)) {
        primeiro = -1;
        grava_chaves(&s);
        reproduz(&s);
        menu(&s);
        vem_do_menu = true;
    }
}
