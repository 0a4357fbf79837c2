// The start-up shared by the window program and the export.
#include "app/inicio/inicio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "app/bitmaps_programa.h"
#include "app/editor.h"
#include "app/estudo/modo.h"
#include "app/inicio/carrega_dados.h"
#include "app/inicio/lingua_pedida.h"
#include "app/inicio/pasta_programa.h"
#include "app/inicio/saida_e_entrada.h"
#include "app/plataforma/apresenta.h"
#include "app/plataforma/janela.h"
#include "app/plataforma/ritmo.h"
#include "dados/verifica_dados.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"
#include "render/modelo.h"

namespace {

// A failure whose line says all: everything released and the library shut down first.
int para(partida* p, int status, const std::string& o_que)
{
    encerra(p);
    allegro_exit();
    diz_erro(o_que);
    return status;
}

// The file of sets, read before anything opens: a bad one ends the program with the
// message that names its line, and nothing is drawn. In study mode a file yet to be
// made is a lesson yet to be saved: P makes it. An export whose output is that very file
// ends it too, with status 2.
int le_sets(partida* p)
{
    const opcoes& op = p->op;
    p->licao = {{}, op.poses ? op.poses : "", op.poses != nullptr};
    std::string erro;
    struct stat st;
    // A file of only its first line and comments, likewise: a lesson yet to be filled.
    const bool a_preencher = op.poses && op.estudo && op.conjunto == 0;
    const bool nova = a_preencher && lstat(op.poses, &st) != 0 && errno == ENOENT;
    bool vazia = false;
    if (nova) {
        diz_erro(formata(tr_mensagem("%s ainda não existe; P no fim do movimento grava nele o primeiro conjunto"),
                         op.poses));
    } else if (op.poses && !le_aula(op.poses, true, &p->licao, &erro, a_preencher ? &vazia : nullptr)) {
        diz_erro(erro);
        return OPCOES_STATUS_ERRO;
    } else if (vazia) {
        diz_erro(formata(tr_mensagem("%s ainda não tem conjuntos; P no fim do movimento grava nele o primeiro"),
                         op.poses));
    }
    // A set the file does not have is a failure of the run, not of the file.
    if (op.poses && !tem_conjunto(p->licao, op.conjunto, &erro)) {
        diz_erro(erro);
        return 1;
    }
    // An export over its own pose file is refused before anything is written.
    const std::string sobre = saida_que_e_a_entrada(op);
    if (!sobre.empty()) {
        diz_erro(formata(
            tr_mensagem("%s é o próprio arquivo de poses %s: a exportação o destruiria; escolha outra saída"),
            sobre.c_str(), op.poses));
        return OPCOES_STATUS_ERRO;
    }
    return INICIO_PRONTO;
}

// The library, started here and nowhere else: for the export with no system driver, so
// that nothing looks for a display; for the window program with the display's, its
// mouse, keyboard, timer and window. The mouse is read only by a mode that takes the
// pointer (study mode, app/plataforma/ponteiro_x11.h): a missing one does not matter.
int inicia_biblioteca(partida* p)
{
    if (install_allegro(p->com_tela ? SYSTEM_AUTODETECT : SYSTEM_NONE, &errno, atexit) != 0) {
        // With no display to open the library gives no reason of its own.
        diz_erro(formata(tr_mensagem("não foi possível iniciar a biblioteca gráfica: %s"),
                         allegro_error[0] ? allegro_error
                                          : tr_mensagem("nenhuma tela gráfica disponível (verifique DISPLAY)")));
        return 1;
    }
    if (p->com_tela) {
        install_mouse();
        if (install_keyboard() != 0)
            return desiste(p, tr_mensagem("não foi possível instalar o teclado"));
        if (install_timer() != 0)
            return desiste(p, tr_mensagem("não foi possível instalar o temporizador"));
        inicia_ritmo();
        acorda_com_teclas();
        prepara_janela();
    }
    // The datafile loads with no graphics mode set (the window's opens after it), so
    // its 8-bit pictures are converted to the colour depth set here: 8, the library's
    // default, made explicit, keeps their colour numbers.
    set_color_depth(8);
    return INICIO_PRONTO;
}

// Study mode without a file of its own has the lesson that comes with the program.
// Without it study mode still runs, its keys 1-9 then doing nothing, unless a set of it
// was asked for. With a file of its own, the lesson's sets follow the file's for PgUp
// and PgDn, and a lesson that cannot be read is only said. The ready-made lesson's
// names and notes are the catalogues' texts too (scripts/extrai_textos.sh reads them
// from the file), so that they read in the run's language; a file of one's own is
// shown as it is written.
int le_licao_pronta(partida* p, const std::string& pasta)
{
    std::string erro;
    conjuntos_da_licao pronta{{}, "", false};
    const bool lida = le_aula(pasta + NOME_LICOES, false, &pronta, &erro);
    for (conjunto_poses& c : pronta.conjuntos) {
        c.nome = tr(c.nome.c_str());
        if (!c.nota.empty())
            c.nota = tr(c.nota.c_str());
    }
    if (p->op.poses) {
        if (!lida)
            diz_erro(formata(tr_mensagem("sem a lição pronta: %s"), erro.c_str()));
        p->licao.pronta = std::move(pronta.conjuntos);
        return INICIO_PRONTO;
    }
    p->licao = std::move(pronta);
    if (!lida || !tem_conjunto(p->licao, p->op.conjunto, &erro)) {
        if (p->op.conjunto > 0)
            return para(p, lida ? 1 : OPCOES_STATUS_ERRO, erro);
        diz_erro(formata(tr_mensagem("sem a lição pronta: %s"), erro.c_str()));
        p->licao.conjuntos.clear();
    }
    return INICIO_PRONTO;
}

// The datafile in the program's own folder, or nowhere: another quat.dat in the current
// folder is never read.
int carrega(partida* p)
{
    pasta_do_programa pasta = acha_pasta_do_programa();
    if (pasta.fd < 0)
        return para(p, 1,
                    formata(tr_mensagem("não foi possível achar a pasta do programa, onde fica %s"), NOME_DADOS));
    // A CSV draws no picture: its datafile is neither read nor checked, 10 of its 15 ms;
    // but study mode's stills beside it do.
    const bool figuras = p->op.formato != SAIDA_CSV || p->op.grafico || p->op.vista_quat;
    if (figuras)
        p->dados = carrega_dados(pasta.fd, nome_dados());
    close(pasta.fd);
    if (p->op.estudo && (p->dados || !figuras)) {
        const int status = le_licao_pronta(p, pasta.caminho);
        if (status != INICIO_PRONTO)
            return status;
    }
    if (figuras && !p->dados) {
        const std::string mensagem =
            formata(tr_mensagem("Erro ao rodar %s%s!"), pasta.caminho.c_str(), nome_dados());
        if (p->com_tela) {
            // The window program's own words for it, on standard output.
            encerra(p);
            allegro_exit();
            std::printf("%s\n\n", mensagem.c_str());
            return 1;
        }
        return para(p, 1, mensagem);
    }
    return INICIO_PRONTO;
}

// The largest scale up to the one asked for whose window the desktop holds, said on
// standard error when it is smaller; the one asked for where the desktop's size is
// unknown.
int escala_que_cabe(int pedida)
{
    int w = 0, h = 0;
    if (pedida == 1 || get_desktop_resolution(&w, &h) != 0 || w <= 0 || h <= 0)
        return pedida;
    int escala = pedida;
    while (escala > 1 && (TELA_L * escala > w || TELA_A * escala > h))
        escala--;
    if (escala < pedida)
        diz_erro(formata(tr_mensagem("a janela da escala %d (%dx%d) não cabe na tela de %dx%d; fica a escala %d"),
                         pedida, TELA_L * pedida, TELA_A * pedida, w, h, escala));
    return escala;
}

// The graphics mode: 640x480 by the library's choice of driver, full screen where the
// display can switch to it; with a scale above 1, a window that many times as large, as
// the full-screen driver would instead switch a large screen down to that size or cover
// all of it, and at most as large as the desktop (still a window when only scale 1
// fits). Then the window's own settings and the present step's.
int abre_modo(partida* p)
{
    const bool janela = p->op.escala > 1;
    const int escala = p->op.escala = escala_que_cabe(p->op.escala);
    const bool aberto = !janela
                            ? set_gfx_mode(GFX_AUTODETECT, TELA_L, TELA_A, 0, 0) == 0
                            : set_gfx_mode(GFX_AUTODETECT_WINDOWED, TELA_L * escala, TELA_A * escala, 0, 0) == 0;
    if (!aberto)
        return desiste(p, formata(tr_mensagem("não foi possível abrir o modo %dx%d em 256 cores"), TELA_L * escala,
                                  TELA_A * escala));
    completa_janela();
    if (!prepara_apresenta(escala))
        return desiste(p, tr_mensagem("não foi possível criar as imagens"));
    return INICIO_PRONTO;
}

// The part of a datafile picture that is used, w x h at its top left, sharing its pixels:
// the datafile's own bitmap is used nowhere else, so a copy of it would keep the same
// picture twice, 0.68 MB of the background and the two help pages.
BITMAP* parte_de(BITMAP* origem, int w, int h)
{
    return create_sub_bitmap(origem, 0, 0, w, h);
}

// Without a datafile (a CSV), a blank picture of that size in its place.
BITMAP* em_branco(int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    if (b)
        clear(b);
    return b;
}

// The palette and the bitmaps made from the datafile: the drawing buffer, the
// background, the help pages and the blank work area. A CSV composes no frame, so it
// has no drawing buffer, and blank help pages only for study mode, which writes on
// them: each bitmap touched costs its page faults, about 0.3 ms a screen-sized one.
int faz_bitmaps(partida* p)
{
    const bool paginas = p->dados || p->op.estudo;
    if (p->dados) {
        // Without waiting for a vertical retrace, which the X11 driver simulates with
        // about 29 sleeps of 1 ms: 27 ms of the start to the title. Nothing is on the
        // screen yet to tear, and the palette set is the same.
        set_palette_range((RGB*)p->dados[DADO_PALETA].dat, 0, PAL_SIZE - 1, FALSE);
        temp = em_branco(TELA_L, TELA_A);
        p->fundo = parte_de((BITMAP*)p->dados[DADO_FUNDO].dat, TELA_L, TELA_A);
        help1 = parte_de((BITMAP*)p->dados[DADO_AJUDA1].dat, AJUDA_L, AJUDA_A);
        help2 = parte_de((BITMAP*)p->dados[DADO_AJUDA2].dat, AJUDA_L, AJUDA_A);
    } else {
        p->fundo = em_branco(TELA_L, TELA_A);
        if (paginas) {
            help1 = em_branco(AJUDA_L, AJUDA_A);
            help2 = em_branco(AJUDA_L, AJUDA_A);
        }
    }
    p->limpo = create_bitmap(AREA_L, AREA_A);
    if ((p->dados && !temp) || !p->fundo || (paginas && (!help1 || !help2)) || !p->limpo)
        return desiste(p, tr_mensagem("não foi possível criar as imagens"));
    clear_to_color(p->limpo, COR_LIMPO);
    return INICIO_PRONTO;
}

}  // namespace

int inicia(int argc, char** argv, partida* p)
{
    // The language first, so that the options' messages and the usage are in it.
    escolhe_lingua(lingua_da_linha(argc, argv), stderr);
    switch (le_opcoes(argc, argv, &p->op, stderr)) {
    case OPCOES_AJUDA: escreve_uso(stdout); return 0;
    case OPCOES_ERRO: return OPCOES_STATUS_ERRO;
    case OPCOES_RODA: break;
    }
    // An export opens no display: the library never looks for one.
    p->com_tela = p->op.formato == SAIDA_NENHUMA;
    prepara_passos();
    centra_modelo();
    int status = le_sets(p);
    if (status == INICIO_PRONTO)
        status = inicia_biblioteca(p);
    if (status == INICIO_PRONTO)
        status = carrega(p);
    if (status == INICIO_PRONTO && p->com_tela)
        status = abre_modo(p);
    if (status == INICIO_PRONTO)
        status = faz_bitmaps(p);
    return status;
}

const modo* prepara_modo(partida* p)
{
    if (!p->op.estudo)
        return &MODO_PADRAO;
    p->estudo = prepara_modo_estudo(p->op.comparar, p->op.paleta);
    return p->estudo ? &p->estudo->registro : nullptr;
}

int desiste(partida* p, const std::string& o_que)
{
    if (!p->com_tela)
        return para(p, 1, o_que);
    char motivo[ALLEGRO_ERROR_SIZE];
    std::snprintf(motivo, sizeof motivo, "%s",
                  allegro_error[0] ? allegro_error : tr_mensagem("motivo desconhecido"));
    return para(p, 1, o_que + ": " + motivo);
}

void encerra(partida* p)
{
    // The present step first: the enlarged window's conversion reads the last frame.
    if (p->com_tela)
        libera_apresenta();
    libera_modo_estudo(p->estudo);
    p->estudo = nullptr;
    // The parts of the datafile's pictures before the datafile itself.
    for (BITMAP* b : {p->fundo, temp, help1, help2, p->limpo})
        if (b)
            destroy_bitmap(b);
    if (p->dados)
        unload_datafile(p->dados);
    p->dados = nullptr;
    p->fundo = p->limpo = temp = help1 = help2 = nullptr;
}
