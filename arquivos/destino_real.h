// Where a write to a path lands when the path is a symbolic link: the file the link
// leads to, which the save and the export replace and leave the link as it is.
#ifndef ARQUIVOS_DESTINO_REAL_H
#define ARQUIVOS_DESTINO_REAL_H

#include <string>

// The path itself when it is not a link (a file, a folder, or nothing yet); else the
// links followed, each target read from the folder of its link, to the first path that
// is not one: a file that exists, or what a dangling link names (written if its folder
// is there). A relative path stays relative: "o.gif" -> "x/o.gif" gives "x/o.gif".
// "" with errno ELOOP after 40 links (the system's own limit), as for a loop.
std::string destino_real(const std::string& caminho);

#endif
