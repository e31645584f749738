// A deterministic zip writer: the same entries give the same bytes on every run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace datakit {

// The way the writer lays its entries out (which it deflates); raised when that changes, so that
// the kit writes every archive again rather than keeping those whose entries are the same.
constexpr int kZipLayoutVersion = 3;

// How an archive's entries are packed. The game's archives store every entry: the game reads its
// fonts, texts and picture heads at start-up, and unpacking them cost more than the few megabytes
// that deflating saved on disk.
enum class EZipPacking {
    DeflateWhereItPays, // entries that deflate smaller are deflated, the rest stored
    StoreAll,
};

// Entries of one archive, by path inside the archive. Written in path order, with a fixed time
// stamp, packed as chosen.
class ZipArchive {
public:
    explicit ZipArchive(EZipPacking packing = EZipPacking::DeflateWhereItPays) : m_Packing(packing) {}
    void Add(const std::string& path, std::string bytes) { m_Entries[path] = std::move(bytes); }
    const std::map<std::string, std::string>& Entries() const { return m_Entries; }
    std::string Build() const;

private:
    EZipPacking m_Packing;
    std::map<std::string, std::string> m_Entries;
};

uint32_t Crc32(const std::string& bytes);

} // namespace datakit
