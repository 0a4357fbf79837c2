// The entry point: the start-up, then the title screen and the session of the mode asked
// for, or the export, which needs no display; then the shutdown, and standard output
// checked.
#include <allegro.h>

#include <cstdlib>
#include <string>

#include "app/bitmaps_programa.h"
#include "app/exporta/exporta.h"
#include "app/inicio/inicio.h"
#include "app/inicio/saida_padrao.h"
#include "app/pecas_quadro.h"
#ifdef __EMSCRIPTEN__
#include <sys/stat.h>

#include "app/plataforma/web/plataforma_web.h"
#else
#include "app/plataforma/plataforma_x11.h"
#endif
#include "app/plataforma/reapresenta.h"
#include "app/sessao.h"
#include "aula/caminho_poses.h"
#include "dados/verifica_dados.h"
#include "lingua/traducao.h"

namespace {

// The platform the program runs on: the browser's in the page, else the X11 desktop's.
#ifdef __EMSCRIPTEN__
const plataforma* const PLATAFORMA = &PLATAFORMA_WEB;
#else
const plataforma* const PLATAFORMA = &PLATAFORMA_X11;
#endif

// Shows the title picture until a key is pressed, drawn into the frame over the
// background, and presented once and then at the slow beat (app/plataforma/reapresenta.h).
// The key stays in the buffer: it is the first one the pose editor takes.
void tela_titulo(const plataforma* pl, BITMAP* titulo)
{
    const int x = (TELA_L - TITULO_L) / 2, y = (TELA_A - TITULO_A) / 2;
    long long ultimo = 0;
    bool primeira = true;
    do {
        if (hora_de_apresentar(&ultimo, primeira, pl->ticks())) {
            blit(titulo, temp, 0, 0, x, y, TITULO_L, TITULO_A);
            pl->apresenta_parte(temp, x, y, TITULO_L, TITULO_A);
        }
        primeira = false;
        pl->espera_tecla(ultimo + TICKS_REAPRESENTA);
    } while (!pl->tem_tecla() && !pl->fechar_pedido());
}

// The background, the title over it until a key, then the background again; false when
// the window was closed meanwhile.
bool titulo(const plataforma* pl, const partida& p)
{
    poe_fundo(temp, p.fundo);
    pl->apresenta(temp);
    tela_titulo(pl, (BITMAP*)p.dados[DADO_TITULO].dat);
    poe_fundo(temp, p.fundo);
    pl->apresenta(temp);
    return !pl->fechar_pedido();
}

// The session of the mode asked for, until the user leaves. A set is saved to the file
// of --poses, or else to the user's own file of sets.
int sessao_na_tela(const plataforma* pl, partida* p)
{
    const modo* m = prepara_modo(p);
    if (!m)
        return desiste(p, tr_mensagem("não foi possível criar as imagens do modo de estudo"));
    std::string destino = p->op.poses ? p->op.poses : "", sem_destino;
    if (!p->op.poses)
        destino = caminho_poses_padrao(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), &sem_destino);
    roda_sessao(pl, m, p->fundo, p->limpo, &p->licao, p->op.conjunto - 1, destino, sem_destino);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef __EMSCRIPTEN__
    // The browser's file system starts with a mask of 0777, under which every file
    // the program wrote came out unreadable: 022, as a desktop session's.
    umask(022);
#endif
    guarda_saida_padrao();
    partida p;
    int status = inicia(argc, argv, &p);
    if (status == INICIO_PRONTO) {
        if (!p.com_tela)
            status = exporta(&p);
        else if (titulo(PLATAFORMA, p))
            status = sessao_na_tela(PLATAFORMA, &p);
        else
            status = 0;
        encerra(&p);
    }
#ifdef __EMSCRIPTEN__
    // A main that has waited (ASYNCIFY) returns to nobody: the page learns of the end
    // only through exit.
    std::exit(fecha_saida_padrao(status));
#endif
    return fecha_saida_padrao(status);
}
END_OF_MAIN()
