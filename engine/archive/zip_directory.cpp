#include "engine/archive/zip_directory.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kEntrySignature = 0x02014B50;
constexpr size_t kEndSize = 22;
constexpr size_t kEntrySize = 46;
constexpr size_t kLongestTail = kEndSize + 0xFFFF; // the record and the longest comment

uint16_t U16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t U64(const uint8_t* p)
{
    return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32;
}

// The uncompressed size kept in an entry's 64-bit extra field (id 1), which holds it first.
bool Zip64Size(const uint8_t* extra, size_t length, uint64_t& size)
{
    for (size_t at = 0; at + 4 <= length;) {
        uint16_t id = U16(extra + at);
        size_t n = U16(extra + at + 2);
        if (at + 4 + n > length)
            return false;
        if (id == 1 && n >= 8) {
            size = U64(extra + at + 4);
            return true;
        }
        at += 4 + n;
    }
    return false;
}

} // namespace

bool Eng_FindZipEnd(const uint8_t* tail, size_t tailSize, uint64_t fileSize, SZipEnd& end)
{
    if (!tail || tailSize < kEndSize || tailSize > fileSize)
        return false;
    const uint64_t tailStart = fileSize - tailSize;
    // The last record whose comment runs exactly to the end of the file.
    for (size_t at = tailSize - kEndSize + 1; at-- > 0;) {
        const uint8_t* p = tail + at;
        if (U32(p) != kEndSignature || at + kEndSize + U16(p + 20) != tailSize)
            continue;
        uint16_t entries = U16(p + 10);
        uint32_t directorySize = U32(p + 12);
        uint32_t directoryOffset = U32(p + 16);
        if (entries == 0xFFFF || directorySize == 0xFFFFFFFFu || directoryOffset == 0xFFFFFFFFu)
            return false;
        end.entries = entries;
        end.directorySize = directorySize;
        end.recordOffset = tailStart + at;
        return end.directorySize <= end.recordOffset;
    }
    return false;
}

namespace {

// Opens the file and finds its end record.
bool OpenAtEnd(const std::string& path, std::ifstream& in, SZipEnd& end)
{
    in.open(path, std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (length < std::streamoff(kEndSize))
        return false;
    const uint64_t fileSize = uint64_t(length);
    std::vector<uint8_t> tail(size_t(std::min<uint64_t>(fileSize, kLongestTail)));
    in.seekg(std::streamoff(fileSize - tail.size()));
    if (!in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tail.size())))
        return false;
    return Eng_FindZipEnd(tail.data(), tail.size(), fileSize, end);
}

} // namespace

bool Eng_IsEmptyZipFile(const std::string& path)
{
    std::ifstream in;
    SZipEnd end;
    return OpenAtEnd(path, in, end) && end.entries == 0 && end.directorySize == 0;
}

namespace {

// Walks the central directory of the zip archive at `path`, checking each record's signature and
// lengths, and gathers the file entries into `entries` when it is given.
bool WalkZipDirectory(const std::string& path, std::map<std::string, SZipEntryCheck>* entries,
                      uint64_t& count)
{
    count = 0;
    std::ifstream in;
    SZipEnd end;
    if (!OpenAtEnd(path, in, end))
        return false;

    // The directory ends where the end record starts (data in front of the archive moves both).
    std::vector<uint8_t> directory(size_t(end.directorySize));
    in.seekg(std::streamoff(end.recordOffset - end.directorySize));
    if (!directory.empty() &&
        !in.read(reinterpret_cast<char*>(directory.data()), std::streamsize(directory.size())))
        return false;
    size_t at = 0;
    for (uint64_t i = 0; i < end.entries; ++i) {
        if (at + kEntrySize > directory.size())
            return false;
        const uint8_t* p = directory.data() + at;
        if (U32(p) != kEntrySignature)
            return false;
        const size_t nameLength = U16(p + 28), extraLength = U16(p + 30), commentLength = U16(p + 32);
        const size_t next = at + kEntrySize + nameLength + extraLength + commentLength;
        if (next > directory.size())
            return false;
        SZipEntryCheck check;
        check.crc = U32(p + 16);
        check.size = U32(p + 24);
        if (check.size == 0xFFFFFFFFu &&
            !Zip64Size(p + kEntrySize + nameLength, extraLength, check.size))
            return false;
        if (entries) {
            std::string name(reinterpret_cast<const char*>(p + kEntrySize), nameLength);
            if (!name.empty() && name.back() != '/')
                entries->emplace(std::move(name), check);
        }
        at = next;
    }
    count = end.entries;
    return true;
}

} // namespace

bool Eng_ReadZipDirectory(const std::string& path, std::map<std::string, SZipEntryCheck>& entries)
{
    entries.clear();
    uint64_t count = 0;
    return WalkZipDirectory(path, &entries, count);
}

bool Eng_CheckZipDirectory(const std::string& path, uint64_t& entries)
{
    return WalkZipDirectory(path, nullptr, entries);
}
