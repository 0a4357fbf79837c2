// The playback exported from study mode's menu.
#include "app/exporta/exporta_do_menu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "app/bitmaps_programa.h"
#include "app/estudo/estado_estudo.h"
#include "app/exporta/imagens_play.h"
#include "app/exporta/lote_saidas.h"
#include "arquivos/saida_temporaria.h"
#include "aula/grava_poses.h"
#include "lingua/formata.h"
#include "lingua/traducao.h"

namespace {

bool existe(const std::string& caminho)
{
    struct stat st;
    return lstat(caminho.c_str(), &st) == 0;
}

}  // namespace

void nomes_ao_lado(const std::string& poses, std::string* gif, std::string* csv)
{
    const size_t barra = poses.rfind('/');
    const size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    const size_t ponto = poses.rfind('.');
    const std::string nome = ponto != std::string::npos && ponto > inicio ? poses.substr(0, ponto) : poses;
    for (int n = 1;; n++) {
        *gif = formata("%s-%d.gif", nome.c_str(), n);
        *csv = formata("%s-%d.csv", nome.c_str(), n);
        if (!existe(*gif) && !existe(*csv))
            return;
    }
}

std::string exporta_do_menu(sessao* s, bool* ok)
{
    *ok = false;
    std::string motivo = s->sem_destino;
    if (!s->destino.empty()) {
        std::string gif, csv;
        nomes_ao_lado(s->destino, &gif, &csv);
        estado_estudo* e = static_cast<estado_estudo*>(s->m->estado);
        // The frames at the speed the GIF plays them: the readout then says 1x.
        const int nivel = s->nivel;
        s->nivel = 0;
        // Beside the program's own pose file, its folder is made as P makes it, and goes
        // again if the export then fails; beside a file of --poses none is made.
        const bool proprio = !(s->licao && s->licao->do_usuario && s->licao->arquivo == s->destino);
        const std::string pasta = pasta_de(gif);
        bool feita = false;
        motivo = proprio ? cria_pasta_propria(pasta, gif, &feita) : "";
        lote_saidas l;
        if (motivo.empty()) {
            grava_gif_do_play(&l, *s, temp, FORMA_INTEIRA, gif);
            grava_csv_do_play(&l, *s, &e->play, csv);
            *ok = publica_lote(&l);
            motivo = l.falhou;
        }
        s->nivel = nivel;
        if (!*ok && feita && rmdir(pasta.c_str()) == 0)
            sincroniza_pasta(pasta_de(pasta));
        if (*ok) {
            for (const saida_temporaria& t : l.t) {
                std::printf("%s\n", t.destino.c_str());
                if (s->p && s->p->oferece_arquivo)
                    s->p->oferece_arquivo(t.destino.c_str());
            }
            std::fflush(stdout);
            return formata(tr("reprodução exportada em %s e %s"), l.t[0].destino.c_str(), l.t[1].destino.c_str());
        }
    }
    diz_erro(formata(tr_mensagem("não exportei a reprodução: %s"), motivo.c_str()));
    return motivo;
}
