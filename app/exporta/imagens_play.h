// The files made from a recorded play, written into a batch of outputs
// (app/exporta/lote_saidas.h): its frames as one animated GIF or as PNGs, its numbers as
// CSV, and study mode's stills at the playback's end, the speed plot and the quaternion
// view. Every frame is composed by the session's mode, as the screen shows it while the
// playback runs, and cut and scaled as the export's form asks. The export of the command
// line and study mode's E at the menu both write through these.
#ifndef APP_EXPORTA_IMAGENS_PLAY_H
#define APP_EXPORTA_IMAGENS_PLAY_H

#include <allegro.h>

#include <string>

#include "app/estudo/play.h"
#include "app/exporta/imagem_exportada.h"
#include "app/exporta/lote_saidas.h"
#include "app/inicio/saida_e_entrada.h"
#include "app/sessao.h"

// GIF delay of a frame, in hundredths of a second: the playback's 30 ms.
constexpr int ATRASO_GIF_CS = 3;


// The play of s, every frame composed in quadro (screen-sized), as one GIF at destino.
void grava_gif_do_play(lote_saidas* l, const sessao& s, BITMAP* quadro, forma_imagens f,
                       const std::string& destino);

// The same as one PNG a frame, saida's NAME-000.png onwards.
void grava_pngs_do_play(lote_saidas* l, const sessao& s, BITMAP* quadro, forma_imagens f, const std::string& saida);

// The numbers of the play of s as CSV at destino; estudo: the common methods' columns,
// or null for none.
void grava_csv_do_play(lote_saidas* l, const sessao& s, const play_estudo* estudo, const std::string& destino);

// Study mode's still `foto` at the playback's end, composed in quadro, as a PNG at
// destino; s's mode is study mode. With f.so_area, the work area above the readout.
void grava_foto_estudo(lote_saidas* l, sessao* s, BITMAP* quadro, forma_imagens f, foto_estudo foto,
                       const std::string& destino);

#endif
