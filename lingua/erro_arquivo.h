// The one way a message says what went wrong with a file: the file, its line where
// there is one, and what is wrong, in the run's language; and the reason of a failed
// system call on a file, in the words of what the program was doing with it. It lives
// here, in the layer of the texts, rather than beside the file calls of arquivos/: the
// reasons are translated (lingua/traducao.h), and arquivos/, below this layer (the
// catalogues are read through it), says a failure only as an errno.
#ifndef LINGUA_ERRO_ARQUIVO_H
#define LINGUA_ERRO_ARQUIVO_H

#include <string>

// What the program was doing with a file when a call failed: the same errno reads
// differently in each (ENOENT: the file is missing, or the folder it goes into).
enum class uso_arquivo {
    LEITURA,     // reading a file whole (arquivos/le_inteiro.h)
    EXPORTACAO,  // writing an export output into its folder
    GRAVACAO,    // saving the key poses: a folder made, a file replaced
};

// Why a call failed with errno e while the program did `uso`: the common reasons in the
// run's language, else the C library's own text (in English unless a locale of the
// language is installed and chosen), for a reading inside "could not read the file (...)".
std::string motivo_do_sistema(int e, uso_arquivo uso);

// "caminho:linha: o_que", or "caminho: o_que" when linha is 0 (the file as a whole):
// o_que already in the run's language. Every message about a file or a path is one of
// these, but for erro_ao_gravar's.
std::string erro_no_arquivo(const std::string& caminho, int linha, const std::string& o_que);

// The message of an export output not written, "could not write CAMINHO: reason", the
// reason that of errno e.
std::string erro_ao_gravar(const std::string& caminho, int e);

#endif
