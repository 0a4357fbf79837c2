// Draws the pictures of a datafile and writes each to its own 8-bit PCX file with the
// palette: the title, the screen background, the two help pages and the palette
// itself, their texts in Portuguese (quat.dat) or in the language of a catalogue
// (quat-LINGUA.dat). Run with no display: only memory bitmaps and the built-in font.
// A text that does not fit its place (a line past its margin, a page's text past its
// end) stops the build: the pictures are checked in every language they are made in.
//
// Usage: gera_dados <directory> [<language> <folder of the catalogues>]   (writes
// titulo.pcx, fundo.pcx, ajuda1.pcx, ajuda2.pcx and paleta.pcx there; the build packs
// them in that order).
#include <allegro.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>


#include "render/medidas.h"
#include "render/cores.h"
#include "render/pagina_texto.h"
#include "lingua/traducao.h"

namespace {

// The sizes, the work area and the progress bar are the program's own (render/medidas.h).
// 101 frames of two pixels end the bar at column 592.
constexpr int BARRA_FIM = BARRA_X + 2 * 100;

[[noreturn]] void falha(const std::string& o_que)
{
    std::fprintf(stderr, "gera_dados: %s\n", o_que.c_str());
    std::exit(1);
}

// A heading whose small bitmap could not be made ends the run: the datafile would lack it.
void exige_titulo(bool feito)
{
    if (!feito)
        falha("create_bitmap of a heading failed");
}

// A text out of its place ends the run, naming the picture and the text.
void exige_que_caiba(bool cabe, const std::string& onde)
{
    if (!cabe)
        falha("a text does not fit in " + onde);
}

// A help page's heading, number and footer, checked, then drawn.
void cabecalho(BITMAP* b, const char* onde, const std::string& titulo, const std::string& numero,
               const std::string& rodape)
{
    exige_que_caiba(cabecalho_cabe(titulo, numero, rodape), std::string(onde) + "'s heading or footer");
    exige_titulo(cabecalho_ajuda(b, titulo, numero, rodape, COR_NOTA));
}

BITMAP* cria_bitmap(int largura, int altura)
{
    BITMAP* b = create_bitmap(largura, altura);
    if (!b)
        falha("create_bitmap " + std::to_string(largura) + "x" + std::to_string(altura) + " failed");
    return b;
}

void define(PALETTE pal, int indice, cor_rgb c)
{
    pal[indice].r = c.r;
    pal[indice].g = c.g;
    pal[indice].b = c.b;
}

// Entries nobody draws with form a grey ramp, so that a stray colour number still
// shows as something plain.
void monta_paleta(PALETTE pal)
{
    for (int i = 0; i < PAL_SIZE; i++) {
        int v = i * 63 / 255;
        pal[i].r = pal[i].g = pal[i].b = v;
        pal[i].filler = 0;
    }
    define(pal, COR_PRETO, RGB_PRETO);
    define(pal, COR_EDITOR, RGB_EDITOR);
    define(pal, COR_ANIMACAO, RGB_ANIMACAO);
    define(pal, COR_LIMPO, RGB_LIMPO);
    define(pal, COR_TELA, RGB_TELA);
    define(pal, COR_PAINEL, RGB_PAINEL);
    define(pal, COR_LUZ, RGB_LUZ);
    define(pal, COR_SOMBRA, RGB_SOMBRA);
    define(pal, COR_TEXTO, RGB_TEXTO);
    define(pal, COR_TITULO, RGB_TITULO);
    define(pal, COR_TECLA, RGB_TECLA);
    define(pal, COR_NOTA, RGB_NOTA);
}

void desenha_ajuda1(BITMAP* b)
{
    cabecalho(b, "help page 1", tr("Editor de poses"), "1/2", tr("F2: página 2    F3 (segure): sai da ajuda"));
    pagina_texto pg{b, 56, MARGEM + 10 * LETRA};
    paragrafo(pg, "",
              tr_corrido("Coloque a letra E em três poses-chave; cada pose é uma posição "
                         "e uma orientação."));
    secao(pg, tr("Girar com as setas (15 graus por toque)"));
    tecla(pg, tr("Direita"), tr_corrido("roda no eixo vertical para a direita"));
    tecla(pg, tr("Esquerda"), tr_corrido("roda no eixo vertical para a esquerda"));
    tecla(pg, tr("Acima"), tr_corrido("inclina no eixo horizontal para cima"));
    tecla(pg, tr("Abaixo"), tr_corrido("inclina no eixo horizontal para baixo"));
    pg.y += 3;
    paragrafo(pg, "",
              tr_corrido("A face voltada para você segue a seta; a letra gira em torno do "
                         "seu próprio centro."));
    secao(pg, tr("Mover (um passo por toque)"));
    tecla(pg, "A / D", tr_corrido("para a esquerda / para a direita"));
    tecla(pg, "W / X", tr_corrido("para cima / para baixo"));
    tecla(pg, "S / C", tr_corrido("para longe / para perto de você"));
    secao(pg, tr("Outras teclas"));
    tecla(pg, "Enter", tr_corrido("grava a pose atual como pose-chave, que fica marcada em vermelho"));
    tecla(pg, "H", tr_corrido("mostra esta ajuda"));
    tecla(pg, "Esc", tr_corrido("sai do programa"));
    secao(pg, tr("Depois da terceira pose-chave"));
    paragrafo(pg, "",
              tr_corrido("O movimento é calculado e mostrado: a letra, em verde, vai da primeira "
                         "à terceira pose-chave passando pela segunda, e a barra de progresso "
                         "cresce abaixo da área de trabalho."));
    exige_que_caiba(pagina_cabe(pg), "help page 1");
}

void desenha_ajuda2(BITMAP* b)
{
    cabecalho(b, "help page 2", tr("Após o movimento"), "2/2", tr("F1: página 1    F3 (segure): sai da ajuda"));
    pagina_texto pg{b, 50, MARGEM + 13 * LETRA};
    secao(pg, tr("Teclas"));
    tecla(pg, "R", tr_corrido("repete o mesmo movimento"));
    tecla(pg, "H", tr_corrido("mostra esta ajuda"));
    tecla(pg, tr("Esc (segure)"), tr_corrido("novas poses-chave: volta ao editor"));
    secao(pg, tr("Nesta ajuda"));
    tecla(pg, "F1 / F2", tr_corrido("página 1 / página 2"));
    tecla(pg, tr("F3 (segure)"), tr_corrido("volta ao programa"));
    secao(pg, tr("Como o movimento é calculado"));
    paragrafo(pg, tr_corrido("Posição:"),
              tr_corrido("a letra percorre o círculo que passa pelas três posições-chave; "
                         "se as três estão numa reta, o segmento da primeira à terceira."));
    paragrafo(pg, tr_corrido("Orientação:"),
              tr_corrido("segue o círculo de quatérnios unitários que passa pelas três "
                         "orientações-chave, com o tempo ajustado para que posição e "
                         "orientação passem pela segunda pose-chave no mesmo quadro."));
    paragrafo(pg, tr_corrido("Orientações iguais:"),
              tr_corrido("se duas orientações vizinhas são iguais, a letra gira "
                         "só entre as duas diferentes, por slerp (interpolação "
                         "esférica): parada num trecho do caminho e com partida "
                         "suave (ease-in) no outro."));
    paragrafo(pg, tr_corrido("Cores:"),
              tr_corrido("as poses-chave ficam marcadas em vermelho; a letra em movimento "
                         "e a barra de progresso são verdes."));
    exige_que_caiba(pagina_cabe(pg), "help page 2");
}

// The outline of a capital E on a grid 3 wide and 5 high, counter-clockwise from the
// bottom left corner.
constexpr int N_CONTORNO = 12;
const float CONTORNO_E[N_CONTORNO][2] = {
    {0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {3, 4}, {3, 5}, {0, 5},
};

// A small wireframe E for the title: front and back outlines, the back one shifted up
// and right by the depth, joined at every corner. The letter is turned by angulo
// (radians, counter-clockwise on the page) about its centre (cx, cy); escala is the
// size of one grid unit in pixels.
void letra_e(BITMAP* b, float cx, float cy, float escala, float angulo, float profundidade, int cor)
{
    float c = std::cos(angulo), s = std::sin(angulo);
    int px[N_CONTORNO], py[N_CONTORNO];
    for (int i = 0; i < N_CONTORNO; i++) {
        float u = (CONTORNO_E[i][0] - 1.5f) * escala;
        float v = (CONTORNO_E[i][1] - 2.5f) * escala;
        px[i] = (int)std::lround(cx + u * c - v * s);
        py[i] = (int)std::lround(cy - (u * s + v * c));
    }
    int d = (int)std::lround(profundidade);
    for (int i = 0; i < N_CONTORNO; i++) {
        int j = (i + 1) % N_CONTORNO;
        line(b, px[i] + d, py[i] - d, px[j] + d, py[j] - d, cor);
        line(b, px[i], py[i], px[i] + d, py[i] - d, cor);
        line(b, px[i], py[i], px[j], py[j], cor);
    }
}

// Inside the title's frame, with a margin of one character on each side.
bool cabe_no_titulo(const std::string& s, int escala)
{
    return escala * largura_texto(s) <= TITULO_L - 2 * (2 + LETRA);
}

void desenha_titulo(BITMAP* b)
{
    for (const char* s : {"Quadros-chave com quatérnios unitários:", "a letra E em movimento por três poses-chave",
                          "pressione qualquer tecla"})
        exige_que_caiba(cabe_no_titulo(tr(s), 1), "the title");
    exige_que_caiba(cabe_no_titulo(tr("Animação com Quatérnios"), 2), "the title");
    clear_to_color(b, COR_PAINEL);
    moldura(b, 0, 0, TITULO_L - 1, TITULO_A - 1);
    exige_titulo(texto_grande_centro(b, tr("Animação com Quatérnios"), TITULO_L / 2, 18, COR_TITULO, 2));
    hline(b, 24, 44, TITULO_L - 25, COR_LUZ);
    texto_centro(b, tr("Quadros-chave com quatérnios unitários:"), TITULO_L / 2, 54, COR_TEXTO);
    texto_centro(b, tr("a letra E em movimento por três poses-chave"), TITULO_L / 2, 54 + LINHA, COR_TEXTO);

    // A miniature of the work area: three key poses on a circular arc and the moving
    // letter between the second and the third.
    const int x1 = 40, y1 = 86, x2 = TITULO_L - 41, y2 = 226;
    rect(b, x1 - 1, y1 - 1, x2 + 1, y2 + 1, COR_SOMBRA);
    rectfill(b, x1, y1, x2, y2, COR_LIMPO);
    const float cx = TITULO_L / 2.0f, cy = 380.0f, raio = 244.0f;
    const float graus = 3.14159265f / 180.0f;
    for (int a = -40; a <= 40; a += 2) {
        float x = cx + raio * std::sin(a * graus), y = cy - raio * std::cos(a * graus);
        rectfill(b, (int)x, (int)y, (int)x + 1, (int)y + 1, COR_ANIMACAO);
    }
    const int chaves[3] = {-34, 0, 34};
    const float giros[3] = {-25, 0, 30};
    const float tamanhos[3] = {7, 8.5f, 9.5f};
    for (int k = 0; k < 3; k++) {
        float a = chaves[k] * graus;
        letra_e(b, cx + raio * std::sin(a), cy - raio * std::cos(a), tamanhos[k], giros[k] * graus, 5, COR_EDITOR);
    }
    float a = 18 * graus;
    letra_e(b, cx + raio * std::sin(a), cy - raio * std::cos(a), 9, 14 * graus, 5, COR_ANIMACAO);

    texto_centro(b, tr("pressione qualquer tecla"), TITULO_L / 2, 246, COR_TECLA);
}

// A row of key names and what they do, the names in the key colour; returns the column
// after the last item.
struct atalho {
    const char* nome;
    const char* acao;
};

int atalhos(BITMAP* b, const atalho* itens, int n, int x, int y)
{
    for (int i = 0; i < n; i++) {
        if (i > 0)
            x += 3 * LETRA;
        std::string nome = std::string(tr(itens[i].nome)) + ":";
        texto(b, nome, x, y, COR_TECLA);
        x += largura_texto(nome + " ");
        texto(b, tr(itens[i].acao), x, y, COR_TEXTO);
        x += largura_texto(tr(itens[i].acao));
    }
    return x;
}

int largura_atalhos(const atalho* itens, int n)
{
    int l = 0;
    for (int i = 0; i < n; i++)
        l += (i > 0 ? 3 * LETRA : 0) + largura_texto(std::string(tr(itens[i].nome)) + ": " + tr(itens[i].acao));
    return l;
}

void desenha_fundo(BITMAP* b)
{
    clear_to_color(b, COR_TELA);

    // Rows 0..43: the program's name and the keys used most.
    const std::string nome = tr("Animação com Quatérnios");
    exige_titulo(texto_grande(b, nome, AREA_X1 + 3, 6, COR_TITULO, 2));
    const atalho gerais[] = {{"H", N_("ajuda")}, {"Esc", N_("sai")}};
    const int x_gerais = AREA_X2 - 3 - largura_atalhos(gerais, 2);
    exige_que_caiba(AREA_X1 + 3 + 2 * largura_texto(nome) + 2 * LETRA <= x_gerais, "the top band");
    atalhos(b, gerais, 2, x_gerais, 10);
    const atalho edicao[] = {
        {N_("Setas"), N_("girar")}, {"A D W X S C", N_("mover")}, {"Enter", N_("pose-chave")}, {"R", N_("repete")}};
    exige_que_caiba(atalhos(b, edicao, 4, AREA_X1 + 3, 29) <= AREA_X2 - 3, "the top band");

    moldura(b, AREA_X1 - 2, AREA_Y1 - 2, AREA_X2 + 2, AREA_Y2 + 2);
    rectfill(b, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, COR_LIMPO);

    // Below the work area: what the two letter colours mean, and the label and scale of
    // the progress bar. Rows 462..473 from column 392 on stay plain for the bar itself.
    const int y = BARRA_Y1 + (BARRA_Y2 - BARRA_Y1 + 1 - LETRA) / 2;
    int x = AREA_X1 + 3;
    rectfill(b, x, y, x + LETRA - 1, y + LETRA - 1, COR_EDITOR);
    x += LETRA + 6;
    texto(b, tr("poses-chave"), x, y, COR_TEXTO);
    x += largura_texto(tr("poses-chave")) + 3 * LETRA;
    rectfill(b, x, y, x + LETRA - 1, y + LETRA - 1, COR_ANIMACAO);
    x += LETRA + 6;
    texto(b, tr("movimento"), x, y, COR_TEXTO);
    x += largura_texto(tr("movimento"));
    std::string rotulo = tr("Progresso:");
    exige_que_caiba(x + 2 * LETRA <= BARRA_X - LETRA - largura_texto(rotulo), "the bottom band");
    texto(b, rotulo, BARRA_X - LETRA - largura_texto(rotulo), y, COR_TEXTO);
    hline(b, BARRA_X, BARRA_Y2 + 2, BARRA_FIM, COR_NOTA);
    for (int marca = BARRA_X; marca <= BARRA_FIM; marca += (BARRA_FIM - BARRA_X) / 4)
        vline(b, marca, BARRA_Y2 + 2, BARRA_Y2 + 4, COR_NOTA);
}

// The palette as a picture: 16x16 squares of 8x8 pixels, entry i at row i/16, column i%16.
void desenha_paleta(BITMAP* b)
{
    for (int i = 0; i < PAL_SIZE; i++)
        rectfill(b, (i % 16) * 8, (i / 16) * 8, (i % 16) * 8 + 7, (i / 16) * 8 + 7, i);
}

void grava(const std::string& pasta, const char* nome, BITMAP* b, const PALETTE pal)
{
    std::string caminho = pasta + "/" + nome;
    if (save_bitmap(caminho.c_str(), b, pal) != 0)
        falha("could not write " + caminho);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: gera_dados <output folder> [<language> <folder of the catalogues>]\n");
        return 1;
    }
    std::string erro;
    if (argc == 4 && !ativa_lingua_da_pasta(argv[3], argv[2], &erro))
        falha(erro);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        falha("install_allegro failed");
    set_color_depth(8);
    if (!font)
        falha("no built-in font");

    PALETTE pal;
    monta_paleta(pal);
    std::string pasta = argv[1];

    struct figura {
        const char* nome;
        int largura, altura;
        void (*desenha)(BITMAP*);
    };
    // In the order of the datafile's objects; the palette picture last.
    const figura figuras[] = {
        // clang-format off
        {"titulo.pcx", TITULO_L, TITULO_A, desenha_titulo},
        {"fundo.pcx", TELA_L, TELA_A, desenha_fundo},
        {"ajuda1.pcx", AJUDA_L, AJUDA_A, desenha_ajuda1},
        {"ajuda2.pcx", AJUDA_L, AJUDA_A, desenha_ajuda2},
        {"paleta.pcx", 128, 128, desenha_paleta},
    };
    // clang-format on
    for (const figura& f : figuras) {
        BITMAP* b = cria_bitmap(f.largura, f.altura);
        f.desenha(b);
        grava(pasta, f.nome, b, pal);
        destroy_bitmap(b);
    }
    return 0;
}
END_OF_MAIN()
