// The export: the set's three poses played by the session's player, and each recorded
// frame, or its numbers, and the stills asked for written, all put in place together.
#include "app/exporta/exporta.h"

#include <allegro.h>

#include <cstdio>
#include <memory>

#include "app/bitmaps_programa.h"
#include "app/exporta/imagens_play.h"
#include "app/exporta/lote_saidas.h"
#include "app/exporta/quadros_sem_tela.h"
#include "app/inicio/inicio.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

int exporta(partida* p)
{
    const modo* m = prepara_modo(p);
    if (!m)
        return desiste(p, tr_mensagem("não foi possível criar as imagens do modo de estudo"));
    // The session is large (its recorded play): kept off the stack, and the export's own.
    const std::unique_ptr<sessao> s = std::make_unique<sessao>();
    prepara_sem_tela(s.get(), m, p->fundo, p->limpo, &p->licao, p->op.conjunto - 1);

    const opcoes& op = p->op;
    const forma_imagens f = {op.area, op.escala};
    estudo_da_execucao* estudo = p->estudo;
    if (estudo)
        estudo->estado.vista.leitura = !op.area;
    lote_saidas l;
    if (op.formato == SAIDA_GIF)
        grava_gif_do_play(&l, *s, temp, f, op.exporta);
    else if (op.formato == SAIDA_PNG)
        grava_pngs_do_play(&l, *s, temp, f, op.exporta);
    else
        grava_csv_do_play(&l, *s, estudo ? &estudo->estado.play : nullptr, op.exporta);
    if (op.grafico)
        grava_foto_estudo(&l, s.get(), temp, f, FOTO_GRAFICO, caminho_da_foto(op.exporta, FOTO_GRAFICO));
    if (op.vista_quat)
        grava_foto_estudo(&l, s.get(), temp, f, FOTO_VISTA_QUAT, caminho_da_foto(op.exporta, FOTO_VISTA_QUAT));
    if (!publica_lote(&l)) {
        diz_erro(l.falhou);
        return 1;
    }
    // Each path written, the file a symbolic link leads to for a link (the link stays).
    for (const saida_temporaria& t : l.t)
        std::printf("%s\n", t.destino.c_str());
    return 0;
}
