// A deterministic zip writer: the same entries give the same bytes on every run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace datakit {

// The way the writer lays its entries out (which it deflates); raised when that changes, so that
// the kit writes every archive again rather than keeping those whose entries are the same.
constexpr int kZipLayoutVersion = 2;

// Entries of one archive, by path inside the archive. Written in path order, with a fixed time
// stamp; entries that deflate by at least an eighth are deflated, the rest stored.
class ZipArchive {
public:
    void Add(const std::string& path, std::string bytes) { m_Entries[path] = std::move(bytes); }
    const std::map<std::string, std::string>& Entries() const { return m_Entries; }
    std::string Build() const;

private:
    std::map<std::string, std::string> m_Entries;
};

uint32_t Crc32(const std::string& bytes);

} // namespace datakit
