// Study mode's help page.
#include "app/estudo/ajuda.h"

#include "app/tela.h"
#include "render/pagina_texto.h"

// The heading goes on first, then the text through the one pg. No call names a row, so the order
// of the calls is the order on the page.
void desenha_pagina_estudo(BITMAP* b)
{
    // Drawn without its heading if that fails: the page's keys still read.
    cabecalho_ajuda(b, "Modo de estudo", "estudo", "F1, F2: páginas 1 e 2    F3 (segure): sai",
                    COR_NOTA);
    // The descriptions start one character past "R, H, Esc".
    pagina_texto pg{b, 54, MARGEM + 10 * LETRA};
    paragrafo(pg, "", "O painel sob a área de trabalho mostra a pose: posição, quatérnio e o "
                      "giro em graus em torno de um eixo.");
    secao(pg, "Durante o movimento");
    tecla(pg, "Espaço", "pausa / continua");
    tecla(pg, "Direita", "em pausa: um quadro adiante");
    tecla(pg, "Esquerda", "em pausa: um quadro atrás");
    // These figures restate app/controle_play.h: levels -2 to 2 are 2^-2 = 1/4x to 2^2 = 4x, and a
    // frame lasts 120 ms at the slowest, 7.5 ms at the fastest. From 1x, a third press of +
    // changes nothing.
    tecla(pg, "+ / -", "velocidade em dobro / pela metade, de 1/4x a 4x (1x: 30 ms por quadro)");
    tecla(pg, "R", "em pausa: recomeça do quadro 0");
    tecla(pg, "T", "rastro: o centro a cada quadro, a letra a cada 10");
    tecla(pg, "C", "o método comum ao lado, em azul");
    secao(pg, "Depois do movimento");
    tecla(pg, "G", "gráfico da velocidade angular; qualquer tecla o fecha");
    tecla(pg, "T / C", "rastro / método comum no último quadro");
    tecla(pg, "R, H, Esc", "como na página 2");
    secao(pg, "O método comum");
    // The jump comes from arcs of unequal size: 90 degrees and then 30 in equal times cut the
    // speed to a third at the join.
    paragrafo(pg, "", "Slerp por pares, o de quase todo programa de animação: da 1ª à 2ª "
                      "orientação até a 2ª posição-chave, depois da 2ª à 3ª, cada trecho com "
                      "velocidade constante. No gráfico, a velocidade dele salta na 2ª pose-chave.");
}
