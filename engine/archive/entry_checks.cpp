#include "engine/archive/entry_checks.h"

#include <physfs.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/archive/zip_directory.h"

namespace {

// An archive's directory as read, kept while the file stays the same.
struct SArchiveIndex {
    uintmax_t fileSize = 0;
    timespec modified{};
    bool loaded = false;
    bool readable = false;
    SZipDirectory entries;
};

struct SWatchedRead {
    std::string path;
    SZipEntryCheck entry;
    uint64_t checked = 0; // bytes taken into the running checksum
    uint32_t crc = 0;
    bool brokenOff = false; // a read ended short of the entry's end: nothing more reads
};

std::mutex s_Lock;
std::map<std::string, SArchiveIndex> s_Archives;
std::unordered_map<PHYSFS_File*, SWatchedRead> s_Watched;

const SArchiveIndex* IndexOf(const std::string& archive)
{
    // One look at the file for its kind, size and time of change.
    struct stat st {};
    if (stat(archive.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr; // a mounted folder
    const uintmax_t size = uintmax_t(st.st_size);
    const timespec modified = st.st_mtim;
    SArchiveIndex& index = s_Archives[archive];
    if (!index.loaded || index.fileSize != size || index.modified.tv_sec != modified.tv_sec ||
        index.modified.tv_nsec != modified.tv_nsec) {
        index.loaded = true;
        index.fileSize = size;
        index.modified = modified;
        index.readable = Eng_ReadZipDirectory(archive, index.entries);
    }
    return index.readable ? &index : nullptr;
}

// The path as the library takes it: no leading or doubled separators.
std::string Normalised(const std::string& path)
{
    std::string out;
    for (char c : path)
        if (c != '/' || (!out.empty() && out.back() != '/'))
            out += c;
    return out;
}

} // namespace

void Eng_WatchEntryReads(PHYSFS_File* file, const std::string& path)
{
    if (!file)
        return;
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Watched.erase(file); // a handle the library reused
    const std::string virtualPath = Normalised(path);
    const char* realDir = PHYSFS_getRealDir(virtualPath.c_str());
    if (!realDir)
        return;
    const std::string archive = realDir;
    const char* mountPoint = PHYSFS_getMountPoint(archive.c_str());
    std::string prefix = Normalised(mountPoint ? mountPoint : "");
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    if (virtualPath.compare(0, prefix.size(), prefix) != 0)
        return;
    const SArchiveIndex* index = IndexOf(archive);
    if (!index)
        return;
    const SZipEntryCheck* entry = index->entries.Find(std::string_view(virtualPath).substr(prefix.size()));
    if (!entry)
        return;
    s_Watched[file] = SWatchedRead{virtualPath, *entry, 0, uint32_t(crc32(0L, Z_NULL, 0))};
}

bool Eng_CheckEntryRead(PHYSFS_File* file, int64_t offset, const void* bytes, int64_t count,
                        uint64_t asked, SEntryDamage& damage)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    auto it = s_Watched.find(file);
    if (it == s_Watched.end())
        return true;
    SWatchedRead& read = it->second;
    auto brokenOff = [&] {
        read.brokenOff = true;
        damage = SEntryDamage{read.path, true, read.checked, read.entry.size, read.crc, read.entry.crc};
        return false;
    };
    if (read.brokenOff)
        return brokenOff();
    if (count <= 0) {
        // Nothing at all where the entry still has bytes to give.
        if (asked > 0 && offset >= 0 && uint64_t(offset) == read.checked && read.checked < read.entry.size)
            return brokenOff();
        return true;
    }
    if (offset < 0 || uint64_t(offset) != read.checked ||
        read.checked + uint64_t(count) > read.entry.size) {
        s_Watched.erase(it); // out of order: this handle can no longer be checked
        return true;
    }
    const auto* p = static_cast<const Bytef*>(bytes);
    for (int64_t left = count; left > 0;) {
        const uInt n = uInt(std::min<int64_t>(left, 1 << 30));
        read.crc = uint32_t(crc32(read.crc, p, n));
        p += n;
        left -= n;
    }
    read.checked += uint64_t(count);
    if (read.checked < read.entry.size)
        return uint64_t(count) >= asked || brokenOff();
    if (read.crc == read.entry.crc)
        return true;
    damage = SEntryDamage{read.path, false, read.checked, read.entry.size, read.crc, read.entry.crc};
    return false;
}

void Eng_ForgetEntryReads(PHYSFS_File* file)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Watched.erase(file);
}

void Eng_ForgetAllEntryReads()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_Watched.clear();
}
