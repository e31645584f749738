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
    bool endsEarly = false; // the entry broke off before its end (else its checksum is wrong)
    uint64_t offset = 0;    // where it broke off
    uint64_t size = 0;      // the entry's full size
    uint32_t crc = 0;       // of the bytes read
    uint32_t expected = 0;  // the entry's
};

// Takes the outcome of a read of `asked` bytes from the handle, which stood at `offset` before
// it: `count` bytes (negative for a failed read). False (and the damage) when the bytes complete
// the file and its checksum is wrong, or when the read gave fewer bytes than asked short of the
// entry's end: the entry cannot be unpacked further, and every later read of the handle is
// damaged too. A read that does not follow the one before (after a seek) ends the checking of a
// handle that is not damaged.
bool Eng_CheckEntryRead(PHYSFS_File* file, int64_t offset, const void* bytes, int64_t count,
                        uint64_t asked, SEntryDamage& damage);

// Forgets one handle (closed) or every one (the library shut down).
void Eng_ForgetEntryReads(PHYSFS_File* file);
void Eng_ForgetAllEntryReads();
