// The colours study mode adds to the palette. The datafile's palette gives the program
// entries 0, 4, 249 and 255 and its pictures 16..23; every other entry is a plain grey
// that nothing draws with. Study mode takes six of those, 32..37, and leaves every
// entry the default mode shows as it was.
//
// Its text reads at 4.5:1 or more on the background it is drawn on (WCAG's contrast of
// relative luminances, with the palette as the X server shows it, v * 255 / 63); the
// two entries of text, 36 and 37, are there because the letter's blue and the help
// pages' note grey do not.
#ifndef APP_ESTUDO_CORES_H
#define APP_ESTUDO_CORES_H

// The letter of the common method and its curve on the speed plot: blue.
constexpr int COR_COMUM = 32;
// The trail's dots at the letter's centre: orange.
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
// slate, 12.9:1 there, set apart from the other entries (see the entries above 37 that
// other parts of study mode take).
constexpr int COR_EIXOS = 50;

// Sets the six entries in the palette in use (after the datafile's palette is set).
void poe_cores_estudo();

#endif
