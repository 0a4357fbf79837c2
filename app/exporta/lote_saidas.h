// The files of one export, written together: each written aside, and all put in place
// at the end or none (arquivos/saida_temporaria.h). A GIF and its CSV, or the PNG
// frames and the stills, then appear together, and a failure anywhere leaves none of
// them and every file that was there as it was.
#ifndef APP_EXPORTA_LOTE_SAIDAS_H
#define APP_EXPORTA_LOTE_SAIDAS_H

#include <string>
#include <vector>

#include "arquivos/saida_temporaria.h"

struct lote_saidas {
    std::vector<saida_temporaria> t;  // the files opened, in order
    std::vector<std::string> nomes;   // the path each was asked for, which a message names
    std::string falhou;               // why the batch failed, the message of its first failure; "" while none
};

// A new file of the batch at destino: its index in l->t, or -1 with l->falhou said
// (nothing is opened once a file has failed).
int abre_no_lote(lote_saidas* l, const std::string& destino);

// File i of the batch closed, once its bytes are written (ok); false, with l->falhou
// said, when the write or the close failed.
bool fecha_no_lote(lote_saidas* l, int i, bool ok);

// Every file in place when none failed: true; else false, every file of the batch
// removed, and l->falhou said.
bool publica_lote(lote_saidas* l);

#endif
