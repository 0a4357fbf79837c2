// The sets of key poses a session plays at a key: where they come from, the editor's
// keys that choose one, and the saving of a set just played.
#ifndef APP_CONJUNTOS_H
#define APP_CONJUNTOS_H

#include <string>
#include <vector>

#include "app/editor.h"
#include "aula/poses.h"

// The file of the ready-made lesson, beside the datafile in the program's folder.
constexpr char NOME_LICOES[] = "licoes.txt";

// The sets of a run and where they came from.
struct conjuntos_da_licao {
    std::vector<conjunto_poses> conjuntos;  // in the file's order; empty: the keys do nothing
    std::string arquivo;                    // the file read, for the messages
    bool do_usuario;                        // the file of --poses: a set saved goes there, and joins these
    // The ready-made lesson's sets, after those of --poses for PgUp and PgDn (study
    // mode); empty without --poses, where they are conjuntos themselves.
    std::vector<conjunto_poses> pronta = {};
};

// The sets that PgUp and PgDn run over: a's own, then the ready-made lesson's.
int total_de_conjuntos(const conjuntos_da_licao& a);

// Set n of that run, from 0.
const conjunto_poses& conjunto_n(const conjuntos_da_licao& a, int n);

// The set that an editor key asks for, from 0: a digit one of a's own sets, PgUp and
// PgDn one of all (conjunto_da_tecla); -1 for none.
int conjunto_pedido(const conjuntos_da_licao& a, int tecla, int ultimo);

// The sets of the file at caminho, or the message of why not, naming the file and line.
// With a_preencher, a file of only its first line and comments is a lesson of no set
// yet, to be filled by saving, and *a_preencher says whether it was one.
bool le_aula(const std::string& caminho, bool do_usuario, conjuntos_da_licao* a, std::string* erro,
             bool* a_preencher = nullptr);

// True when n is 0 (no set asked for) or a's sets have an n-th, from 1; else why not.
bool tem_conjunto(const conjuntos_da_licao& a, int n, std::string* erro);

// The set that an editor key asks for, from 0, when there are n: 1 to 9 the first nine,
// PgUp and PgDn the one before and after ultimo (the one last played, -1 for none),
// wrapping round; -1 for any other key, or a digit past n.
int conjunto_da_tecla(int tecla, int ultimo, int n);

// The set that the editor's three captures make, named "conjunto N, date time".
conjunto_poses conjunto_do_editor(const estado_editor* e, int n, const std::string& quando);

// The date and time of now as a set's default name gives them, "2026-12-31 21:40".
std::string agora_para_nome();

// Saves the editor's three key poses as a new set at the end of the file at caminho,
// made with its header when missing. caminho is a's own file (the file of --poses, whose
// folder must exist), or else the program's own file of sets (aula/caminho_poses.h),
// whose folder is made when missing. Returns the line that says so, or why not (the
// file then as it was); *ok tells which. The set also joins a->conjuntos when caminho
// is a's own file.
// nome and nota: the set's name, "" for "conjunto N, date time", and its note, "" for none.
std::string grava_conjunto(const estado_editor* e, const std::string& caminho, conjuntos_da_licao* a, bool* ok,
                           const std::string& nome = "", const std::string& nota = "");

#endif
