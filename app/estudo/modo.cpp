// The loops of study mode: the editor, the playback and the menu after it.
#include "app/estudo/modo.h"

#include "app/ajuda.h"
#include "app/plataforma/apresenta.h"
#include "app/editor.h"
#include "app/escape_segurado.h"
#include "app/estudo/ajuda.h"
#include "app/estudo/controle.h"
#include "app/estudo/cores.h"
#include "app/estudo/grafico.h"
#include "app/estudo/play.h"
#include "app/estudo/quadro.h"
#include "app/estudo/relogio.h"
#include "app/plataforma/janela.h"
#include "app/reproducao.h"
#include "app/plataforma/ritmo.h"
#include "app/tela.h"

namespace {

// Longest sleep of a playing pass: keys are read at least every 10 ms, as in the loops
// paced by the 100 Hz clock.
constexpr long long ESPERA_MAXIMA_US = 1000000 / RITMO_HZ;

// What the study loops share for one run of study mode.
struct estudo {
    BITMAP* fundo;            // the background with the key imprints (main's)
    BITMAP* limpo;            // the blank work area (main's)
    BITMAP* pagina;           // the help page of study mode (F4)
    camada_rastro rastro;     // the background with the trail of the play
    estado_editor editor;     // the pose editor
    estado_reproducao rp;     // the player, set up once per set of key poses
    play_estudo play;         // the frames of that play
    vista_estudo vista;       // trail and common method on or off, for the whole run
    int nivel;                // the playback speed, 2^nivel times, kept across plays
};

void desenha_editor(estudo* es)
{
    compoe_editor_estudo(temp, es->fundo, &es->editor);
    apresenta(temp);
}

void desenha_quadro(estudo* es, int i, bool pausado)
{
    compoe_play_estudo(temp, es->fundo, &es->rastro, &es->play, i, es->vista, es->nivel, pausado);
    apresenta(temp);
}

// The keys both the playback and the menu answer: T and C. True when one was pressed.
bool alterna_vista(estudo* es, int scancode)
{
    if (scancode == KEY_T)
        es->vista.rastro = !es->vista.rastro;
    else if (scancode == KEY_C)
        es->vista.comum = !es->vista.comum;
    else
        return false;
    return true;
}

// The pose editor, as in the default mode, with the readout; true after the third
// capture, false when the user leaves.
bool edita(estudo* es, bool esc_segurado)
{
    escape_segurado esc = inicia_escape_segurado(esc_segurado);
    reinicia_editor(&es->editor);
    blit(es->limpo, es->fundo, 0, 0, AREA_X1, AREA_Y1, AREA_L, AREA_A);
    esquece_rastro(&es->rastro);
    desenha_editor(es);

    for (;;) {
        // Poll.
        int tecla = keypressed() ? readkey() >> 8 : 0;
        tecla = filtra_escape(&esc, tecla, key[KEY_ESC] != 0);

        // Update.
        acao_editor acao = passo_editor(&es->editor, tecla, es->fundo);
        if (acao == EDITOR_SAI || fechar_pedido())
            return false;
        if (acao == EDITOR_AJUDA)
            mostra_ajuda(es->pagina);

        // Draw and present after a key: the readout changes with every one.
        if (tecla != 0)
            desenha_editor(es);

        if (es->editor.n_chaves >= N_CHAVES)
            return true;
        espera_tick_ou_tecla();
    }
}

// One play of the recorded frames, from frame 0, with the keys of the playback.
void reproduz(estudo* es)
{
    controle_play c = inicia_controle(es->play.n, es->nivel, agora_us());
    desenha_quadro(es, c.indice, c.pausado);
    for (;;) {
        // Poll: one key a pass.
        int k = keypressed() ? readkey() : 0;
        if (fechar_pedido())
            return;

        // Update: the view's toggles, the command, and the clock.
        bool vista = alterna_vista(es, k >> 8);
        comando_play cmd = comando_da_tecla(k >> 8, k & 0xff);
        bool mudou = passo_controle(&c, cmd, agora_us());
        es->nivel = c.nivel;
        if (c.fim)
            return;

        // Draw and present: a new frame, or the same one with a new view or heading.
        if (mudou || vista || cmd != PLAY_NADA)
            desenha_quadro(es, c.indice, c.pausado);

        // Wait: while paused, for a key; while playing, for the frame's end or a key.
        if (c.pausado)
            espera_tick_ou_tecla();
        else
            dorme_ate_us(c.prazo, ESPERA_MAXIMA_US);
    }
}

// The menu after a playback: R replays, H shows the help, G the speed plot until any
// key, T and C redraw the last frame with or without the trail and the common method,
// Escape held leads back to the editor.
void menu(estudo* es)
{
    bool grafico = false;
    // Escape that closed the plot: the hold counts only after it is let go.
    bool esc_do_grafico = false;
    for (;;) {
        // Poll.
        int tecla = keypressed() ? readkey() >> 8 : 0;

        // Update, draw and present.
        const int ultimo = es->play.n - 1;
        if (grafico) {
            if (tecla != 0) {
                grafico = false;
                esc_do_grafico = tecla == KEY_ESC;
                desenha_quadro(es, ultimo, false);
            }
        } else if (tecla == KEY_R) {
            reproduz(es);
        } else if (tecla == KEY_H) {
            mostra_ajuda(es->pagina);
            desenha_quadro(es, ultimo, false);
        } else if (tecla == KEY_G) {
            grafico = true;
            desenha_grafico(temp, &es->play);
            apresenta(temp);
        } else if (alterna_vista(es, tecla)) {
            desenha_quadro(es, ultimo, false);
        }
        if (!key[KEY_ESC])
            esc_do_grafico = false;
        if ((key[KEY_ESC] && !grafico && !esc_do_grafico) || fechar_pedido()) {
            clear_keybuf();
            return;
        }
        espera_tick_ou_tecla();
    }
}

}  // namespace

bool roda_estudo(BITMAP* fundo, BITMAP* limpo)
{
    estudo* es = new estudo{};
    es->fundo = fundo;
    es->limpo = limpo;
    es->pagina = create_bitmap(AJUDA_L, AJUDA_A);
    es->rastro.b = create_bitmap(TELA_L, TELA_A);
    es->vista = {true, false};
    es->nivel = 0;
    bool ok = es->pagina && es->rastro.b;
    if (ok) {
        poe_cores_estudo();
        desenha_pagina_estudo(es->pagina);
        bool vem_do_menu = false;
        while (!fechar_pedido() && edita(es, vem_do_menu)) {
            prepara_reproducao(&es->rp, &es->editor);
            grava_play(&es->rp, &es->play);
            reproduz(es);
            menu(es);
            vem_do_menu = true;
        }
    }
    if (es->pagina)
        destroy_bitmap(es->pagina);
    if (es->rastro.b)
        destroy_bitmap(es->rastro.b);
    delete es;
    return ok;
}
