// The language of a run: asked for with --lingua, the catalogue found beside the
// program, and the datafile of that language's pictures.
#ifndef APP_INICIO_LINGUA_PEDIDA_H
#define APP_INICIO_LINGUA_PEDIDA_H

#include <cstdio>
#include <string>

// --lingua's value is valid: "pt", "auto", or a language's code, two or three small
// letters and an optional "_" and two capitals ("en", "en_GB"), so that it can name
// nothing but a catalogue's folder.
bool lingua_valida(const char* v);

// Makes `pedida` ("auto" read from the environment, lingua/escolha.h; a code such as
// en_US falling back to en, and pt_BR or pt_PT being Portuguese) the language of the run when the program's folder has its catalogue: locale/ in the build tree,
// ../../share/locale/ in an installed tree, and the datafile quat-LINGUA.dat. Where
// either is missing, or the catalogue is damaged, the run stays in Portuguese and,
// unless the environment only asked for a language without one, a line on erro
// says why. Portuguese asks for nothing.
void escolhe_lingua(const std::string& pedida, std::FILE* erro);

// The datafile of the run's language: quat.dat, or quat-LINGUA.dat.
const char* nome_dados();

#endif
