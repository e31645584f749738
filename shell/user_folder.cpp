/*
 * Settles where user files go and leaves the answer in g_SaveFolder, where an empty string stands
 * for the program's own folder. Game_SetUpUserFolder tests the working directory for write access,
 * lets Game_ChooseUserFolder name a path, creates it through MakeFolders and falls back to the
 * empty string if that fails.
 */
#include "shell/user_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/debug_log.h"
#include "shell/save_backup.h"

std::string g_SaveFolder;

namespace {

bool MakeFolders(const std::string& path)
{
    // Searching from 1 skips the leading slash: "/a/b" makes "/a", then the whole path.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    // EEXIST also comes from a plain file, so the finished path must prove to be a directory.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string Game_ChooseUserFolder(bool programFolderWritable)
{
    if (programFolderWritable)
        return std::string();
    const char* data = std::getenv("XDG_DATA_HOME");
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
    if (!folder.empty() && !MakeFolders(folder)) {
        Eng_DebugLog("  User folder %s cannot be made; the program's folder is used\n",
                     folder.c_str());
        folder.clear();
    }
    g_SaveFolder = folder;
    Eng_DebugLog("  User files in %s\n", folder.empty() ? "the program's folder" : folder.c_str());
}
