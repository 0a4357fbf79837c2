// The reading of a file of key-pose sets from its path, without ever blocking on it.
#ifndef AULA_ARQUIVO_POSES_H
#define AULA_ARQUIVO_POSES_H

#include <string>

#include "aula/formato_poses.h"

// The largest file read: 1 MiB. A lesson of a hundred sets takes about 30 kB, so a
// larger file is not one of these, and its size is checked before a byte is kept.
constexpr long TAMANHO_MAXIMO_POSES = 1L << 20;

// The whole content of the regular file at caminho, or why there is none ("" in *erro
// when there is): missing, not a regular file (a folder, a FIFO, a device, each opened
// without waiting for a writer), unreadable, or over TAMANHO_MAXIMO_POSES. The messages
// name the file as "caminho: what", in the run's language (lingua/traducao.h).
std::string conteudo_do_arquivo(const std::string& caminho, std::string* erro);

// The sets of the file at caminho: its content read as le_texto_poses reads a text,
// every message naming the file by caminho.
poses_lidas le_arquivo_poses(const std::string& caminho);

#endif
