/*
 * Runs the registered generators, or takes their results from a cache, and writes the merged
 * output. Registration fills a map by name during static initialisation; RunKit() then makes one
 * job per generator, restores those whose code, sources and own outputs still match their record,
 * and runs the others on several threads. Merging, saving records and writing happen afterwards on
 * the calling thread, in name order, so they need no locks. Checksums and sizes decide what is
 * written, and cached bytes are loaded only for an output that has to be written again.
 */
#include "tools/datakit/kit.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tools/datakit/kit_cache.h"

namespace datakit {
namespace fs = std::filesystem;

namespace {

struct SRegistered {
    std::string sourceFile;
    KitGenerator generator;
};

std::map<std::string, SRegistered>& Generators()
{
    // Created at the first call, because registrations in other source files run during static
    // initialisation, whose order between files is not fixed. The map's order is the order in
    // which jobs are merged, and its nodes stay in place, so a job can keep a pointer to its
    // registration.
    static std::map<std::string, SRegistered> generators;
    return generators;
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened and an empty file both give an empty string; callers that must
    // tell them apart check for existence first.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes `bytes` unless the file already holds exactly them. False on a write error.
bool WriteIfChanged(const fs::path& path, const std::string& bytes, bool& changed)
{
    changed = false;
    std::error_code ec;
    // The size is compared first, which spares reading a file that must differ. A file with equal
    // bytes keeps its modification time.
    if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size() && ReadFile(path) == bytes)
        return true;
    fs::create_directories(path.parent_path(), ec);
    // The bytes go to a neighbouring file that is then renamed over the target, so an interrupted
    // write does not leave half a file under the real name. The inner block closes the stream
    // before the rename.
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out)
            return false;
    }
    fs::rename(tmp, path, ec);
    changed = !ec;
    return !ec;
}

// What the archives looked like when last written: the digest of their entries and the file's
// size and time, so that an archive whose entries did not change is not built again.
struct SArchiveState {
    uint64_t digest = 0, size = 0;
    int64_t time = 0;
};

std::map<std::string, SArchiveState> LoadArchiveStates(const fs::path& path)
{
    std::map<std::string, SArchiveState> states;
    std::istringstream in(ReadFile(path));
    std::string name;
    SArchiveState s;
    // Fields are split at whitespace, so an archive name must contain none. Reading stops at the
    // first record that does not parse; archives without a state are built again.
    while (in >> name >> s.digest >> s.size >> s.time)
        states[name] = s;
    return states;
}

int64_t FileTime(const fs::path& path)
{
    std::error_code ec;
    return int64_t(fs::last_write_time(path, ec).time_since_epoch().count());
}

bool OwnOutputsPresent(const std::string& outDir, const std::set<std::string>& outputs)
{
    std::error_code ec;
    // Checks only that the files exist, not what they hold. A generator without outputs of its own
    // passes.
    for (const std::string& rel : outputs)
        if (!fs::exists(fs::path(outDir) / rel, ec))
            return false;
    return true;
}

} // namespace

void KitContext::AddToArchive(const std::string& archive, const std::string& path, std::string bytes)
{
    m_Entries.push_back({archive, path, std::move(bytes)});
}

void KitContext::AddFile(const std::string& relPath, std::string bytes)
{
    // The empty archive name is what marks a plain file when RunKit() sorts the entries.
    m_Entries.push_back({std::string(), relPath, std::move(bytes)});
}

void KitContext::DeclareArchive(const std::string& archive)
{
    m_Declared.push_back(archive);
}

std::string KitContext::ReadSource(const std::string& relPath)
{
    std::string bytes = ReadFile(fs::path(m_SourceDir) / relPath);
    // A missing source is recorded with the hash of empty bytes, so the generator runs again once
    // the file appears with content. RunKit() repeats this formula, length seed included, when it
    // checks a record; the two must stay the same.
    m_SourcesRead[relPath] = HashBytes(bytes, HashBytes(std::to_string(bytes.size())));
    return bytes;
}

std::string KitContext::OutputPath(const std::string& relPath)
{
    m_OwnOutputs.insert(relPath);
    return (fs::path(m_OutDir) / relPath).string();
}

void KitContext::Restore(std::vector<SEntry> entries, std::vector<std::string> declared,
                         std::set<std::string> ownOutputs)
{
    // The sources read are not restored: they are needed only to write a record, and a restored
    // job keeps the one it has.
    m_Entries = std::move(entries);
    m_Declared = std::move(declared);
    m_OwnOutputs = std::move(ownOutputs);
}

KitGeneratorRegistration::KitGeneratorRegistration(const char* name, const char* sourceFile,
                                                   KitGenerator generator)
{
    // A second registration under the same name replaces the first, so names must be unique across
    // generators.
    Generators()[name] = SRegistered{sourceFile, std::move(generator)};
}

void RunOnThreads(unsigned threads, const std::function<void()>& work)
{
    std::vector<std::thread> pool;
    // Starts one thread fewer than asked for, as the caller does a share itself; 0 and 1 both mean
    // the caller alone. Each thread gets its own copy of `work`, so shared state has to be
    // captured by reference.
    for (unsigned t = 1; t < std::max(1u, threads); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}

bool RunKit(const SKitOptions& options, std::string& report)
{
    const fs::path out(options.outDir);
    // Beside the program folder (not in it): build/game.datakit-cache for build/game.
    fs::path folder = out.lexically_normal();
    // A path ending in a slash, such as build/game/, has no file name. Without this step the
    // suffix would give build/game/.datakit-cache, inside the program folder.
    if (!folder.has_filename())
        folder = folder.parent_path();
    const fs::path cacheDir = fs::path(folder.string() + ".datakit-cache");
    const auto started = std::chrono::steady_clock::now();

    // Which generators must run: those whose code or sources changed, or that have no record.
    struct SJob {
        std::string name;
        const SRegistered* registered;
        uint64_t codeKey = 0;
        bool run = true;
        KitContext context;
        double seconds = 0.0;
    };
    std::vector<SJob> jobs;
    CodeHasher hasher(options.rootDir);
    for (const auto& [name, registered] : Generators()) {
        SJob job{name, &registered, hasher.CodeKey(registered.sourceFile), true,
                 KitContext(options.outDir, options.sourceDir)};
        SGeneratorRecord record;
        // The tests run from cheap to costly: the sources are read and hashed only if the record
        // loads, the code key matches and the generator's own outputs exist.
        if (options.useCache && LoadGeneratorRecord((cacheDir / (name + ".record")).string(), record) &&
            record.codeKey == job.codeKey && OwnOutputsPresent(options.outDir, record.ownOutputs)) {
            bool same = true;
            for (const auto& [source, hash] : record.sourcesRead) {
                const std::string bytes = ReadFile(fs::path(options.sourceDir) / source);
                same = same && HashBytes(bytes, HashBytes(std::to_string(bytes.size()))) == hash;
            }
            if (same) {
                job.context.Restore(std::move(record.entries), std::move(record.declared),
                                    std::move(record.ownOutputs));
                job.run = false;
            }
        }
        jobs.push_back(std::move(job));
    }

    // The generators that run, side by side; each works on its own context.
    std::atomic<size_t> next{0};
    auto work = [&jobs, &next]() {
        // Each increment hands out a different index, so no two threads take the same job. The
        // vector must not grow while they run.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!jobs[i].run)
                continue;
            const auto begin = std::chrono::steady_clock::now();
            jobs[i].registered->generator(jobs[i].context);
            jobs[i].seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown; RunOnThreads() then works on
    // this thread alone.
    RunOnThreads(options.jobs ? options.jobs : std::thread::hardware_concurrency(), work);

    // Their additions put together in name order, as if they had run one after another (a later
    // addition of the same path replaces an earlier one).
    struct SPlaced {
        // Points into `jobs` and, by index, into a job's entries; neither may be resized or
        // reordered from here on.
        SJob* job;
        size_t index;
        KitContext::SEntry& Entry() const { return job->context.MutableEntries()[index]; }
    };
    std::map<std::string, std::map<std::string, SPlaced>> archives;
    std::map<std::string, SPlaced> files;
    int ran = 0;
    bool ok = true;
    std::string ranNames;
    for (SJob& job : jobs) {
        for (const std::string& archive : job.context.DeclaredArchives())
            archives[archive];
        std::vector<KitContext::SEntry>& entries = job.context.MutableEntries();
        for (size_t i = 0; i < entries.size(); ++i) {
            KitContext::SEntry& e = entries[i];
            // Fresh entries get their checksum and size here, before the record copies them.
            // Restored entries hold no bytes and keep the values from their record.
            if (e.bytesHeld) {
                e.crc = Crc32(e.bytes);
                e.size = e.bytes.size();
            }
            (e.archive.empty() ? files[e.path] : archives[e.archive][e.path]) = SPlaced{&job, i};
        }
        // A restored job's record must stay as it is, because the bytes of its entries are still
        // to be read from there.
        if (!job.run)
            continue;
        ++ran;
        char line[128];
        std::snprintf(line, sizeof line, " %s (%.1f s)", job.name.c_str(), job.seconds);
        ranNames += line;
        SGeneratorRecord record;
        record.codeKey = job.codeKey;
        record.sourcesRead = job.context.SourcesRead();
        record.ownOutputs = job.context.OwnOutputs();
        record.entries = job.context.Entries();
        record.declared = job.context.DeclaredArchives();
        if (options.useCache &&
            !SaveGeneratorRecord((cacheDir / (job.name + ".record")).string(), record)) {
            report += "cannot write the record of " + job.name + "\n";
            ok = false;
        }
    }
    auto bytesOf = [&cacheDir](const SPlaced& p) -> const std::string& {
        KitContext::SEntry& e = p.Entry();
        LoadEntryBytes((cacheDir / (p.job->name + ".record")).string(), e);
        return e.bytes;
    };

    // Every archive and file that changed; the manifest last, as the kit's output stamp.
    std::map<std::string, SArchiveState> states = LoadArchiveStates(cacheDir / "archives.state");
    std::ostringstream manifest;
    int written = 0;
    for (const auto& [name, entries] : archives) {
        // The layout version seeds the digest, so raising it rebuilds every archive. Paths,
        // checksums and sizes follow in path order; the colon keeps 1:23 apart from 12:3.
        uint64_t digest = HashBytes("entries " + std::to_string(kZipLayoutVersion));
        for (const auto& [path, placed] : entries) {
            digest = HashBytes(path, digest);
            digest = HashBytes(std::to_string(placed.Entry().crc) + ":" +
                                   std::to_string(placed.Entry().size),
                               digest);
        }
        const fs::path path = out / name;
        auto known = states.find(name);
        std::error_code ec;
        // The digest covers what should be inside; size and time show whether the file on disk is
        // still the one last written. A deleted or altered archive is therefore built again.
        const bool unchanged = known != states.end() && known->second.digest == digest &&
                               fs::exists(path, ec) && fs::file_size(path, ec) == known->second.size &&
                               FileTime(path) == known->second.time;
        if (!unchanged) {
            ZipArchive archive(EZipPacking::StoreAll);
            for (const auto& [entry, placed] : entries)
                archive.Add(entry, bytesOf(placed));
            bool changed = false;
            const std::string bytes = archive.Build();
            if (!WriteIfChanged(path, bytes, changed)) {
                report += "cannot write " + name + "\n";
                ok = false;
            }
            written += changed ? 1 : 0;
            // Taken after the write, so that the stored time is that of the file now in place.
            states[name] = SArchiveState{digest, uint64_t(bytes.size()), FileTime(path)};
        }
        // Unchanged archives are listed too, since the manifest describes the whole output. A
        // checksum of 0x1a2b and a size of 512 give 00001a2b and 512 padded to ten columns.
        for (const auto& [entry, placed] : entries) {
            char line[64];
            std::snprintf(line, sizeof line, "%08x %10llu ", placed.Entry().crc,
                          static_cast<unsigned long long>(placed.Entry().size));
            manifest << line << name << ':' << entry << '\n';
        }
    }
    for (const auto& [name, placed] : files) {
        const KitContext::SEntry& e = placed.Entry();
        const fs::path path = out / name;
        std::error_code ec;
        // Plain files have no stored state, so the file on disk is read and its checksum compared,
        // after the cheaper size test.
        const bool same = fs::exists(path, ec) && fs::file_size(path, ec) == e.size &&
                          Crc32(ReadFile(path)) == e.crc;
        if (!same) {
            bool changed = false;
            if (!WriteIfChanged(path, bytesOf(placed), changed)) {
                report += "cannot write " + name + "\n";
                ok = false;
            }
            written += changed ? 1 : 0;
        }
        char line[64];
        std::snprintf(line, sizeof line, "%08x %10llu ", e.crc,
                      static_cast<unsigned long long>(e.size));
        manifest << line << name << '\n';
    }
    if (options.useCache) {
        std::ostringstream stateText;
        // Archives that no generator names any more drop out of the stored states.
        for (const auto& [name, s] : states)
            if (archives.count(name))
                stateText << name << ' ' << s.digest << ' ' << s.size << ' ' << s.time << '\n';
        bool changed = false;
        std::error_code ec;
        fs::create_directories(cacheDir, ec);
        if (!WriteIfChanged(cacheDir / "archives.state", stateText.str(), changed))
            ok = false;
    }
    const fs::path stamp = out / "data" / "datakit.manifest";
    bool changed = false;
    if (!WriteIfChanged(stamp, manifest.str(), changed))
        ok = false;
    // A rewritten stamp already has a new time. After an error an unchanged stamp keeps its old
    // one.
    if (!changed && ok) {
        // Touch the stamp so that the build sees the kit as up to date.
        std::error_code ec;
        fs::last_write_time(stamp, fs::file_time_type::clock::now(), ec);
    }
    // The rewritten count covers archives and plain files, not the manifest, the cache or files
    // that generators write themselves.
    char line[160];
    std::snprintf(line, sizeof line,
                  "%zu archives, %zu files, %d rewritten; %d of %zu generators ran, %.2f s\n",
                  archives.size(), files.size(), written, ran, jobs.size(),
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    report += line;
    if (ran > 0)
        report += "ran:" + ranNames + "\n";
    return ok;
}

} // namespace datakit
