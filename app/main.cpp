// The entry point: start-up, the title screen, the loops of the pose editor, the player
// and its menu, and the shutdown.
#include <allegro.h>

#include <cstdio>
#include <string>

#include "app/ajuda.h"
#include "app/plataforma/apresenta.h"
#include "app/plataforma/caminho_dados.h"
#include "app/editor.h"
#include "app/escape_segurado.h"
#include "app/estudo/modo.h"
#include "app/plataforma/janela.h"
#include "app/plataforma/opcoes.h"
#include "app/quadro.h"
#include "app/reproducao.h"
#include "app/plataforma/ritmo.h"
#include "app/tela.h"
#include "dados/verifica_dados.h"
#include "render/modelo.h"
#include "render/pose.h"
#include "render/projecao.h"

namespace {

// The resources main makes and releases; all null until made.
struct recursos {
    DATAFILE* dados;
    BITMAP* fundo;
    BITMAP* limpo;
};

void libera(recursos* rc)
{
    if (rc->dados)
        unload_datafile(rc->dados);
    BITMAP* bitmaps[] = {rc->fundo, temp, help1, help2, rc->limpo};
    for (BITMAP* b : bitmaps)
        if (b)
            destroy_bitmap(b);
    libera_apresenta();
    *rc = {nullptr, nullptr, nullptr};
    temp = help1 = help2 = nullptr;
}

// A start-up failure other than the datafile's: the library's reason on standard error,
// everything released, the display given back.
int falha(recursos* rc, const char* o_que)
{
    char motivo[ALLEGRO_ERROR_SIZE];
    std::snprintf(motivo, sizeof motivo, "%s", allegro_error[0] ? allegro_error : "motivo desconhecido");
    libera(rc);
    allegro_exit();
    std::fprintf(stderr, "quat: %s: %s\n", o_que, motivo);
    return 1;
}

// Loads the datafile only after it has been checked whole: the library's loader
// crashes on a file it cannot read to the end.
DATAFILE* carrega_dados(const char* caminho)
{
    if (!verifica_dados(caminho))
        return nullptr;
    DATAFILE* dados = load_datafile(caminho);
    if (dados && !dados_utilizaveis(dados)) {
        unload_datafile(dados);
        dados = nullptr;
    }
    return dados;
}

// The graphics mode: 640x480 by the library's choice of driver, full screen where the
// display can switch to it; with a scale above 1, a window that many times as large, as
// the full-screen driver would instead switch a large screen down to that size or cover
// all of it.
bool abre_modo(int escala)
{
    if (escala == 1)
        return set_gfx_mode(GFX_AUTODETECT, TELA_L, TELA_A, 0, 0) == 0;
    return set_gfx_mode(GFX_AUTODETECT_WINDOWED, TELA_L * escala, TELA_A * escala, 0, 0) == 0;
}

BITMAP* copia_de(BITMAP* origem, int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    if (b)
        blit(origem, b, 0, 0, 0, 0, w, h);
    return b;
}

// Shows the title picture until a key is pressed, drawn into the frame over the
// background and repainted every pass. The key stays in the buffer: it is the first one
// the pose editor takes.
void tela_titulo(BITMAP* titulo)
{
    const int x = (TELA_L - TITULO_L) / 2, y = (TELA_A - TITULO_A) / 2;
    do {
        blit(titulo, temp, 0, 0, x, y, TITULO_L, TITULO_A);
        apresenta_parte(temp, x, y, TITULO_L, TITULO_A);
        espera_tick_ou_tecla();
    } while (!keypressed() && !fechar_pedido());
}

// The editor's frame: the background with its imprints, and the letter being posed.
void desenha_editor(recursos* rc)
{
    poe_fundo(temp, rc->fundo);
    desenha_letra(temp, COR_EDITOR);
    apresenta(temp);
}

// The pose editor, from its start until three key poses are captured (true) or the
// user leaves with Escape (false). esc_segurado: the editor starts from the menu, where
// Escape is held down to reach it.
bool edita(estado_editor* ed, recursos* rc, bool esc_segurado)
{
    escape_segurado esc = inicia_escape_segurado(esc_segurado);
    reinicia_editor(ed);
    blit(rc->limpo, rc->fundo, 0, 0, AREA_X1, AREA_Y1, AREA_L, AREA_A);
    desenha_editor(rc);

    for (;;) {
        // Poll: at most one key a pass, without the repeats of an Escape held from the
        // menu (the display's auto-repeat starts after about half a second).
        int tecla = keypressed() ? readkey() >> 8 : 0;
        tecla = filtra_escape(&esc, tecla, key[KEY_ESC] != 0);

        // Update.
        acao_editor acao = passo_editor(ed, tecla, rc->fundo);
        if (acao == EDITOR_SAI || fechar_pedido())
            return false;
        if (acao == EDITOR_AJUDA)
            show_help();

        // Draw and present only after a key: a pass without one leaves the pose and
        // the imprints as they were, so its frame would be the same pixels again.
        // Copying that unchanged frame to the window 100 times a second cost the idle
        // editor 4.4% of a core (8.6% with it, 4.2% without).
        if (tecla != 0)
            desenha_editor(rc);

        if (ed->n_chaves >= N_CHAVES)
            return true;
        espera_tick_ou_tecla();
    }
}

// One play of the motion, paced at one frame every 30 ms.
void reproduz(estado_reproducao* rp, recursos* rc)
{
    inicia_play(rp);
    for (;;) {
        // Update: the pose of the next frame.
        tipo_quadro tipo = proximo_quadro(rp);
        if (tipo == QUADRO_FIM || fechar_pedido())
            return;

        // Draw: the background, the letter, and the bar of a loop frame; present.
        poe_fundo(temp, rc->fundo);
        desenha_frame(temp, rp->pos_frame, rp->ori_frame, COR_ANIMACAO);
        if (tipo == QUADRO_LACO)
            desenha_andamento(temp, rp->barra);
        apresenta(temp);

        espera_ticks(TICKS_QUADRO);
    }
}

// The menu after a playback: R replays, H shows the help (and then the bare
// background), Escape held leads back to the editor with an empty keyboard buffer.
void menu(estado_reproducao* rp, recursos* rc)
{
    for (;;) {
        if (keypressed()) {
            int tecla = readkey() >> 8;
            if (tecla == KEY_R) {
                reproduz(rp, rc);
            } else if (tecla == KEY_H) {
                show_help();
                poe_fundo(temp, rc->fundo);
                apresenta(temp);
            }
        }
        if (key[KEY_ESC] || fechar_pedido()) {
            clear_keybuf();
            return;
        }
        espera_tick_ou_tecla();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    opcoes op;
    switch (le_opcoes(argc, argv, &op, stderr)) {
    case OPCOES_AJUDA: escreve_uso(stdout); return 0;
    case OPCOES_ERRO: return OPCOES_STATUS_ERRO;
    case OPCOES_RODA: break;
    }
    recursos rc = {nullptr, nullptr, nullptr};

    prepara_passos();

    if (allegro_init() != 0) {
        // With no display to open the library gives no reason of its own.
        std::fprintf(stderr, "quat: não foi possível iniciar a biblioteca gráfica: %s\n",
                     allegro_error[0] ? allegro_error : "nenhuma tela gráfica disponível (verifique DISPLAY)");
        return 1;
    }
    // The mouse is never read: a missing one does not matter.
    install_mouse();
    if (install_keyboard() != 0)
        return falha(&rc, "não foi possível instalar o teclado");
    if (install_timer() != 0)
        return falha(&rc, "não foi possível instalar o temporizador");
    inicia_ritmo();
    acorda_com_teclas();
    prepara_janela();

    // A first, small mode before loading; where the display has no such mode the
    // program goes on without it, as nothing depends on it. Under X there is none (the
    // library finds no driver for it), so the datafile loads with no mode set: its
    // 8-bit pictures keep their colour numbers because the colour depth they would be
    // converted to is the library's default, 8, made explicit here.
    set_gfx_mode(GFX_VGA, 320, 200, 0, 0);
    set_color_depth(8);

    std::string caminho = caminho_dos_dados(argv[0]);
    rc.dados = carrega_dados(caminho.c_str());
    if (!rc.dados) {
        allegro_exit();
        std::printf("Erro ao rodar %s!\n\n", caminho.c_str());
        return 1;
    }

    if (!abre_modo(op.escala)) {
        char o_que[80];
        std::snprintf(o_que, sizeof o_que, "não foi possível abrir o modo %dx%d em 256 cores",
                      TELA_L * op.escala, TELA_A * op.escala);
        return falha(&rc, o_que);
    }
    completa_janela();
    if (!prepara_apresenta(op.escala))
        return falha(&rc, "não foi possível criar as imagens");
    set_palette((RGB*)rc.dados[DADO_PALETA].dat);

    temp = create_bitmap(TELA_L, TELA_A);
    if (!temp)
        return falha(&rc, "não foi possível criar as imagens");
    clear(temp);
    rc.fundo = copia_de((BITMAP*)rc.dados[DADO_FUNDO].dat, TELA_L, TELA_A);
    help1 = copia_de((BITMAP*)rc.dados[DADO_AJUDA1].dat, AJUDA_L, AJUDA_A);
    help2 = copia_de((BITMAP*)rc.dados[DADO_AJUDA2].dat, AJUDA_L, AJUDA_A);
    rc.limpo = create_bitmap(AREA_L, AREA_A);
    if (!rc.fundo || !help1 || !help2 || !rc.limpo)
        return falha(&rc, "não foi possível criar as imagens");
    clear_to_color(rc.limpo, COR_LIMPO);

    centra_modelo();

    // The background, the title over it until a key, then the background again.
    poe_fundo(temp, rc.fundo);
    apresenta(temp);
    tela_titulo((BITMAP*)rc.dados[DADO_TITULO].dat);
    poe_fundo(temp, rc.fundo);
    apresenta(temp);
    if (fechar_pedido()) {
        libera(&rc);
        return 0;
    }

    // Study mode has loops of its own; the default loops below stay as they are.
    if (op.estudo) {
        bool feito = roda_estudo(rc.fundo, rc.limpo);
        if (!feito)
            return falha(&rc, "não foi possível criar as imagens do modo de estudo");
        libera(&rc);
        return 0;
    }

    estado_editor editor;
    estado_reproducao reproducao;
    bool vem_do_menu = false;
    while (!fechar_pedido() && edita(&editor, &rc, vem_do_menu)) {
        prepara_reproducao(&reproducao, &editor);
        reproduz(&reproducao, &rc);
        menu(&reproducao, &rc);
        vem_do_menu = true;
    }

    libera(&rc);
    return 0;
}
END_OF_MAIN()
