// What lets the kit skip a generator: the hash of its inputs, and its additions of the last run,
// kept in a cache folder beside the program folder (build/game.datakit-cache for build/game).
//
// A generator's inputs are its code and what it read. Its code: the file it is written in, every
// file of the source tree it includes (quoted includes, followed through), the source file of the
// same name beside each included header (not for the engine's and the platform layers' headers
// that the game's code includes: that code makes no data), and every absolute file path named in
// those files (the system fonts the pictures are drawn with). What it read: the kit sources, each with the hash of
// its bytes. When all of them hash as recorded, and the files it wrote itself are there, its
// recorded additions stand for it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/datakit/kit.h"

namespace datakit {

uint64_t HashBytes(const std::string& bytes, uint64_t seed = 14695981039346656037ull);

// Hashes of source files, each read once.
class CodeHasher {
public:
    explicit CodeHasher(std::string rootDir) : m_Root(std::move(rootDir)) {}
    // The hash of the code of a generator written in `sourceFile` (see above).
    uint64_t CodeKey(const std::string& sourceFile);

private:
    struct SFile {
        uint64_t hash = 0;
        std::vector<std::string> uses; // files it includes, and absolute paths it names
        std::string twin;              // a header's source file beside it
    };
    const SFile& Scan(const std::string& path);
    bool InKit(const std::string& path) const;
    bool InInfrastructure(const std::string& path) const;

    std::string m_Root;
    std::map<std::string, SFile> m_Files;
};

struct SGeneratorRecord {
    uint64_t codeKey = 0;
    std::map<std::string, uint64_t> sourcesRead;
    std::set<std::string> ownOutputs;
    std::vector<KitContext::SEntry> entries;
    std::vector<std::string> declared;
};

// Loads a record without its entries' bytes (each entry knows where they are in the file).
bool LoadGeneratorRecord(const std::string& path, SGeneratorRecord& record);
// The bytes of an entry of a record loaded from `path`; false when they cannot be read.
bool LoadEntryBytes(const std::string& path, KitContext::SEntry& entry);
// Entries must hold their bytes, checksums and sizes.
bool SaveGeneratorRecord(const std::string& path, const SGeneratorRecord& record);

} // namespace datakit
