// E at study mode's menu: the playback just played exported as a GIF and a CSV beside
// the file that P saves the sets to, by the same writers as --exporta
// (app/exporta/imagens_play.h), both put in place together or neither. The frames are
// the screen's as the playback ran, with the trail and the comparison letter as they
// are now set, the readout at 1x as the GIF's frames last the playback's 30 ms. Each path
// written is printed on standard output, and handed to the platform's oferece_arquivo
// when it has one (the browser's page makes it a download).
#ifndef APP_EXPORTA_EXPORTA_DO_MENU_H
#define APP_EXPORTA_EXPORTA_DO_MENU_H

#include <string>

#include "app/sessao.h"

// The two names beside the pose file `poses`: its path before the extension (the last
// '.' of its file name, when not the first character), then "-N.gif" and "-N.csv" for
// the first N from 1 for which neither is there, so that no export before is replaced.
void nomes_ao_lado(const std::string& poses, std::string* gif, std::string* csv);

// Exports the play of s, whose mode is study mode, beside s->destino: the menu's line,
// and *ok. Failed, or with nowhere to write (s->destino ""), nothing is left behind, the
// line says why and so does standard error.
std::string exporta_do_menu(sessao* s, bool* ok);

#endif
