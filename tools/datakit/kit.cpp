#include "tools/datakit/kit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace datakit {
namespace {

std::map<std::string, KitGenerator>& Generators()
{
    static std::map<std::string, KitGenerator> generators;
    return generators;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes `bytes` unless the file already holds exactly them. False on a write error.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes, bool& changed)
{
    changed = false;
    if (std::filesystem::exists(path) && ReadFile(path) == bytes)
        return true;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    changed = !ec;
    return !ec;
}

} // namespace

void KitContext::AddToArchive(const std::string& archive, const std::string& path, std::string bytes)
{
    m_Archives[archive].Add(path, std::move(bytes));
}

void KitContext::AddFile(const std::string& relPath, std::string bytes)
{
    m_Files[relPath] = std::move(bytes);
}

void KitContext::DeclareArchive(const std::string& archive)
{
    m_Archives[archive];
}

std::string KitContext::ReadSource(const std::string& relPath) const
{
    return ReadFile(std::filesystem::path(m_SourceDir) / relPath);
}

bool KitContext::WriteAll(std::string& report) const
{
    namespace fs = std::filesystem;
    std::ostringstream manifest;
    int written = 0;
    bool ok = true;
    auto emit = [&](const std::string& rel, const std::string& bytes) {
        bool changed = false;
        if (!WriteIfChanged(fs::path(m_OutDir) / rel, bytes, changed)) {
            report += "cannot write " + rel + "\n";
            ok = false;
        }
        written += changed ? 1 : 0;
    };
    for (const auto& [name, archive] : m_Archives) {
        emit(name, archive.Build());
        for (const auto& [path, bytes] : archive.Entries()) {
            char line[64];
            std::snprintf(line, sizeof line, "%08x %10zu ", Crc32(bytes), bytes.size());
            manifest << line << name << ':' << path << '\n';
        }
    }
    for (const auto& [name, bytes] : m_Files) {
        emit(name, bytes);
        char line[64];
        std::snprintf(line, sizeof line, "%08x %10zu ", Crc32(bytes), bytes.size());
        manifest << line << name << '\n';
    }
    // The manifest is written last: the build treats it as the kit's output stamp.
    std::string text = manifest.str();
    fs::path stamp = fs::path(m_OutDir) / "data" / "datakit.manifest";
    bool changed = false;
    if (!WriteIfChanged(stamp, text, changed))
        ok = false;
    if (!changed && ok) {
        // Touch the stamp so that the build sees the kit as up to date.
        std::error_code ec;
        fs::last_write_time(stamp, fs::file_time_type::clock::now(), ec);
    }
    report += std::to_string(m_Archives.size()) + " archives, " + std::to_string(m_Files.size()) +
              " files, " + std::to_string(written) + " rewritten\n";
    return ok;
}

KitGeneratorRegistration::KitGeneratorRegistration(const char* name, KitGenerator generator)
{
    Generators()[name] = std::move(generator);
}

void RunAllGenerators(KitContext& kit)
{
    for (auto& [name, generator] : Generators())
        generator(kit);
}

} // namespace datakit
