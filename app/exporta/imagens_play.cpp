// The files made from a recorded play.
#include "app/exporta/imagens_play.h"

#include "app/estudo/estado_estudo.h"
#include "app/estudo/grafico.h"
#include "app/estudo/vista_quat.h"
#include "app/exporta/csv.h"
#include "app/exporta/quadros_sem_tela.h"
#include "app/inicio/saida_e_entrada.h"
#include "imagem/gif.h"
#include "imagem/mudancas_quadro.h"
#include "imagem/png.h"

namespace {

// Frame i of the play composed into quadro and taken as f shows it.
quadro_indexado quadro_do_play(const sessao& s, BITMAP* quadro, forma_imagens f, int i)
{
    compoe_quadro(&s, quadro, i);
    return quadro_exportado(quadro, retangulo_de(f, AREA_Y2), f);
}

}  // namespace

void grava_gif_do_play(lote_saidas* l, const sessao& s, BITMAP* quadro, forma_imagens f, const std::string& destino)
{
    const int t = abre_no_lote(l, destino);
    if (t < 0)
        return;
    // The file's table holds the colours of every frame, so no frame is written before
    // all are composed. Each frame is composed once and kept as the pixels that changed
    // from the frame before (a play's 101 frames of 640x480 keep 31 MB whole, about 1 MB
    // so); then each is made whole again from them, in turn, for the writer.
    mudancas_quadro m;
    cores_usadas u = {};
    int largura = 0, altura = 0;
    for (int i = 0; i < s.play.n; i++) {
        const quadro_indexado q = quadro_do_play(s, quadro, f, i);
        largura = q.largura;
        altura = q.altura;
        soma_cores(&u, q);
        grava_mudancas(&m, q);
    }
    escritor_gif* g = abre_gif(l->t[t].f, largura, altura, paleta_em_uso(), u, ATRASO_GIF_CS);
    bool ok = g != nullptr;
    quadro_indexado q;
    for (int i = 0; ok && i < s.play.n; i++) {
        repoe_quadro(m, i, &q);
        ok = poe_quadro_gif(g, q);
    }
    if (g)
        ok = fecha_gif(g) && ok;
    fecha_no_lote(l, t, ok);
}

void grava_pngs_do_play(lote_saidas* l, const sessao& s, BITMAP* quadro, forma_imagens f, const std::string& saida)
{
    const paleta_arquivo pal = paleta_em_uso();
    for (int i = 0; i < s.play.n; i++) {
        const int t = abre_no_lote(l, caminho_do_quadro(saida, i));
        if (t < 0 || !fecha_no_lote(l, t, escreve_png_indexado(l->t[t].f, quadro_do_play(s, quadro, f, i), pal)))
            return;
    }
}

void grava_csv_do_play(lote_saidas* l, const sessao& s, const play_estudo* estudo, const std::string& destino)
{
    const int t = abre_no_lote(l, destino);
    if (t >= 0)
        fecha_no_lote(l, t, escreve_csv(l->t[t].f, &s.play, estudo));
}

void grava_foto_estudo(lote_saidas* l, sessao* s, BITMAP* quadro, forma_imagens f, foto_estudo foto,
                       const std::string& destino)
{
    const int t = abre_no_lote(l, destino);
    if (t < 0)
        return;
    // The menu's frame with the still over it: the mode's own answer to G or V there,
    // whatever it draws, then another key that closes it again.
    s->m->compoe_menu(s, quadro);
    s->m->tecla_menu(s, quadro, (foto == FOTO_GRAFICO ? KEY_G : KEY_V) << 8);
    const quadro_indexado q = quadro_exportado(quadro, retangulo_de(f, GRAFICO_Y2), f);
    fecha_no_lote(l, t, escreve_png_indexado(l->t[t].f, q, paleta_em_uso()));
    s->m->tecla_menu(s, quadro, KEY_SPACE << 8);
}
