/*
 * Picks the folder for the player's files at start-up and publishes it in g_SaveFolder, which must
 * be set before files are read or written through it.
 */
#include "shell/base/user_folder.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/debug_log.h"
#include "shell/base/save_backup.h"

std::string g_SaveFolder;

std::string Game_ChooseUserFolder(bool programFolderWritable)
{
    if (programFolderWritable)
        return std::string();
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only an absolute path is accepted; a relative one falls through to HOME.
    if (data && *data == '/')
        return Game_JoinPath(data, "vesk");
    const char* home = std::getenv("HOME");
    if (home && *home)
        return Game_JoinPath(Game_JoinPath(home, ".local/share"), "vesk");
    return std::string();
}

void Game_SetUpUserFolder()
{
    std::string folder = Game_ChooseUserFolder(::access(".", W_OK) == 0);
    // Clearing the name on failure makes the current folder the one in use.
    if (!folder.empty() && !Game_MakeFolders(folder)) {
        Eng_DebugLog("  User folder %s cannot be made; the program's folder is used\n",
                     folder.c_str());
        folder.clear();
    }
    g_SaveFolder = folder;
    Eng_DebugLog("  User files in %s\n", folder.empty() ? "the program's folder" : folder.c_str());
}
