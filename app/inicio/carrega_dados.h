// The loading of the program's datafile, only once it has been checked.
#ifndef APP_INICIO_CARREGA_DADOS_H
#define APP_INICIO_CARREGA_DADOS_H

#include <allegro.h>

// The datafile `nome` in the folder open on pasta, loaded once the check of
// dados/verifica_dados.h has passed on that same file, and its objects found usable;
// null otherwise.
DATAFILE* carrega_dados(int pasta, const char* nome);

#endif
