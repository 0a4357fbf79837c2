// The text of a file of key-pose sets, read and written:
//
//     quat-poses 1
//     # a comment, on a line of its own
//     conjunto "Caso 3: três giros diferentes"
//     pose  0 -2.4 1.2  0.95771 -0.03378 -0.12608 0.2566
//     (two more pose lines)
//
// The first line names the format and its version. Each set is a conjunto line with its
// name in double quotes and then exactly three pose lines, and in a file of version 2 at
// most one nota line among them, its text in double quotes; each pose line the position x y z and
// the orientation w x y z, in the order and axes of study mode's readout. Numbers have a
// decimal point whatever the locale. Blank lines and comments may stand anywhere after
// the first line; lines may end in CR LF, and the text may start with a UTF-8 byte-order
// mark, as editors on other systems write them.
#ifndef AULA_FORMATO_POSES_H
#define AULA_FORMATO_POSES_H

#include <string>
#include <vector>

#include "aula/poses.h"

// The first line of every file, the format's name and version. Version 2 adds the nota
// line and nothing else. A reader of version 1 refuses a line it does not know, so a
// file with a note read by it would fail at the note's line, as if damaged; under
// "quat-poses 2" it says instead that the file is of a version it does not know. A file
// without a note is still written as version 1, which every reader takes.
constexpr char CABECALHO_POSES[] = "quat-poses 1";
constexpr char CABECALHO_POSES_NOTAS[] = "quat-poses 2";

// What a reading gives: every set, or the message of the first fault.
struct poses_lidas {
    std::vector<conjunto_poses> conjuntos;  // empty when erro is not
    std::string erro;            // "" when read whole, else "NOME:LINHA: what is wrong", in the run's language
    bool sem_conjuntos = false;  // the one fault: a first line, perhaps comments, and no set yet
    int versao = 0;              // the version its first line gives, 1 or 2; 0 when that line is bad
};

// The sets of texto, which came from the file called nome (only for the messages).
// Each orientation comes back at unit length: a quaternion within TOLERANCIA_UNITARIO
// of it as written, any other one scaled in double precision. A quaternion that is zero,
// not finite or further than TOLERANCIA_NORMA from unit length is a fault, and so is a
// coordinate past LIMITE_COORDENADA, or an x at or behind the eye's (X_DO_OLHO).
poses_lidas le_texto_poses(const std::string& texto, const std::string& nome);

// Why c cannot be written so that it reads back the same, in the run's language, or ""
// when it can: a name or a note with a double quote, a control character or bytes that
// are not UTF-8, a note too long, or a pose that reading would refuse.
std::string confere_conjunto(const conjunto_poses& c);

// Why p cannot be a key pose, as a pose line would be refused, or "".
std::string confere_pose(const pose_chave& p);

// Why s cannot be a set's name, or "": empty, a double quote, a control character,
// bytes that are not UTF-8.
std::string confere_nome_conjunto(const std::string& s);

// The lines of one set, each ending in '\n', the nota line after the conjunto line. Every number is the shortest text that
// reads back as the same float, so a read of it gives the very same bits.
std::string texto_conjunto(const conjunto_poses& c);

// A whole file: the first line, of version 2 when a set has a note, then every set.
std::string texto_poses(const std::vector<conjunto_poses>& conjuntos);

#endif
