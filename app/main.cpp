// The entry point: start-up, the title screen, the choice of the mode whose session
// runs next, and the shutdown; or the export, which needs no display.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/conjuntos.h"
#include "app/editor.h"
#include "app/estudo/modo.h"
#include "app/exporta/exporta.h"
#include "app/plataforma/apresenta.h"
#include "app/inicio/pasta_programa.h"
#include "app/inicio/carrega_dados.h"
#include "app/plataforma/janela.h"
#include "app/plataforma/plataforma_x11.h"
#include "app/inicio/lingua_pedida.h"
#include "app/inicio/opcoes.h"
#include "app/plataforma/reapresenta.h"
#include "app/plataforma/ritmo.h"
#include "app/pecas_quadro.h"
#include "app/sessao.h"
#include "app/bitmaps_programa.h"
#include "aula/caminho_poses.h"
#include "dados/verifica_dados.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"
#include "render/modelo.h"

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

// A line of the program on standard error.
void diz(const std::string& o_que)
{
    std::fprintf(stderr, "quat: %s\n", o_que.c_str());
}

// A start-up failure other than the datafile's: the library's reason on standard error,
// everything released, the display given back.
int falha(recursos* rc, const char* o_que)
{
    char motivo[ALLEGRO_ERROR_SIZE];
    std::snprintf(motivo, sizeof motivo, "%s",
                  allegro_error[0] ? allegro_error : tr_mensagem("motivo desconhecido"));
    libera(rc);
    allegro_exit();
    std::fprintf(stderr, "quat: %s: %s\n", o_que, motivo);
    return 1;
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
// background, and presented once and then at the slow beat (app/plataforma/reapresenta.h).
// The key stays in the buffer: it is the first one the pose editor takes.
void tela_titulo(BITMAP* titulo)
{
    const int x = (TELA_L - TITULO_L) / 2, y = (TELA_A - TITULO_A) / 2;
    long long ultimo = 0;
    bool primeira = true;
    do {
        if (hora_de_apresentar(&ultimo, primeira, ticks_ritmo())) {
            blit(titulo, temp, 0, 0, x, y, TITULO_L, TITULO_A);
            apresenta_parte(temp, x, y, TITULO_L, TITULO_A);
        }
        primeira = false;
        espera_tecla(ultimo + TICKS_REAPRESENTA);
    } while (!keypressed() && !fechar_pedido());
}

}  // namespace

int main(int argc, char* argv[])
{
    // The language first, so that the options' messages and the usage are in it.
    escolhe_lingua(lingua_da_linha(argc, argv), stderr);
    opcoes op;
    switch (le_opcoes(argc, argv, &op, stderr)) {
    case OPCOES_AJUDA: escreve_uso(stdout); return 0;
    case OPCOES_ERRO: return OPCOES_STATUS_ERRO;
    case OPCOES_RODA: break;
    }
    // The file of sets is read before anything opens: a bad one ends the program with
    // the message that names its line, and nothing is drawn.
    // In study mode a file yet to be made is a lesson yet to be saved: P makes it.
    conjuntos_da_licao licao{{}, op.poses ? op.poses : "", op.poses != nullptr};
    std::string erro;
    struct stat st;
    const bool nova = op.poses && op.estudo && lstat(op.poses, &st) != 0 && errno == ENOENT;
    if (nova && op.conjunto == 0) {
        diz(formata(tr_mensagem("%s ainda não existe; P no fim do movimento grava nele o primeiro conjunto"),
                    op.poses));
    } else if (op.poses && !le_aula(op.poses, true, &licao, &erro)) {
        diz(erro);
        return OPCOES_STATUS_ERRO;
    }
    // A set the file does not have is a failure of the run, not of the file.
    if (op.poses && !tem_conjunto(licao, op.conjunto, &erro)) {
        diz(erro);
        return 1;
    }
    // An export opens no display: it ends here, before the library looks for one.
    if (op.formato != SAIDA_NENHUMA)
        return exporta(op, &licao);
    recursos rc = {nullptr, nullptr, nullptr};

    prepara_passos();

    if (allegro_init() != 0) {
        // With no display to open the library gives no reason of its own.
        diz(formata(tr_mensagem("não foi possível iniciar a biblioteca gráfica: %s"),
                    allegro_error[0] ? allegro_error
                                     : tr_mensagem("nenhuma tela gráfica disponível (verifique DISPLAY)")));
        return 1;
    }
    // The mouse is never read: a missing one does not matter.
    install_mouse();
    if (install_keyboard() != 0)
        return falha(&rc, tr_mensagem("não foi possível instalar o teclado"));
    if (install_timer() != 0)
        return falha(&rc, tr_mensagem("não foi possível instalar o temporizador"));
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

    // The datafile in the program's own folder, or nowhere: another quat.dat in the
    // current folder is never read.
    pasta_do_programa pasta = acha_pasta_do_programa();
    if (pasta.fd < 0) {
        allegro_exit();
        diz(formata(tr_mensagem("não foi possível achar a pasta do programa, onde fica %s"), NOME_DADOS));
        return 1;
    }
    rc.dados = carrega_dados(pasta.fd, nome_dados());
    close(pasta.fd);
    // Study mode without a file of its own has the lesson that comes with the program.
    // Without it study mode still runs, its keys 1-9 then doing nothing, unless a set
    // of it was asked for.
    if (op.estudo && !op.poses && rc.dados) {
        const std::string licoes = pasta.caminho + NOME_LICOES;
        const bool lida = le_aula(licoes, false, &licao, &erro);
        // The ready-made lesson's names are the catalogues' texts too
        // (scripts/extrai_textos.sh reads them from the file), so that its heading reads
        // in the run's language; a file of one's own is shown as it is written.
        for (conjunto_poses& c : licao.conjuntos)
            c.nome = tr(c.nome.c_str());
        if (!lida || !tem_conjunto(licao, op.conjunto, &erro)) {
            if (op.conjunto > 0) {
                libera(&rc);
                allegro_exit();
                diz(erro);
                return lida ? 1 : OPCOES_STATUS_ERRO;
            }
            diz(formata(tr_mensagem("sem a lição pronta: %s"), erro.c_str()));
            licao.conjuntos.clear();
        }
    }
    if (!rc.dados) {
        allegro_exit();
        const std::string mensagem = formata(tr_mensagem("Erro ao rodar %s%s!"), pasta.caminho.c_str(), nome_dados());
        std::printf("%s\n\n", mensagem.c_str());
        return 1;
    }

    if (!abre_modo(op.escala)) {
        const std::string o_que = formata(tr_mensagem("não foi possível abrir o modo %dx%d em 256 cores"),
                                          TELA_L * op.escala, TELA_A * op.escala);
        return falha(&rc, o_que.c_str());
    }
    completa_janela();
    if (!prepara_apresenta(op.escala))
        return falha(&rc, tr_mensagem("não foi possível criar as imagens"));
    set_palette((RGB*)rc.dados[DADO_PALETA].dat);

    temp = create_bitmap(TELA_L, TELA_A);
    if (!temp)
        return falha(&rc, tr_mensagem("não foi possível criar as imagens"));
    clear(temp);
    rc.fundo = copia_de((BITMAP*)rc.dados[DADO_FUNDO].dat, TELA_L, TELA_A);
    help1 = copia_de((BITMAP*)rc.dados[DADO_AJUDA1].dat, AJUDA_L, AJUDA_A);
    help2 = copia_de((BITMAP*)rc.dados[DADO_AJUDA2].dat, AJUDA_L, AJUDA_A);
    rc.limpo = create_bitmap(AREA_L, AREA_A);
    if (!rc.fundo || !help1 || !help2 || !rc.limpo)
        return falha(&rc, tr_mensagem("não foi possível criar as imagens"));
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

    // The mode: the default one, or study mode's additions to it.
    const modo* m = &MODO_PADRAO;
    if (op.estudo) {
        m = prepara_modo_estudo();
        compara_no_inicio(op.comparar);
        if (!m)
            return falha(&rc, tr_mensagem("não foi possível criar as imagens do modo de estudo"));
    }
    // A set is saved to the file of --poses, or else to the user's own file of sets.
    std::string destino = op.poses ? op.poses : "", sem_destino;
    if (!op.poses)
        destino = caminho_poses_padrao(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), &sem_destino);
    roda_sessao(&PLATAFORMA_X11, m, rc.fundo, rc.limpo, &licao, op.conjunto - 1, destino, sem_destino);
    if (op.estudo)
        libera_modo_estudo();

    libera(&rc);
    return 0;
}
END_OF_MAIN()
