// The colours study mode adds to the palette. The datafile's palette gives the program
// entries 0, 4, 249 and 255 and its pictures 16..23; every other entry is a plain grey
// that nothing draws with. Study mode takes four of those, 32..35, and leaves every
// entry the default mode shows as it was.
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

// Sets the four entries in the palette in use (after the datafile's palette is set).
void poe_cores_estudo();

#endif
