// The names that the files being written aside have meanwhile, kept where a signal
// handler can read them: on SIGINT, SIGTERM or SIGHUP each is removed, and the program
// then ends by the signal as it would have without the handler. A fixed table of paths
// (no allocation, nothing a handler may not touch), filled and emptied with the three
// signals held back, so that the table and the folder always agree when one arrives.
#ifndef ARQUIVOS_TEMPORARIOS_VIVOS_H
#define ARQUIVOS_TEMPORARIOS_VIVOS_H

// Names kept at most: an export's 101 PNG frames aside, while they are renamed each old
// frame's copy besides, and the one name of a save.
constexpr int MAX_TEMPORARIOS = 256;

// Holds back SIGINT, SIGTERM and SIGHUP in this thread, until as many retoma_sinais_de_fim
// calls as adia_sinais_de_fim ones; one that arrives meanwhile is delivered then.
void adia_sinais_de_fim();
void retoma_sinais_de_fim();

// Adds caminho to the names removed on a signal, between an adia_sinais_de_fim and its
// retoma (the name made in the same span); false, errno ENFILE or ENAMETOOLONG, when
// the table is full or the path longer than it keeps. The first name installs the
// handlers, but for a signal that was being ignored (a run under nohup).
bool registra_temporario(const char* caminho);

// Takes caminho out of the names, in the same kind of span as the one that renamed or
// removed it; the last one out puts the signals' previous actions back.
void esquece_temporario(const char* caminho);

// The names kept now, for the tests.
int temporarios_registrados();

#endif
