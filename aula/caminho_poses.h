// Where the program saves its key-pose sets when told no other file.
#ifndef AULA_CAMINHO_POSES_H
#define AULA_CAMINHO_POSES_H

#include <string>

// The file for a user's data by the XDG base-directory rule: DATA/quat/poses.txt, DATA
// being xdg_data_home when it is an absolute path, else home/.local/share (the values of
// XDG_DATA_HOME and HOME, each nullptr when unset). "" when neither gives an absolute
// folder, with the reason in *erro, in the run's language.
std::string caminho_poses_padrao(const char* xdg_data_home, const char* home, std::string* erro);

#endif
