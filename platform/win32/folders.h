// Folders of the process: the program's own file, the current folder and the documents folder.
#pragma once

#include <string>

// Full path of the running executable ("/proc/self/exe" resolved); empty when unknown.
std::string Win32_GetModuleFileName();
// Makes `path` the current folder. True on success.
bool Win32_SetCurrentDirectory(const std::string& path);
// The user's documents folder: $XDG_DOCUMENTS_DIR when set, else $HOME/Documents (the folder need
// not exist). Without a home folder, "./Documents".
std::string Win32_GetDocumentsFolder();
