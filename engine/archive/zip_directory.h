// What the archive layer reads of a zip archive itself: the end record and the central directory,
// for each entry's CRC-32 and size (the file system library reads the entries but never checks
// their checksums), and whether an archive holds no entry at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SZipEntryCheck {
    uint32_t crc = 0;
    uint64_t size = 0; // uncompressed
};

// The end record found in the last bytes of an archive.
struct SZipEnd {
    uint64_t entries = 0;
    uint64_t directorySize = 0;
    uint64_t recordOffset = 0; // where the end record starts in the file
};

// Looks for the end record in `tail`, the last bytes of a file of `fileSize` bytes (at most the
// last 65557 bytes are needed). False when there is none, or when the archive needs the 64-bit
// records (more than 65535 entries or 4 GiB), which this reader leaves alone.
bool Eng_FindZipEnd(const uint8_t* tail, size_t tailSize, uint64_t fileSize, SZipEnd& end);

// True when the file is a zip archive that holds no entry: only its end record (and perhaps a
// comment), as a zip tool leaves an archive whose last entry was deleted.
bool Eng_IsEmptyZipFile(const std::string& path);

// An archive's file entries (folders left out) by their names as stored, each with its checksum
// and size; of entries of the same name the first one counts.
struct SZipDirectory {
    struct SEntry {
        uint32_t nameAt = 0, nameLength = 0; // in `names`
        SZipEntryCheck check;
    };
    std::string names;           // the names one after another
    std::vector<SEntry> entries; // by name

    std::string_view NameOf(const SEntry& e) const { return std::string_view(names).substr(e.nameAt, e.nameLength); }
    // The entry of that name, or null.
    const SZipEntryCheck* Find(std::string_view name) const;
};

// Reads the central directory of the zip archive at `path`. False when the file cannot be read
// or its directory is not whole.
bool Eng_ReadZipDirectory(const std::string& path, SZipDirectory& entries);

// Checks the central directory of the zip archive at `path` as Eng_ReadZipDirectory reads it,
// without keeping the names: true when it is whole, with its count of records in `entries`.
bool Eng_CheckZipDirectory(const std::string& path, uint64_t& entries);
