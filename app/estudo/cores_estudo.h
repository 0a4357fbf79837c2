// The colours study mode adds to the palette. The datafile's palette gives the program
// entries 0, 4, 249 and 255 and its pictures 16..23; every other entry is a plain grey
// that nothing draws with. Study mode takes seventeen of those, 32..37, 40..43, 50,
// 56..61, and leaves every entry the default mode shows as it was, but with the
// colour-vision palette, which sets 4 and 249 too.
//
// Its text reads at 4.5:1 or more on the background it is drawn on (WCAG's contrast of
// relative luminances, with the palette as the X server shows it, v * 255 / 63); the
// two entries of text, 36 and 37, are there because the letter's blue and the help
// pages' note grey do not. Its marks that are not text, the plot's curves and the bar's
// tick, stand at 3:1 or more on theirs (WCAG's least for the parts of a graphic). The
// trail's imprints and the plot's grid are pale on purpose, behind the letters and the
// curves, and carry nothing the dots and the labels do not.
#ifndef APP_ESTUDO_CORES_ESTUDO_H
#define APP_ESTUDO_CORES_ESTUDO_H

// The letter of the common method, and slerp's curve on the speed plot: blue.
constexpr int COR_COMUM = 32;
// The trail's dots at the letter's centre: orange, 3.4:1 on the work area.
constexpr int COR_RASTRO = 33;
// The trail's thin imprints of the letter, every 10th frame: a pale grey-blue.
constexpr int COR_MARCA = 34;
// The grid lines of the speed plot: a light grey.
constexpr int COR_GRADE = 35;
// The readout's line of the common method, on the navy panel: a lighter blue, 5.54:1
// (the letter's blue is 2.28:1 there).
constexpr int COR_COMUM_TEXTO = 36;
// Study mode's secondary text on the navy panel, the readout's hints and the help
// pages' corners and footers: a lighter grey-blue, 5.42:1 (the datafile's note grey
// is 4.03:1).
constexpr int COR_NOTA_ESTUDO = 37;
// The triad of the axes and the current turn's axis on the white work area: a dark
// slate, 12.9:1 there.
constexpr int COR_EIXOS = 50;

// The speed plot's curves of the other common methods, on the white work area beside
// the program's green (3.4:1) and slerp's blue (5.3:1): nlerp magenta, 5.9:1; squad a
// dark orange, 5.2:1; euler teal, 3.8:1.
constexpr int COR_NLERP = 40;
constexpr int COR_SQUAD = 41;
constexpr int COR_EULER = 42;
// The tick over the progress bar at the frame that shows the second key pose, on the
// screen's navy: a light red, for the key poses' red, 6.3:1 (that red is 2.5:1 there).
constexpr int COR_MARCA_CHAVE = 43;

// The trail in the panes of the methods side by side (S), its dots and its imprints
// alike, on the white work area: a neutral grey, apart in hue from every letter's
// colour and dark enough for a mark, 3.5:1, where the full view's pale imprints stand
// behind the letters at 1.8:1.
constexpr int COR_RASTRO_PAINEL = 59;

// The arcball while the pointer turns the letter, on the white work area: the ball's
// circle, a grey violet, 3.5:1; the arc and the turn's axis, a deep violet, 5.8:1; and
// the readout's lines of the turn on the navy panel, a light violet, 6.6:1.
constexpr int COR_BOLA = 56;
constexpr int COR_ARCO = 57;
constexpr int COR_ARCO_TEXTO = 58;

// The warning of the readout's line that names the case (app/estudo/avisos.h), on the
// navy panel: a light yellow, 9.3:1.
constexpr int COR_AVISO = 60;
// The marks and labels of the program's surprises on the speed plot, on the white work
// area: a near black, 16:1.
constexpr int COR_SURPRESA = 61;

// Study mode's palettes: the normal one, and one whose colours are told apart with any
// common colour-vision deficiency (Okabe and Ito's set, darkened where the white work
// area asks for 3:1), which also gives the key poses and the moving letter, entries 4
// and 249, a vermillion and a blue in place of the red and the green.
enum paleta_estudo {
    PALETA_NORMAL,
    PALETA_DALTONICO,
};

// The palette named nome, "normal" or "daltonico" (as --paleta takes them), in *p and
// true; false, *p as it was, for any other text.
bool paleta_do_nome(const char* nome, paleta_estudo* p);

// Sets study mode's entries of palette p in the palette in use (after the datafile's
// palette is set).
void poe_cores_estudo(paleta_estudo p = PALETA_NORMAL);

#endif
