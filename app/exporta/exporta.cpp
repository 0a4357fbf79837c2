// The export: the set's three poses played by the session's player, and each recorded
// frame, or its numbers, written.
#include "app/exporta/exporta.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/estudo/play.h"
#include "app/exporta/csv.h"
#include "app/exporta/quadros_sem_tela.h"
#include "app/inicio/inicio.h"
#include "app/bitmaps_programa.h"
#include "arquivos/saida_temporaria.h"
#include "imagem/gif.h"
#include "imagem/mudancas_quadro.h"
#include "imagem/png.h"
#include "lingua/erro_arquivo.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

int falha(const std::string& o_que)
{
    diz_erro(o_que);
    return 1;
}

std::string nao_gravou(const std::string& caminho)
{
    return erro_ao_gravar(caminho, errno);
}

// The end of one output written whole (ok): closed, renamed into place and its path
// printed, the path given or, for a symbolic link, the path of the file it leads to,
// the one written (the link stays); or, when anything failed, its temporary file
// removed and the reason said.
int termina_saida(saida_temporaria* t, bool ok, const std::string& destino)
{
    if (!ok || !fecha_saida(t) || !publica_saida(t)) {
        const int e = errno;
        descarta_saida(t);
        errno = e;
        return falha(nao_gravou(destino));
    }
    std::printf("%s\n", t->destino.c_str());
    return 0;
}

int grava_gif(const sessao& s, BITMAP* quadro, const std::string& destino)
{
    saida_temporaria t;
    if (!abre_saida(destino, &t))
        return falha(nao_gravou(destino));
    // The file's table holds the colours of every frame, so no frame is written before
    // all are composed. Each frame is composed once and kept as the pixels that changed
    // from the frame before (a play's 101 frames of 640x480 keep 31 MB whole, about 1 MB
    // so); then each is made whole again from them, in turn, for the writer.
    mudancas_quadro m;
    cores_usadas u = {};
    for (int i = 0; i < s.play.n; i++) {
        compoe_quadro(&s, quadro, i);
        const quadro_indexado q = quadro_de(quadro);
        soma_cores(&u, q);
        grava_mudancas(&m, q);
    }
    escritor_gif* g = abre_gif(t.f, TELA_L, TELA_A, paleta_em_uso(), u, ATRASO_GIF_CS);
    bool ok = g != nullptr;
    quadro_indexado q;
    for (int i = 0; ok && i < s.play.n; i++) {
        repoe_quadro(m, i, &q);
        ok = poe_quadro_gif(g, q);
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
    // The renames, and then the folder they share flushed once; a rename that fails
    // undoes those before it, so the old frames stay and no new one is left.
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
    // As termina_saida prints them.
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

int exporta(partida* p)
{
    const modo* m = prepara_modo(p);
    if (!m)
        return desiste(p, tr_mensagem("não foi possível criar as imagens do modo de estudo"));
    // The session is large (its recorded play): kept off the stack, and the export's own.
    const std::unique_ptr<sessao> s = std::make_unique<sessao>();
    prepara_sem_tela(s.get(), m, p->fundo, p->limpo, &p->licao, p->op.conjunto - 1);

    const opcoes& op = p->op;
    if (op.formato == SAIDA_GIF)
        return grava_gif(*s, temp, op.exporta);
    if (op.formato == SAIDA_PNG)
        return grava_pngs(*s, temp, op.exporta);
    // The common method's orientations, as study mode's comparison makes them.
    std::unique_ptr<play_estudo> comparacao;
    if (op.estudo) {
        comparacao = std::make_unique<play_estudo>();
        prepara_play_estudo(&s->play, s->rp.ori_chave, comparacao.get());
    }
    return grava_csv(*s, comparacao.get(), op.exporta);
}
