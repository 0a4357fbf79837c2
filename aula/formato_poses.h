// The text of a file of key-pose sets, read and written:
//
//     quat-poses 1
//     # a comment, on a line of its own
//     conjunto "Caso 3: três giros diferentes"
//     pose  0 -2.4 1.2  0.95771 -0.03378 -0.12608 0.2566
//     (two more pose lines)
//
// The first line names the format and its version. Each set is a conjunto line with its
// name in double quotes and then exactly three pose lines, each the position x y z and
// the orientation w x y z, in the order and axes of study mode's readout. Numbers have a
// decimal point whatever the locale. Blank lines and comments may stand anywhere after
// the first line; lines may end in CR LF, and the text may start with a UTF-8 byte-order
// mark, as editors on other systems write them.
#ifndef AULA_FORMATO_POSES_H
#define AULA_FORMATO_POSES_H

#include <string>
#include <vector>

#include "aula/poses.h"

// The first line of every file, the format's name and version.
constexpr char CABECALHO_POSES[] = "quat-poses 1";

// What a reading gives: every set, or the message of the first fault.
struct poses_lidas {
    std::vector<conjunto_poses> conjuntos;  // empty when erro is not
    std::string erro;            // "" when read whole, else "NOME:LINHA: what is wrong", in the run's language
    bool sem_conjuntos = false;  // the one fault: a first line, perhaps comments, and no set yet
};

// The sets of texto, which came from the file called nome (only for the messages).
// Each orientation comes back at unit length: a quaternion within TOLERANCIA_UNITARIO
// of it as written, any other one scaled in double precision. A quaternion that is zero,
// not finite or further than TOLERANCIA_NORMA from unit length is a fault, and so is a
// coordinate past LIMITE_COORDENADA, or an x at or behind the eye's (X_DO_OLHO).
poses_lidas le_texto_poses(const std::string& texto, const std::string& nome);

// Why c cannot be written so that it reads back the same, in the run's language, or ""
// when it can: a name with a double quote, a control character or bytes that are not
// UTF-8, or a pose that reading would refuse.
std::string confere_conjunto(const conjunto_poses& c);

// The lines of one set, each ending in '\n'. Every number is the shortest text that
// reads back as the same float, so a read of it gives the very same bits.
std::string texto_conjunto(const conjunto_poses& c);

// A whole file: the first line, then every set.
std::string texto_poses(const std::vector<conjunto_poses>& conjuntos);

#endif
