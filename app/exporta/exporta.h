// The export (quat --poses FILE --conjunto N --exporta OUT): a set's playback rendered
// into files with no display at all (no graphics mode; memory bitmaps only), each file
// written aside and renamed into place once whole.
#ifndef APP_EXPORTA_EXPORTA_H
#define APP_EXPORTA_EXPORTA_H

#include <string>

#include "app/conjuntos.h"
#include "app/inicio/opcoes.h"

// GIF delay of a frame, in hundredths of a second: the playback's 30 ms.
constexpr int ATRASO_GIF_CS = 3;

// The path of PNG frame i of the output `saida` (NAME.png): NAME-000.png onwards.
std::string caminho_do_quadro(const std::string& saida, int i);

// Runs the export that op asks for (op.formato is not SAIDA_NENHUMA) of set
// op.conjunto of licao, the sets read from op.poses: prints each path written on
// standard output and returns 0, or prints what failed on standard error, leaves no
// output behind and returns 1.
int exporta(const opcoes& op, conjuntos_da_licao* licao);

#endif
