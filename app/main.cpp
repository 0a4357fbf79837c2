// The entry point: start-up, the title screen, the loops of the pose editor, the player
// and its menu, and the shutdown.
#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "app/ajuda.h"
#include "app/editor.h"
#include "app/escape_segurado.h"
#include "app/reproducao.h"
#include "app/ritmo.h"
#include "app/tela.h"
#include "app/verifica_dados.h"
#include "render/modelo.h"
#include "render/pose.h"
#include "render/projecao.h"

namespace {

// Size of the datafile path buffer.
constexpr int TAM_CAMINHO = 256;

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

// The datafile's path: "quat.dat" beside the executable's real path, which the library
// reads from /proc/self/exe, so that a start through PATH or through a symlink in
// another folder still finds it; argv[0] only when that path is not known.
void caminho_dos_dados(char* caminho, const char* argv0)
{
    char exe[TAM_CAMINHO];
    exe[0] = '\0';
    get_executable_name(exe, sizeof exe);
    replace_filename(caminho, exe[0] ? exe : argv0, "quat.dat", TAM_CAMINHO);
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

BITMAP* copia_de(BITMAP* origem, int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    if (b)
        blit(origem, b, 0, 0, 0, 0, w, h);
    return b;
}

void copia_para_tela(BITMAP* b)
{
    blit(b, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
}

// Shows the title picture until a key is pressed. The key stays in the buffer: it is the
// first one the pose editor takes.
void tela_titulo(BITMAP* titulo)
{
    do {
        blit(titulo, screen, 0, 0, (SCREEN_W - TITULO_L) / 2, (SCREEN_H - TITULO_A) / 2, TITULO_L, TITULO_A);
        espera_ticks(1);
    } while (!keypressed());
}

// The pose editor, from its start until three key poses are captured (true) or the
// user leaves with Escape (false). esc_segurado: the editor starts from the menu, where
// Escape is held down to reach it.
bool edita(estado_editor* ed, recursos* rc, bool esc_segurado)
{
    escape_segurado esc = inicia_escape_segurado(esc_segurado);
    reinicia_editor(ed);
    blit(rc->limpo, temp, 0, 0, AREA_X1, AREA_Y1, AREA_L, AREA_A);
    blit(rc->limpo, rc->fundo, 0, 0, AREA_X1, AREA_Y1, AREA_L, AREA_A);
    set_clip_rect(temp, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    desenha_letra(temp, COR_EDITOR);
    copia_para_tela(temp);
    set_clip_rect(temp, 0, 0, SCREEN_W - 1, SCREEN_H - 1);

    for (;;) {
        // Poll: at most one key a pass, without the repeats of an Escape held from the
        // menu (the display's auto-repeat starts after about half a second).
        int tecla = keypressed() ? readkey() >> 8 : 0;
        tecla = filtra_escape(&esc, tecla, key[KEY_ESC] != 0);
        acao_editor acao = passo_editor(ed, tecla, rc->fundo);
        if (acao == EDITOR_SAI)
            return false;
        if (acao == EDITOR_AJUDA)
            show_help();

        // Draw, and copy to the screen, only after a key: a pass without one leaves
        // the pose and the imprints as they were, so its frame would be the same
        // pixels again. Copying that unchanged frame to the window 100 times a second
        // cost the idle editor 4.4% of a core (8.6% with it, 4.2% without).
        if (tecla != 0) {
            blit(rc->fundo, temp, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
            set_clip_rect(temp, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
            desenha_letra(temp, COR_EDITOR);
            copia_para_tela(temp);
        }

        if (ed->n_chaves >= N_CHAVES)
            return true;
        espera_ticks(1);
    }
}

// The progress bar of frame i, straight on the screen: columns 392..392+2i.
void andamento(int i)
{
    rectfill(screen, BARRA_X, BARRA_Y1, BARRA_X + 2 * i, BARRA_Y2, COR_ANIMACAO);
}

// One play of the motion, paced at one frame every 30 ms.
void reproduz(estado_reproducao* rp, recursos* rc)
{
    inicia_play(rp);
    for (;;) {
        // Update: the pose of the next frame.
        tipo_quadro tipo = proximo_quadro(rp);
        if (tipo == QUADRO_FIM)
            return;

        // Draw, copy to the screen, then the bar.
        blit(rc->fundo, temp, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
        set_clip_rect(temp, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
        desenha_frame(temp, rp->pos_frame, rp->ori_frame, COR_ANIMACAO);
        copia_para_tela(temp);
        if (tipo == QUADRO_LACO)
            andamento(rp->barra);

        espera_ticks(TICKS_QUADRO);
    }
}

// The menu after a playback: R replays, H shows the help, Escape held leads back to
// the editor with an empty keyboard buffer.
void menu(estado_reproducao* rp, recursos* rc)
{
    for (;;) {
        if (keypressed()) {
            int tecla = readkey() >> 8;
            if (tecla == KEY_R) {
                reproduz(rp, rc);
            } else if (tecla == KEY_H) {
                show_help();
                copia_para_tela(rc->fundo);
            }
        }
        if (key[KEY_ESC]) {
            clear_keybuf();
            return;
        }
        espera_ticks(1);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    (void)argc;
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

    // A first, small mode before loading; where the display has no such mode the
    // program goes on without it, as nothing depends on it.
    set_gfx_mode(GFX_VGA, 320, 200, 0, 0);

    char caminho[TAM_CAMINHO];
    caminho_dos_dados(caminho, argv[0]);
    rc.dados = carrega_dados(caminho);
    if (!rc.dados) {
        allegro_exit();
        std::printf("Erro ao rodar %s!\n\n", caminho);
        return 1;
    }

    if (set_gfx_mode(GFX_AUTODETECT, TELA_L, TELA_A, 0, 0) != 0)
        return falha(&rc, "não foi possível abrir o modo 640x480 em 256 cores");
    set_palette((RGB*)rc.dados[DADO_PALETA].dat);

    temp = create_bitmap(SCREEN_W, SCREEN_H);
    if (!temp)
        return falha(&rc, "não foi possível criar as imagens");
    clear(temp);
    rc.fundo = copia_de((BITMAP*)rc.dados[DADO_FUNDO].dat, SCREEN_W, SCREEN_H);
    help1 = copia_de((BITMAP*)rc.dados[DADO_AJUDA1].dat, AJUDA_L, AJUDA_A);
    help2 = copia_de((BITMAP*)rc.dados[DADO_AJUDA2].dat, AJUDA_L, AJUDA_A);
    rc.limpo = create_bitmap(AREA_L, AREA_A);
    if (!rc.fundo || !help1 || !help2 || !rc.limpo)
        return falha(&rc, "não foi possível criar as imagens");
    clear_to_color(rc.limpo, COR_LIMPO);

    centra_modelo();

    blit(rc.fundo, temp, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    set_clip_rect(temp, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
    copia_para_tela(temp);
    tela_titulo((BITMAP*)rc.dados[DADO_TITULO].dat);
    copia_para_tela(temp);

    estado_editor editor;
    estado_reproducao reproducao;
    bool vem_do_menu = false;
    while (edita(&editor, &rc, vem_do_menu)) {
        prepara_reproducao(&reproducao, &editor);
        reproduz(&reproducao, &rc);
        menu(&reproducao, &rc);
        vem_do_menu = true;
    }

    libera(&rc);
    return 0;
}
END_OF_MAIN()
