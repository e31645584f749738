// Checksums of the files read out of zip archives: each handle opened for reading from an archive
// keeps a running CRC-32 of the bytes read from it in order, compared with the entry's own once
// the last byte has been read.
#pragma once

#include <cstdint>
#include <string>

struct PHYSFS_File;

// Starts checking a handle just opened for reading at the virtual path. Files in folders, and
// entries of archives whose directory cannot be read, are not checked.
void Eng_WatchEntryReads(PHYSFS_File* file, const std::string& path);

struct SEntryDamage {
    std::string path;
    uint32_t crc = 0;      // of the bytes read
    uint32_t expected = 0; // the entry's
};

// Takes bytes just read from the handle, which stood at `offset` before the read. False (and
// the damage) when they complete the file and its checksum is wrong. A read that does not
// follow the one before (after a seek) ends the checking of that handle.
bool Eng_CheckEntryRead(PHYSFS_File* file, int64_t offset, const void* bytes, int64_t count,
                        SEntryDamage& damage);

// The virtual path of a checked handle; empty for others.
std::string Eng_WatchedEntryPath(PHYSFS_File* file);

// Forgets one handle (closed) or every one (the library shut down).
void Eng_ForgetEntryReads(PHYSFS_File* file);
void Eng_ForgetAllEntryReads();
