// A file written aside and renamed into place once whole: the saved key poses and every
// export output. The new bytes go to a file with no name in the destination's own folder
// (O_TMPFILE, so that a process killed even by SIGKILL while writing leaves nothing
// behind, and the rename stays on one file system, atomic); written, flushed and
// fsynced; then linked in: at the destination's own name when nothing is there, else at
// a short name aside (".quat-PID-XXXXXX", so that a name of up to NAME_MAX bytes has one)
// renamed over it; then the folder itself fsynced, so that the change survives a power
// cut. Where the file system has no O_TMPFILE, the file is made by mkstemp under the name
// aside from the start. A name aside is kept among the names removed on SIGINT, SIGTERM
// and SIGHUP (arquivos/temporarios_vivos.h) for as long as it exists; one that SIGKILL
// leaves, between its link and its rename, is removed by the next write aside in that
// folder, which finds its process gone. A failure before the rename leaves the
// destination as it was and no temporary file behind. A destination that is a symbolic
// link stays one: the file it leads to is replaced (arquivos/destino_real.h).
#ifndef ARQUIVOS_SAIDA_TEMPORARIA_H
#define ARQUIVOS_SAIDA_TEMPORARIA_H

#include <cstdio>
#include <string>

// The step of a write aside that failed, for a caller that words each one.
enum class passo_saida {
    NENHUM,             // none has failed
    CRIAR,              // the temporary file could not be made in the folder
    PERMISSOES,         // nor given its permission bits
    ESCREVER,           // its bytes could not be written (a full disk, the size limit)
    GRAVAR_NO_DISCO,    // nor flushed to the disk (fsync, close)
    RENOMEAR,           // it could not be renamed over the destination
    SINCRONIZAR_PASTA,  // renamed, but the folder's entry could not be flushed
};

struct saida_temporaria {
    std::string destino;     // the path the file ends up at: where a link given leads
    std::string temporario;  // its name aside, in the same folder; "" while it has none, once renamed or removed
    std::FILE* f;            // open for writing until fecha_saida; null once closed
    int sem_nome;            // the descriptor of a file with no name yet, for its link; -1 when named or linked
    passo_saida falhou;      // the step that failed, NENHUM while none has
};

// The permission bits of abre_saida for a new file of the user: 0666 less the umask.
constexpr int MODO_DE_ARQUIVO_NOVO = -1;

// Creates the temporary file beside destino, with the permission bits modo (07777 at
// most), or those of a new file of the user; false with errno set when the folder
// cannot be written.
bool abre_saida(const std::string& destino, saida_temporaria* s, int modo = MODO_DE_ARQUIVO_NOVO);

// Writes bytes into the open file; false with errno set.
bool escreve_saida(saida_temporaria* s, const std::string& bytes);

// Closes the file once its bytes are on the disk; false with errno set on a failure.
bool fecha_saida(saida_temporaria* s);

// Renames the closed temporary file to its destination and flushes its folder; false
// with errno set.
bool publica_saida(saida_temporaria* s);

// publica_saida for the n closed files at s, in order, with each of their folders
// flushed once after all the renames: the index of the first that failed, errno set,
// or n when all are in place. When one fails to go in place, those put in place before
// it are undone: each file that was there is back (kept meanwhile under a name aside,
// linked to it before the first rename), each that was not is removed; when only a
// folder's flush failed, all stay. The three signals of arquivos/temporarios_vivos.h are
// held back from the first rename to the last, and delivered after.
int publica_saidas(saida_temporaria* s, int n);

// Closes the file if still open and removes the temporary one, if not yet renamed.
void descarta_saida(saida_temporaria* s);

// The folder of a path: "a/b" gives "a", "/b" gives "/", "b" gives ".".
std::string pasta_de(const std::string& caminho);

// Flushes the entries of the folder at pasta to the disk (a file system that cannot,
// EINVAL, keeps them as safely as it keeps anything); false with errno set.
bool sincroniza_pasta(const std::string& pasta);

// The calls of a write aside that a test may replace, to make one fail or to see it
// made: the C library's rename, fsync and linkat, in every other run.
struct chamadas_saida {
    int (*renomeia)(const char* de, const char* para);
    int (*sincroniza)(int fd);  // of the temporary file, and of each folder
    // The link of a file with no name, at "/proc/self/fd/N" (de), to para.
    int (*liga)(int pasta_de, const char* de, int pasta_para, const char* para, int flags);
};
extern chamadas_saida chamadas_da_saida;  // the calls every write aside makes

// Whether a file with no name (O_TMPFILE) is tried first: true but in the tests of the
// file system without it.
extern bool arquivo_sem_nome_primeiro;

#endif
