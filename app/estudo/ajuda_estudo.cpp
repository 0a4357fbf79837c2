// Study mode's help pages.
#include "app/estudo/ajuda_estudo.h"

#include "app/estudo/cores_estudo.h"
#include "app/bitmaps_programa.h"
#include "render/pagina_texto.h"

bool desenha_pagina_estudo(BITMAP* b)
{
    const char* titulo = tr("Modo de estudo");
    const char* rodape = tr(RODAPE_AJUDA_ESTUDO);
    // Drawn without its heading if that fails: the page's keys still read.
    cabecalho_ajuda(b, titulo, "3/3", rodape, COR_NOTA_ESTUDO);
    // The descriptions start one character past "R, H, Esc".
    pagina_texto pg{b, 54, MARGEM + 10 * LETRA};
    paragrafo(pg, "",
              tr_corrido("O painel mostra a pose e os números. No editor, 1 a 9, PgUp e PgDn "
                         "tocam os conjuntos, I digita uma pose; N: a nota."));
    secao(pg, tr("Durante o movimento"));
    tecla(pg, tr("Espaço"), tr_corrido("pausa / continua"));
    tecla(pg, tr("Setas"), tr_corrido("em pausa: um quadro adiante / atrás"));
    tecla(pg, "+ / -", tr_corrido("velocidade em dobro / pela metade, de 1/4x a 4x (1x: 30 ms por quadro)"));
    tecla(pg, "R", tr_corrido("recomeça do quadro 0"));
    tecla(pg, "H", tr_corrido("ajuda; o movimento espera por ela"));
    tecla(pg, "T", tr_corrido("rastro: o centro a cada quadro, a letra a cada 10"));
    tecla(pg, "C", tr_corrido("outro método, noutra cor"));
    tecla(pg, "G / V", tr_corrido("em pausa: gráfico (L) / quatérnios (Z)"));
    secao(pg, tr("Depois do movimento"));
    tecla(pg, "G / V", tr_corrido("gráfico das velocidades / quatérnios em 3D; outra tecla os fecha"));
    tecla(pg, "T/C/S/Z", tr_corrido("rastro / método / painéis / caminho"));
    tecla(pg, "P / E", tr_corrido("grava, com um nome / exporta GIF e CSV"));
    tecla(pg, "R, H, Esc", tr_corrido("como na página 2"));
    secao(pg, tr("Os métodos comuns"));
    paragrafo(pg, "",
              tr_corrido("slerp por pares; nlerp, a média normalizada; squad, a curva de Shoemake; "
                         "euler, os três ângulos um a um. Todos passam pelas chaves nos mesmos "
                         "quadros; no gráfico, o de C mais grosso."));
    return pagina_cabe(pg) && cabecalho_cabe(titulo, "3/3", rodape);
}

// Pages 1 and 2 are the datafile's with two bands redrawn, not drawn afresh: drawn
// afresh, their text would be written twice, in gera_dados and here, and the two could
// drift apart; as copies they stay the default mode's pages word for word. Only the
// corners and the footer name other pages, and render/pagina_texto draws each over a
// band of its own.
void prepara_paginas_estudo(BITMAP* p1, BITMAP* p2, BITMAP* p3)
{
    BITMAP* dados[] = {p1, p2};
    const char* numero[] = {"1/3", "2/3"};
    for (int i = 0; i < 2; i++) {
        cantos_ajuda(dados[i], numero[i], COR_NOTA_ESTUDO);
        rodape_ajuda(dados[i], tr(RODAPE_AJUDA_ESTUDO), COR_NOTA_ESTUDO);
    }
    desenha_pagina_estudo(p3);
}
