// The palette numbers that every layer draws with, and the values the datafile's palette
// gives them: the four whose numbers and values the program and its tests rely on, and
// the ones of the pictures, the help pages and study mode's text.
//
// Palette components are the library's 6-bit values, 0..63.
#ifndef RENDER_CORES_H
#define RENDER_CORES_H

// One palette entry, 6-bit components.
struct cor_rgb {
    int r, g, b;
};

// Fixed entries: the program draws with these numbers, and the end-to-end tests read the
// screen back by these values, so neither may change.
constexpr int COR_PRETO = 0;       // black: what a cleared bitmap holds
constexpr int COR_EDITOR = 4;      // the letter being posed, the key poses imprinted
constexpr int COR_ANIMACAO = 249;  // the moving letter, the progress bar
constexpr int COR_LIMPO = 255;     // the blank work area
constexpr cor_rgb RGB_PRETO = {0, 0, 0};
constexpr cor_rgb RGB_EDITOR = {48, 0, 0};    // red: the letter being posed, the imprints
constexpr cor_rgb RGB_ANIMACAO = {0, 40, 0};  // green: the moving letter, the progress bar
constexpr cor_rgb RGB_LIMPO = {63, 63, 63};   // white: the blank work area

// Colours of the pictures, which the help pages, study mode's page, its readout and its
// plot draw with too. They lie in 16..31, away from the fixed entries, so that nothing
// the letter is drawn with is mistaken for a picture's text or frame.
constexpr int COR_TELA = 16;  // background of the screen picture around the work area
constexpr cor_rgb RGB_TELA = {5, 8, 16};
constexpr int COR_PAINEL = 17;  // background of the title and help pages
constexpr cor_rgb RGB_PAINEL = {9, 13, 24};
constexpr int COR_LUZ = 18;  // lit edge of frames and separator lines
constexpr cor_rgb RGB_LUZ = {36, 42, 52};
constexpr int COR_SOMBRA = 19;  // dark edge of frames and the shadow of headings
constexpr cor_rgb RGB_SOMBRA = {1, 2, 5};
constexpr int COR_TEXTO = 20;  // running text
constexpr cor_rgb RGB_TEXTO = {56, 57, 60};
constexpr int COR_TITULO = 21;  // headings and section titles
constexpr cor_rgb RGB_TITULO = {63, 50, 14};
constexpr int COR_TECLA = 22;  // key names
constexpr cor_rgb RGB_TECLA = {30, 52, 63};
constexpr int COR_NOTA = 23;  // secondary text: footers, page numbers, scale marks
constexpr cor_rgb RGB_NOTA = {34, 37, 44};

#endif
