// Reading one clip out of a sound bank file.
//
// A bank is a flat run of records, with no header or index: u32 data size, the clip's upper-case
// name with its NUL (under 128 bytes in all), u32 format size, the wave format record, the PCM
// data. Records are found by name; the first record of a name wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dsound/dsound.h"

// Longest stored name, without its NUL.
constexpr size_t kSoundBankMaxName = 127;

struct SSoundBankClip {
    SWaveFormat format;
    std::vector<uint8_t> data;
};

// A bank file open for reading: its descriptor (not owned), its size when opened and a read
// buffer. Reads go by position (pread), so the file is never seeked; the records' headers lie a
// clip apart, and a buffer of several clips finds the next ones without going back to the file.
struct SSoundBankFile {
    int descriptor = -1;
    uint64_t size = 0;
    size_t bufferBytes = 64 * 1024; // the most one read of the buffer takes
    std::unique_ptr<uint8_t[]> buffer;
    uint64_t bufferAt = 0; // the file position of buffer[0]
    size_t buffered = 0;   // the bytes the buffer holds from there
};

// Reads up to `count` bytes at `at`, through the buffer when they are small; the bytes read,
// fewer at the end of the file or on a read error.
size_t Snd_ReadBankBytes(SSoundBankFile& file, uint64_t at, void* to, size_t count);

// Where one record's format and data lie in its bank, as its header gives them.
struct SSoundBankRecord {
    uint64_t formatAt = 0;
    uint32_t formatSize = 0, dataSize = 0;
    // The format's first min(formatSize, kWaveFormatBytes) bytes when the header's read reached
    // them (then a clip's format is known without going back to the file).
    uint8_t format[kWaveFormatBytes] = {};
    uint8_t formatHeld = 0;
};

// The records of one bank by stored name (the first record of a name), read in one pass over the
// file that goes only as far as the names looked up so far need.
struct SSoundBankIndex {
    bool started = false;
    bool complete = false; // the pass has reached the end of the records
    uint64_t fileSize = 0;
    uint64_t next = 0; // where the pass goes on
    std::unordered_map<std::string, SSoundBankRecord> records;
};

// Reads record headers of `file` into the index, on from where it stopped, until it holds
// `storedName`. A record is passed over as 18 bytes of format and its data, whatever its format
// size says. The pass ends at the first record that does not fit in the file (a size beyond its
// end, a name without its NUL within 128 bytes): what lies before it stays readable, and nothing is
// read past the end of the file. Null when the name is not in the bank.
const SSoundBankRecord* Snd_IndexBankUntil(SSoundBankFile& file, SSoundBankIndex& index,
                                           const std::string& storedName);

// Reads the clip of the record named `storedName` (compared byte for byte), indexing as far as
// needed. True with the clip filled in when the record holds its whole format (at least 16 bytes)
// and data within the file.
bool Snd_ReadBankClip(SSoundBankFile& file, SSoundBankIndex& index, const std::string& storedName,
                      SSoundBankClip& clip);

// As Snd_ReadBankClip, without reading the data: the format, the data's size and where it starts.
bool Snd_ReadBankClipFormat(SSoundBankFile& file, SSoundBankIndex& index, const std::string& storedName,
                            SWaveFormat& format, uint32_t& dataSize, uint64_t& dataAt);

// Indexing and reading for one clip.
bool Snd_FindBankClip(SSoundBankFile& file, const std::string& storedName, SSoundBankClip& clip);

// The stored form of a requested clip name: ASCII letters upper-cased.
std::string Snd_BankNameOf(const std::string& requested);
