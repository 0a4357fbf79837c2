// Study mode's help page and its viewer.
#include "app/estudo_ajuda.h"

#include <string>
#include <vector>

#include "app/apresenta.h"
#include "app/janela.h"
#include "app/quadro.h"
#include "app/ritmo.h"
#include "app/tela.h"
#include "dados/cores.h"

namespace {

// The layout of the datafile's help pages: the 8x8 font, 11 rows a line, 20 pixels of
// margin, the heading twice as large.
constexpr int LETRA = 8;
constexpr int LINHA = 11;
constexpr int MARGEM = 20;
// Where the key tables' second column starts: one character past "R, H, Esc".
constexpr int COLUNA = MARGEM + 10 * LETRA;

int largura(const std::string& s)
{
    return text_length(font, s.c_str());
}

// Background -1 draws only the glyphs' own pixels, leaving what lies behind them.
void texto(BITMAP* b, const std::string& s, int x, int y, int cor)
{
    textout_ex(b, font, s.c_str(), x, y, cor, -1);
}

// Breaks s into lines at most `max` pixels wide, at spaces.
std::vector<std::string> quebra(const std::string& s, int max)
{
    std::vector<std::string> linhas;
    std::string atual, palavra;
    // Runs one step past the last character, so that the end of the text closes the last word just
    // as a space would.
    for (size_t i = 0; i <= s.size(); i++) {
        if (i < s.size() && s[i] != ' ') {
            palavra += s[i];
            continue;
        }
        // Nothing gathered since the last space: leading, trailing and repeated spaces vanish
        // here.
        if (palavra.empty())
            continue;
        std::string tentativa = atual.empty() ? palavra : atual + " " + palavra;
        // A line is closed only if it already holds something, so a single word wider than max
        // gets a line to itself and sticks out rather than being cut or looping.
        if (!atual.empty() && largura(tentativa) > max) {
            linhas.push_back(atual);
            atual = palavra;
        } else {
            atual = tentativa;
        }
        palavra.clear();
    }
    // Empty text, or text of spaces alone, yields no lines at all.
    if (!atual.empty())
        linhas.push_back(atual);
    return linhas;
}

// The page being filled and the row where the next text goes. Each helper below draws at y and
// moves it down past what it drew, so the order of the calls is the order on the page.
struct folha {
    BITMAP* b;
    int y;
};

void secao(folha& f, const std::string& titulo)
{
    f.y += 5;
    texto(f.b, titulo, MARGEM, f.y, COR_TITULO);
    f.y += LINHA + 2;
}

// The name and the action's first line share a row, because y moves only once that line is drawn;
// further lines stay in the second column. The name is not wrapped: past ten characters it would
// run into the action.
void tecla(folha& f, const std::string& nome, const std::string& acao)
{
    texto(f.b, nome, MARGEM, f.y, COR_TECLA);
    for (const std::string& l : quebra(acao, AJUDA_L - MARGEM - COLUNA)) {
        texto(f.b, l, COLUNA, f.y, COR_TEXTO);
        f.y += LINHA;
    }
    f.y += 2;
}

void paragrafo(folha& f, const std::string& s)
{
    for (const std::string& l : quebra(s, AJUDA_L - 2 * MARGEM)) {
        texto(f.b, l, MARGEM, f.y, COR_TEXTO);
        f.y += LINHA;
    }
    f.y += 3;
}

// The heading twice as large with its shadow, as on the other pages: the glyphs drawn
// on a small bitmap cleared to the mask colour 0, then stretched.
void titulo_grande(BITMAP* b, const std::string& s, int y)
{
    int l = largura(s);
    // If the bitmap cannot be made, the page simply goes without its heading.
    BITMAP* pequeno = create_bitmap(l, LETRA);
    if (!pequeno)
        return;
    int x = (AJUDA_L - 2 * l) / 2;
    clear_to_color(pequeno, 0);
    // The shadow goes first, two pixels right and down, so that the heading painted afterwards
    // lies on top of it.
    texto(pequeno, s, 0, 0, COR_SOMBRA);
    masked_stretch_blit(pequeno, b, 0, 0, l, LETRA, x + 2, y + 2, 2 * l, 2 * LETRA);
    clear_to_color(pequeno, 0);
    texto(pequeno, s, 0, 0, COR_TITULO);
    masked_stretch_blit(pequeno, b, 0, 0, l, LETRA, x, y, 2 * l, 2 * LETRA);
    destroy_bitmap(pequeno);
}

}  // namespace

// Draws the fixed frame first (border, header, rules and footer, at set coordinates), then lets
// the text flow down between the rules. The bitmap must be AJUDA_L by AJUDA_A, and the font
// already set, since every width is measured with it.
void desenha_pagina_estudo(BITMAP* b)
{
    clear_to_color(b, COR_PAINEL);
    rect(b, 0, 0, AJUDA_L - 1, AJUDA_A - 1, COR_LUZ);
    rect(b, 1, 1, AJUDA_L - 2, AJUDA_A - 2, COR_SOMBRA);
    texto(b, "Ajuda", MARGEM, 10, COR_NOTA);
    texto(b, "estudo", AJUDA_L - MARGEM - largura("estudo"), 10, COR_NOTA);
    titulo_grande(b, "Modo de estudo", 22);
    hline(b, MARGEM, 46, AJUDA_L - MARGEM - 1, COR_LUZ);
    hline(b, MARGEM, AJUDA_A - 28, AJUDA_L - MARGEM - 1, COR_LUZ);
    const std::string rodape = "F1, F2: páginas 1 e 2    F3 (segure): sai";
    texto(b, rodape, (AJUDA_L - largura(rodape)) / 2, AJUDA_A - 18, COR_NOTA);

    // The text starts below the upper rule at row 46 and has to end above the lower one at AJUDA_A
    // - 28. No helper tests y against that, so added lines need checking on the page.
    folha f{b, 54};
    paragrafo(f, "O painel sob a área de trabalho mostra a pose: posição, quatérnio e o giro "
                 "em graus em torno de um eixo.");
    secao(f, "Durante o movimento");
    tecla(f, "Espaço", "pausa / continua");
    tecla(f, "Direita", "em pausa: um quadro adiante");
    tecla(f, "Esquerda", "em pausa: um quadro atrás");
    tecla(f, "+ / -", "velocidade em dobro / pela metade, de 1/4x a 4x (1x: 30 ms por quadro)");
    tecla(f, "R", "em pausa: recomeça do quadro 0");
    tecla(f, "T", "rastro: o centro a cada quadro, a letra a cada 10");
    tecla(f, "C", "o método comum ao lado, em azul");
    secao(f, "Depois do movimento");
    tecla(f, "G", "gráfico da velocidade angular; qualquer tecla o fecha");
    tecla(f, "T / C", "rastro / método comum no último quadro");
    tecla(f, "R, H, Esc", "como na página 2");
    secao(f, "O método comum");
    paragrafo(f, "Slerp por pares, o de quase todo programa de animação: da 1ª à 2ª "
                 "orientação até a 2ª posição-chave, depois da 2ª à 3ª, cada trecho com "
                 "velocidade constante. No gráfico, a velocidade dele salta na 2ª pose-chave.");
}

// Opens on the first help page, not on the study page, which F4 brings up. Each pass redraws the
// current page centred on the screen, takes at most one key from the buffer and then waits, so a
// page chosen in one pass appears in the next. pagina_estudo is only read here and stays the
// caller's.
void mostra_ajuda_estudo(BITMAP* pagina_estudo)
{
    BITMAP* pagina = help1;
    const int x = (TELA_L - AJUDA_L) / 2, y = (TELA_A - AJUDA_A) / 2;
    sem_recorte(temp);
    for (;;) {
        blit(pagina, temp, 0, 0, x, y, AJUDA_L, AJUDA_A);
        apresenta_parte(temp, x, y, AJUDA_L, AJUDA_A);
        if (keypressed()) {
            // readkey puts the scancode in the high byte and the character in the low one.
            int t = readkey() >> 8;
            if (t == KEY_F1)
                pagina = help1;
            else if (t == KEY_F2)
                pagina = help2;
            else if (t == KEY_F4)
                pagina = pagina_estudo;
        }
        // F3 is read from the live key table rather than the buffer, so it must be down at the
        // moment of this test, hence the footer's advice to hold it. A request to close the window
        // leaves the same way.
        if (key[KEY_F3] || fechar_pedido())
            return;
        espera_tick_ou_tecla();
    }
}
