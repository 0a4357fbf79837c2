// Standard output as a result of the run: the export names the files it wrote there,
// --help prints the usage, P the set it saved. A run whose lines could not be written
// (a full disk, a closed output) fails, as it would have said nothing.
#ifndef APP_INICIO_SAIDA_PADRAO_H
#define APP_INICIO_SAIDA_PADRAO_H

// Made first, before any file opens: a closed standard output is given a descriptor
// that refuses every write, so that no file the program opens takes its number and
// receives its lines, and a line written there is an error.
void guarda_saida_padrao();

// Standard output flushed and closed at the end of the run. When a line was not
// written, says so on standard error and returns 1 for a status of 0 (any other status
// stays); else status. Nothing written to a closed output is no failure.
int fecha_saida_padrao(int status);

#endif
