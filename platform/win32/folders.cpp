/*
 * Asks the system and the environment for the program's file and the documents folder, and changes
 * the working folder; failure shows as an empty string or false.
 */
#include "platform/win32/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

std::string Win32_GetModuleFileName()
{
    std::vector<char> buffer(4096);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return {};
    // readlink adds no terminating zero, so its return value gives the length.
    return std::string(buffer.data(), size_t(n));
}

bool Win32_SetCurrentDirectory(const std::string& path)
{
    return !path.empty() && chdir(path.c_str()) == 0;
}

std::string Win32_GetDocumentsFolder()
{
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    if (documents && *documents)
        return documents;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/Documents";
    return "./Documents";
}
