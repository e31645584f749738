// Where the player's own files live: config.dat, user.dat, user.bak and the version backups of
// older releases. They stay in the program's folder (the current folder) when it can be written;
// an install in a folder the player may not write sends them to $XDG_DATA_HOME/vesk instead
// ($HOME/.local/share/vesk without it).
#pragma once

#include <string>

// The folder of the player's files: empty for the current folder (the program's folder), else a
// folder path ending without a separator. Read by the settings file and the save file.
extern std::string g_SaveFolder;

// The folder chosen for a program folder that can or cannot be written (empty when it can). Pure:
// reads the environment only.
std::string Game_ChooseUserFolder(bool programFolderWritable);

// Chooses the folder for the current folder, creates it when it is not the current folder, sets
// g_SaveFolder and logs the folder in use. When the fallback cannot be created the current folder
// stays in use (files that cannot be written are reported where they are written).
void Game_SetUpUserFolder();
