// The readout of study mode as lines of text: the pose in the editor with the key poses
// captured so far, and the frame on screen during a playback. Made without drawing, so
// that the strings are tested alone; app/estudo/quadro_estudo.h draws them.
//
// Conventions: quaternions w, x, y, z; positions in model units; angles shown in degrees.
#ifndef APP_ESTUDO_LEITURA_H
#define APP_ESTUDO_LEITURA_H

#include <string>

#include "app/editor.h"
#include "app/estudo/arrasto.h"
#include "app/estudo/play.h"
#include "app/sessao.h"
#include "quat/tipos.h"

// Lines of the readout, and the longest line in bytes (UTF-8) with its terminator. The
// work area is 628 pixels wide: 78 characters of the 8-pixel font.
constexpr int LINHAS_LEITURA = 7;
constexpr int TAM_LINHA = 128;
// Characters of a line that the panel shows, from 6 pixels into the work area.
constexpr int COLUNAS_LEITURA = 77;

// At most `colunas` characters of the UTF-8 text s, cut at a character, never inside
// one, and within `tam` bytes with the terminator; "..." ends a text that was cut.
void corta_texto(char* d, int tam, const char* s, int colunas);

// As corta_texto, but a text cut is cut after a whole word, never inside one: its words
// that fit, then "..."; nothing but "..." when not even the first does.
void corta_em_palavra(char* d, int tam, const char* s, int colunas);

// Lines at most that the menu's message of a save (P) takes, at the readout's foot.
constexpr int LINHAS_AVISO = 3;
// Characters at most of a word of that message: a longer one, a long path, is shortened
// in its middle, so that the reason after it still has its lines.
constexpr int PALAVRA_MAXIMA_AVISO = 40;

// s with each word (between spaces) longer than `colunas` characters shortened to that
// many: its start, "...", and its end, where a path's file name is.
std::string encurta_palavras(const std::string& s, int colunas);

// How a line is shown.
enum tipo_linha {
    LINHA_TITULO,   // a heading: the editor, or the frame's number
    LINHA_TEXTO,    // the values
    LINHA_COMUM,    // the common method, in the ghost letter's colour
    LINHA_NOTA,     // a hint, dimmer
    LINHA_ARRASTO,  // the pointer's turn, in the arc's colour
    LINHA_AVISO     // a warning of what the letter or the method does (app/estudo/avisos.h)
};

struct linha_leitura {
    tipo_linha tipo;
    char texto[TAM_LINHA];
};

struct leitura {
    linha_leitura l[LINHAS_LEITURA];
};

// The UTF-8 text s broken at its spaces into lines of at most `colunas` characters, as
// many as fit in `maximo`; a word longer than a line, and the last line when text is
// left, are cut with "...". Returns the number of lines.
int quebra_texto(const char* s, int colunas, linha_leitura* linhas, int maximo);

// "(x, y, z)" with two decimals.
void texto_posicao(char* s, int tam, ponto v);
// "(w, x, y, z)" with four decimals.
void texto_quat(char* s, int tam, quat q);
// The angle of the turn that q stands for, in degrees: 2 atan2(|v|, w), from 0 to 360,
// so that q and -q read as the two ways round one axis.
double graus_do_giro(quat q);
// "45.0° em torno de (0.000, 0.000, 1.000)": that angle and the axis scaled to unit
// length; without a vector part "0.0° (nenhum giro)", or for w < 0 "360.0° (uma volta
// inteira)", the same convention.
void texto_giro(char* s, int tam, quat q);

// The editor's readout: the pose being made and the key poses captured so far.
leitura leitura_editor(const estado_editor* e);

// While the pointer turns the letter: the editor's lines of the key poses, its last
// three, give way to the turn, its quaternion, its angle and axis, and the arc's angle,
// half the turn's.
void poe_linhas_do_giro(leitura* l, const giro_em_curso& g);

// The readout of frame i of the play; metodo: the comparison letter's method, whose
// line then gives its quaternion, its turn and its angle from the program's orientation,
// or none. nivel is the speed level (2^nivel times), told in the heading with the
// phase; the hint line names the keys that the phase takes.
leitura leitura_play(const play_estudo* play, int i, interp::metodo_comparacao metodo, int nivel, fase_play fase);

// The warning a, when not null, in line k of l, in its colour, cut to the panel.
void poe_aviso(leitura* l, int k, const char* a);

#endif
