#include "engine/archive/zip_directory.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kEntrySignature = 0x02014B50;
constexpr size_t kEndSize = 22;
constexpr size_t kEntrySize = 46;
constexpr size_t kLongestTail = kEndSize + 0xFFFF; // the record and the longest comment
constexpr size_t kShortTail = 1024;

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

// Opens the file and finds its end record: in the file's last bytes, where it lies when the
// archive has no comment, and else in the longest tail a comment can make.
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
    std::unique_ptr<uint8_t[]> tail;
    for (const size_t most : {kShortTail, kLongestTail}) {
        const size_t size = size_t(std::min<uint64_t>(fileSize, most));
        tail.reset(new uint8_t[size]);
        in.seekg(std::streamoff(fileSize - size));
        if (!in.read(reinterpret_cast<char*>(tail.get()), std::streamsize(size)))
            return false;
        if (Eng_FindZipEnd(tail.get(), size, fileSize, end))
            return true;
        if (size == fileSize)
            return false;
    }
    return false;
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
bool WalkZipDirectory(const std::string& path, SZipDirectory* entries, uint64_t& count)
{
    count = 0;
    std::ifstream in;
    SZipEnd end;
    if (!OpenAtEnd(path, in, end))
        return false;

    // The directory ends where the end record starts (data in front of the archive moves both).
    const size_t size = size_t(end.directorySize);
    std::unique_ptr<uint8_t[]> directory(new uint8_t[size ? size : 1]);
    in.seekg(std::streamoff(end.recordOffset - end.directorySize));
    if (size > 0 && !in.read(reinterpret_cast<char*>(directory.get()), std::streamsize(size)))
        return false;
    if (entries)
        entries->names.reserve(size);
    size_t at = 0;
    for (uint64_t i = 0; i < end.entries; ++i) {
        if (at + kEntrySize > size)
            return false;
        const uint8_t* p = directory.get() + at;
        if (U32(p) != kEntrySignature)
            return false;
        const size_t nameLength = U16(p + 28), extraLength = U16(p + 30), commentLength = U16(p + 32);
        const size_t next = at + kEntrySize + nameLength + extraLength + commentLength;
        if (next > size)
            return false;
        SZipEntryCheck check;
        check.crc = U32(p + 16);
        check.size = U32(p + 24);
        if (check.size == 0xFFFFFFFFu &&
            !Zip64Size(p + kEntrySize + nameLength, extraLength, check.size))
            return false;
        const char* name = reinterpret_cast<const char*>(p + kEntrySize);
        if (entries && nameLength > 0 && name[nameLength - 1] != '/') {
            entries->entries.push_back(
                SZipDirectory::SEntry{uint32_t(entries->names.size()), uint32_t(nameLength), check});
            entries->names.append(name, nameLength);
        }
        at = next;
    }
    count = end.entries;
    if (entries) {
        // Archives are written in name order, so the sort is rarely needed; among entries of the
        // same name the first one stays first.
        const auto before = [entries](const SZipDirectory::SEntry& a, const SZipDirectory::SEntry& b) {
            return entries->NameOf(a) < entries->NameOf(b);
        };
        if (!std::is_sorted(entries->entries.begin(), entries->entries.end(), before))
            std::stable_sort(entries->entries.begin(), entries->entries.end(), before);
    }
    return true;
}

} // namespace

const SZipEntryCheck* SZipDirectory::Find(std::string_view name) const
{
    const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                     [this](const SEntry& e, std::string_view n) { return NameOf(e) < n; });
    return it != entries.end() && NameOf(*it) == name ? &it->check : nullptr;
}

bool Eng_ReadZipDirectory(const std::string& path, SZipDirectory& entries)
{
    entries = SZipDirectory();
    uint64_t count = 0;
    return WalkZipDirectory(path, &entries, count);
}

bool Eng_CheckZipDirectory(const std::string& path, uint64_t& entries)
{
    return WalkZipDirectory(path, nullptr, entries);
}
