// The data kit's frame: generators add files to archives or to the program folder, and the kit
// writes them out once all generators have run.
//
// Each generator works on a context of its own, so that generators run side by side on several
// threads; the kit then puts their additions together in the generators' name order, as if they
// had run one after another, and the output is the same bytes whatever the threads did. A
// generator whose inputs did not change since its last run is not run again: its additions come
// from its record in the output's cache (see kit_cache.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/datakit/zip_writer.h"

namespace datakit {

class KitContext {
public:
    KitContext(std::string outDir, std::string sourceDir)
        : m_OutDir(std::move(outDir)), m_SourceDir(std::move(sourceDir)) {}

    // Adds an entry to the archive at `archive` (relative to the program folder, for example
    // "data/system.pak"); `path` is the entry's path inside the archive.
    void AddToArchive(const std::string& archive, const std::string& path, std::string bytes);
    // A plain file of the program folder (for example "language/blacklist_en.txt").
    void AddFile(const std::string& relPath, std::string bytes);
    // Makes sure that an archive exists even when no generator put anything in it.
    void DeclareArchive(const std::string& archive);

    // A file of the kit's own sources (tools/datakit/sources/<relPath>); empty if missing. What a
    // generator reads is one of its inputs.
    std::string ReadSource(const std::string& relPath);
    const std::string& SourceDir() const { return m_SourceDir; }
    const std::string& OutDir() const { return m_OutDir; }
    // The path of a file of the program folder that the generator writes itself (instead of
    // adding it); a generator is run again when one of them is missing.
    std::string OutputPath(const std::string& relPath);

    // What the generator added, in the order it added it. An entry taken from the cache holds
    // only its checksum and size until its bytes are needed (read from the record at `offset`).
    struct SEntry {
        std::string archive; // empty for a plain file
        std::string path;
        std::string bytes;
        uint32_t crc = 0;
        uint64_t size = 0;
        bool bytesHeld = true;
        uint64_t offset = 0;
    };
    const std::vector<SEntry>& Entries() const { return m_Entries; }
    std::vector<SEntry>& MutableEntries() { return m_Entries; }
    const std::vector<std::string>& DeclaredArchives() const { return m_Declared; }
    // The sources read, each with the hash of what was read.
    const std::map<std::string, uint64_t>& SourcesRead() const { return m_SourcesRead; }
    const std::set<std::string>& OwnOutputs() const { return m_OwnOutputs; }
    void Restore(std::vector<SEntry> entries, std::vector<std::string> declared,
                 std::set<std::string> ownOutputs);

private:
    std::string m_OutDir;
    std::string m_SourceDir;
    std::vector<SEntry> m_Entries;
    std::vector<std::string> m_Declared;
    std::map<std::string, uint64_t> m_SourcesRead;
    std::set<std::string> m_OwnOutputs;
};

using KitGenerator = std::function<void(KitContext&)>;

// Registers a generator at static initialisation; `sourceFile` is the file it is written in.
struct KitGeneratorRegistration {
    KitGeneratorRegistration(const char* name, const char* sourceFile, KitGenerator generator);
};

struct SKitOptions {
    std::string outDir, sourceDir, rootDir; // rootDir: the source tree (code inputs)
    unsigned jobs = 0;                      // 0: one per core
    bool useCache = true;
};

// Runs `work` on `threads` threads (at least one, this one among them) and returns once every
// one is done; the work shares itself out, for example through an atomic counter.
void RunOnThreads(unsigned threads, const std::function<void()>& work);

// Runs every generator whose inputs changed (on `jobs` threads), takes the others from the cache,
// and writes every archive and file that changed. False on a write error; `report` says what
// ran and what was written.
bool RunKit(const SKitOptions& options, std::string& report);

} // namespace datakit

#define DATAKIT_GENERATOR(id)                                                              \
    static void DatakitGenerate_##id(::datakit::KitContext& kit);                          \
    static ::datakit::KitGeneratorRegistration s_DatakitRegistration_##id(                 \
        #id, __FILE__, DatakitGenerate_##id);                                              \
    static void DatakitGenerate_##id(::datakit::KitContext& kit)
