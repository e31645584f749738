// Files of the save code: whole-file reads, atomic writes, and the backup copies in the documents
// folder.
#pragma once

#include <string>
#include <vector>

// Reads a whole file. False when it cannot be opened (`exists` tells whether it is there at all).
bool Game_ReadWholeFile(const std::string& path, std::string& bytes, bool* exists = nullptr);
// Writes `bytes` to `path` atomically: a temporary file beside it, flushed to disk, renamed over
// the old one (and the folder flushed). False, with the old file untouched, on any failure.
bool Game_WriteFileAtomically(const std::string& path, const std::string& bytes);
// Copies a file with an atomic write of the copy; false when the source cannot be read.
bool Game_CopyFileAtomically(const std::string& from, const std::string& to);
// `folder` + "/" + `name`, or `name` alone for an empty folder.
std::string Game_JoinPath(const std::string& folder, const std::string& name);
// Makes the folder and any missing folders above it. True when the folder exists afterwards.
bool Game_MakeFolders(const std::string& path);

// Backups.
std::string Game_GetDocumentsFolder();
bool Game_CreateBackupFolder();
int Game_CopyToBackupFolder(const std::string& existing, const std::string& newName);
// The folder Wendlecraft/Tallowby under the documents folder (empty without a documents folder).
std::string Game_GetBackupFolder();
// The version backups that a file of version V (with or without the marker) gets, in order:
// name, and whether it goes to the program folder and to the backup folder.
struct SVersionBackup {
    std::string name;
    bool programFolder;
    bool backupFolder;
};
std::vector<SVersionBackup> Game_ListVersionBackups(int version, bool markerPresent);

