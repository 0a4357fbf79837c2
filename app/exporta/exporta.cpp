// The export: the datafile loaded without a display, the session set up from the poses,
// and the frames or their numbers written.
#include "app/exporta/exporta.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "app/estudo/modo.h"
#include "app/estudo/play.h"
#include "app/exporta/csv.h"
#include "app/exporta/quadros_sem_tela.h"
#include "app/inicio/pasta_programa.h"
#include "app/inicio/carrega_dados.h"
#include "app/inicio/lingua_pedida.h"
#include "app/bitmaps_programa.h"
#include "arquivos/saida_temporaria.h"
#include "dados/verifica_dados.h"
#include "imagem/gif.h"
#include "imagem/png.h"
#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"
#include "render/modelo.h"

namespace {

// What the export makes and releases; all null until made.
struct recursos_exporta {
    DATAFILE* dados;
    BITMAP* fundo;
    BITMAP* limpo;
    BITMAP* quadro;
    bool estudo;   // study mode's bitmaps were made
};

void libera(recursos_exporta* r)
{
    if (r->estudo)
        libera_modo_estudo();
    for (BITMAP* b : {r->fundo, r->limpo, r->quadro, help1, help2})
        if (b)
            destroy_bitmap(b);
    help1 = help2 = nullptr;
    if (r->dados)
        unload_datafile(r->dados);
    *r = {nullptr, nullptr, nullptr, nullptr, false};
}

BITMAP* copia_de(BITMAP* origem, int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    if (b)
        blit(origem, b, 0, 0, 0, 0, w, h);
    return b;
}

int falha(const std::string& o_que)
{
    std::fprintf(stderr, "quat: %s\n", o_que.c_str());
    return 1;
}

std::string nao_gravou(const std::string& caminho)
{
    return erro_ao_gravar(caminho, errno);
}

// The library started with no system driver, so that nothing looks for a display; the
// datafile, the bitmaps and the palette as main makes them.
bool prepara(recursos_exporta* r, std::string* erro)
{
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    prepara_passos();
    centra_modelo();
    pasta_do_programa pasta = acha_pasta_do_programa();
    if (pasta.fd < 0) {
        *erro = formata(tr_mensagem("não foi possível achar a pasta do programa, onde fica %s"), NOME_DADOS);
        return false;
    }
    r->dados = carrega_dados(pasta.fd, nome_dados());
    close(pasta.fd);
    if (!r->dados) {
        *erro = formata(tr_mensagem("Erro ao rodar %s%s!"), pasta.caminho.c_str(), nome_dados());
        return false;
    }
    set_palette((RGB*)r->dados[DADO_PALETA].dat);
    r->fundo = copia_de((BITMAP*)r->dados[DADO_FUNDO].dat, TELA_L, TELA_A);
    help1 = copia_de((BITMAP*)r->dados[DADO_AJUDA1].dat, AJUDA_L, AJUDA_A);
    help2 = copia_de((BITMAP*)r->dados[DADO_AJUDA2].dat, AJUDA_L, AJUDA_A);
    r->limpo = create_bitmap(AREA_L, AREA_A);
    r->quadro = create_bitmap(TELA_L, TELA_A);
    if (!r->fundo || !help1 || !help2 || !r->limpo || !r->quadro) {
        *erro = tr_mensagem("não foi possível criar as imagens");
        return false;
    }
    clear_to_color(r->limpo, COR_LIMPO);
    clear(r->quadro);
    return true;
}

// The end of one output written whole (ok): closed, renamed into place and its path
// printed; or, when anything failed, its temporary file removed and the reason said.
int termina_saida(saida_temporaria* t, bool ok, const std::string& destino)
{
    if (!ok || !fecha_saida(t) || !publica_saida(t)) {
        const int e = errno;
        descarta_saida(t);
        errno = e;
        return falha(nao_gravou(destino));
    }
    std::printf("%s\n", destino.c_str());
    return 0;
}

int grava_gif(const sessao& s, BITMAP* quadro, const std::string& destino)
{
    saida_temporaria t;
    if (!abre_saida(destino, &t))
        return falha(nao_gravou(destino));
    // The colours of every frame first, for the file's table; a frame is composed in
    // about 20 us, so composing each twice costs less than keeping them all.
    cores_usadas u = {};
    for (int i = 0; i < s.play.n; i++) {
        compoe_quadro(&s, quadro, i);
        soma_cores(&u, quadro_de(quadro));
    }
    escritor_gif* g = abre_gif(t.f, TELA_L, TELA_A, paleta_em_uso(), u, ATRASO_GIF_CS);
    bool ok = g != nullptr;
    for (int i = 0; ok && i < s.play.n; i++) {
        compoe_quadro(&s, quadro, i);
        ok = poe_quadro_gif(g, quadro_de(quadro));
    }
    if (g)
        ok = fecha_gif(g) && ok;
    return termina_saida(&t, ok, destino);
}

int grava_pngs(const sessao& s, BITMAP* quadro, const std::string& saida)
{
    const paleta_arquivo pal = paleta_em_uso();
    std::vector<saida_temporaria> t(s.play.n);
    // Every frame to its temporary file first; only when all are whole, the renames.
    int abertos = 0;
    std::string falhou;
    for (int i = 0; falhou.empty() && i < s.play.n; i++) {
        const std::string destino = caminho_do_quadro(saida, i);
        if (!abre_saida(destino, &t[i])) {
            falhou = nao_gravou(destino);
            break;
        }
        abertos++;
        compoe_quadro(&s, quadro, i);
        if (!escreve_png_indexado(t[i].f, quadro_de(quadro), pal) || !fecha_saida(&t[i]))
            falhou = nao_gravou(destino);
    }
    // The renames, and then the folder they share flushed once.
    if (falhou.empty()) {
        const int publicados = publica_saidas(t.data(), s.play.n);
        if (publicados < s.play.n)
            falhou = nao_gravou(t[publicados].destino);
    }
    if (!falhou.empty()) {
        for (int i = 0; i < abertos; i++)
            descarta_saida(&t[i]);
        return falha(falhou);
    }
    for (int i = 0; i < s.play.n; i++)
        std::printf("%s\n", t[i].destino.c_str());
    return 0;
}

int grava_csv(const sessao& s, const play_estudo* estudo, const std::string& destino)
{
    saida_temporaria t;
    if (!abre_saida(destino, &t))
        return falha(nao_gravou(destino));
    return termina_saida(&t, escreve_csv(t.f, &s.play, estudo), destino);
}

}  // namespace

std::string caminho_do_quadro(const std::string& saida, int i)
{
    char n[16];
    std::snprintf(n, sizeof n, "-%03d.png", i);
    return saida.substr(0, saida.size() - 4) + n;
}

int exporta(const opcoes& op, conjuntos_da_licao* licao)
{
    std::string erro;

    recursos_exporta r = {nullptr, nullptr, nullptr, nullptr, false};
    if (!prepara(&r, &erro)) {
        libera(&r);
        return falha(erro);
    }
    const modo* m = &MODO_PADRAO;
    if (op.estudo) {
        m = prepara_modo_estudo();
        compara_no_inicio(op.comparar);
        if (!m) {
            libera(&r);
            return falha(tr_mensagem("não foi possível criar as imagens do modo de estudo"));
        }
        r.estudo = true;
    }
    // The session is large (its recorded play): kept off the stack.
    static sessao s;
    prepara_sem_tela(&s, m, r.fundo, r.limpo, licao, op.conjunto - 1);

    int status;
    if (op.formato == SAIDA_GIF) {
        status = grava_gif(s, r.quadro, op.exporta);
    } else if (op.formato == SAIDA_PNG) {
        status = grava_pngs(s, r.quadro, op.exporta);
    } else {
        // The common method's orientations, as study mode's comparison makes them.
        static play_estudo comparacao;
        if (op.estudo)
            prepara_play_estudo(&s.play, s.rp.ori_chave, &comparacao);
        status = grava_csv(s, op.estudo ? &comparacao : nullptr, op.exporta);
    }
    libera(&r);
    return status;
}
