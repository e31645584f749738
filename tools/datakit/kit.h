// The data kit's frame: generators add files to archives or to the program folder, and the kit
// writes them out once all generators have run.
#pragma once

#include <functional>
#include <map>
#include <string>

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

    // A file of the kit's own sources (tools/datakit/sources/<relPath>); empty if missing.
    std::string ReadSource(const std::string& relPath) const;
    const std::string& SourceDir() const { return m_SourceDir; }
    const std::string& OutDir() const { return m_OutDir; }

    // Writes every archive and file; unchanged files are left untouched. False on a write error.
    bool WriteAll(std::string& report) const;

private:
    std::string m_OutDir;
    std::string m_SourceDir;
    std::map<std::string, ZipArchive> m_Archives;
    std::map<std::string, std::string> m_Files;
};

using KitGenerator = std::function<void(KitContext&)>;

// Registers a generator at static initialisation; generators run in name order.
struct KitGeneratorRegistration {
    KitGeneratorRegistration(const char* name, KitGenerator generator);
};

void RunAllGenerators(KitContext& kit);

} // namespace datakit

#define DATAKIT_GENERATOR(id)                                                              \
    static void DatakitGenerate_##id(::datakit::KitContext& kit);                          \
    static ::datakit::KitGeneratorRegistration s_DatakitRegistration_##id(#id,             \
                                                                          DatakitGenerate_##id); \
    static void DatakitGenerate_##id(::datakit::KitContext& kit)
