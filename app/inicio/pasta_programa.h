// The program's own folder, the one of the executable's real path, where its datafiles,
// its catalogues and its ready-made lesson are found; and the datafile's name there.
#ifndef APP_INICIO_PASTA_PROGRAMA_H
#define APP_INICIO_PASTA_PROGRAMA_H

#include <string>

// The name of the datafile in the program's folder.
constexpr char NOME_DADOS[] = "quat.dat";

// The program's folder in the browser's file system, where the page puts its datafiles,
// its catalogues and its lesson (web/CMakeLists.txt).
constexpr char PASTA_NA_PAGINA[] = "/quat/";

// The folder that holds the running executable's real file, so that a start through
// PATH or through a symlink in another folder still finds the datafile, at any length
// of that folder's path; never the current folder.
struct pasta_do_programa {
    int fd = -1;          // the folder opened with O_PATH, -1 when it was not found
    std::string caminho;  // its path, ending in '/', for messages
};

// The system names the executable's real path; that path is walked to its folder and
// the file found there checked to be the executable itself (the same device and
// inode), so that nothing moved into its place meanwhile is taken for it. fd is -1
// when the system does not tell the path (no /proc) or the file there is another. In
// the browser, PASTA_NA_PAGINA.
pasta_do_programa acha_pasta_do_programa();

// The executable's real path as the system's list of this process's mappings names
// it, "" when it is not there; for a path of 4,096 bytes or more, on which the system's
// own link to the executable fails.
std::string executavel_pelo_mapa();

#endif
