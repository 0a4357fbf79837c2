// The export (quat --poses FILE --conjunto N --exporta OUT): a set's playback rendered
// into files with no display at all (no graphics mode; memory bitmaps only), each file
// written aside and renamed into place once whole.
#ifndef APP_EXPORTA_EXPORTA_H
#define APP_EXPORTA_EXPORTA_H

#include <string>

#include "app/inicio/inicio.h"
#include "app/inicio/saida_e_entrada.h"

// Runs the export that p's options ask for (op.formato is not SAIDA_NENHUMA) of set
// op.conjunto of the sets read from op.poses, on what the start-up made without a
// display (app/inicio/inicio.h), as op's --area and --escala shape its pictures, with
// the stills of --grafico and --vista-quat: prints each path written on standard
// output and returns 0, or prints what failed on standard error, leaves no output
// behind and returns 1.
int exporta(partida* p);

#endif
