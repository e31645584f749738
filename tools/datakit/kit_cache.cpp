/*
 * Computes a key over a generator's code and stores a generator's recorded additions on disk.
 * CodeHasher walks from one source file through its includes, twins and named files, hashing each
 * with the help of its cache in m_Files, and folds the results into one number. A record file is a
 * fixed head, a header of counted fields and then the entries' bytes back to back. Loading reads
 * the head and header and works out where each entry's bytes lie, so that LoadEntryBytes can fetch
 * them later from the same file. Saving and loading must keep the same field order.
 */
#include "tools/datakit/kit_cache.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <fstream>
#include <sstream>

namespace datakit {
namespace fs = std::filesystem;

namespace {

// Opened at its end, so that tellg gives the size for a single read. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::string bytes(size_t(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

bool IsCode(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// Quoted includes, and absolute paths of existing files named in string literals.
std::vector<std::string> NamedFiles(const std::string& text, const fs::path& from,
                                    const std::string& root)
{
    std::vector<std::string> out;
    for (size_t start = 0; start < text.size();) {
        size_t stop = text.find('\n', start);
        if (stop == std::string::npos)
            stop = text.size();
        const std::string_view line(text.data() + start, stop - start);
        // Steps over the line feed. On a last line without one, start becomes text.size() + 1,
        // which ends the loop.
        start = stop + 1;
        if (line.find('"') == std::string_view::npos)
            continue;
        const size_t hash = line.find_first_not_of(" \t");
        if (hash != std::string::npos && line.compare(hash, 8, "#include") == 0) {
            const size_t open = line.find('"'), close = line.rfind('"');
            if (open == std::string::npos || close <= open)
                continue;
            const std::string name(line.substr(open + 1, close - open - 1));
            std::error_code ec;
            // The tree's root is tried before the including file's own folder, and the first match
            // wins. Normalizing gives a file reached through "../" the same spelling as one
            // reached directly, which CodeKey needs to see that it is the same file.
            if (fs::is_regular_file(fs::path(root) / name, ec))
                out.push_back((fs::path(root) / name).lexically_normal().string());
            else if (fs::is_regular_file(from.parent_path() / name, ec))
                out.push_back((from.parent_path() / name).lexically_normal().string());
            continue;
        }
        // Looks for a quote followed at once by a slash. The search goes on one character later,
        // so a line may name several files; the test for an existing file drops pairs that are no
        // path.
        for (size_t at = line.find("\"/"); at != std::string::npos; at = line.find("\"/", at + 1)) {
            const size_t end = line.find('"', at + 1);
            if (end == std::string::npos)
                break;
            const std::string named(line.substr(at + 1, end - at - 1));
            std::error_code ec;
            if (named.size() > 1 && fs::is_regular_file(named, ec))
                out.push_back(named);
        }
    }
    return out;
}

// Lowest byte first whatever the machine's own byte order: 258 is stored as 02 01 and six zero
// bytes. SReader::U64 reverses it.
void PutU64(std::string& out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}
void PutString(std::string& out, const std::string& s)
{
    PutU64(out, s.size());
    out += s;
}

// Reads what PutU64 and PutString wrote. The position never passes the end of the input, so
// in.size() - at cannot wrap below zero. A read that would run over sets ok to false and leaves
// the position alone; ok is not set back, so a caller may read several fields and test it once.
struct SReader {
    const std::string& in;
    size_t at = 0;
    bool ok = true;
    uint64_t U64(int bytes = 8)
    {
        if (in.size() - at < size_t(bytes)) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= uint64_t(uint8_t(in[at + size_t(i)])) << (8 * i);
        at += size_t(bytes);
        return v;
    }
    std::string String()
    {
        const uint64_t n = U64();
        // Compared with what is left rather than as at + n, which could overflow for a damaged
        // length.
        if (!ok || in.size() - at < n) {
            ok = false;
            return {};
        }
        std::string s = in.substr(at, size_t(n));
        at += size_t(n);
        return s;
    }
};

// Stored with its closing zero, since sizeof counts it: 18 bytes, so the head with the 8-byte
// header size takes 26.
constexpr char kRecordMagic[] = "VESK-KIT-RECORD-1";

} // namespace

// Passing one result as the seed of the next call folds several strings into one number in which
// their order counts. The product wraps modulo 2^64.
uint64_t HashBytes(const std::string& bytes, uint64_t seed)
{
    // The library's string hash (fast), mixed with the seed. Kept only in the kit's own cache: a
    // different hash after a change of compiler only makes the generators run again.
    const uint64_t h = std::hash<std::string_view>()(bytes);
    return (seed ^ h) * 1099511628211ull + (h >> 17);
}

// The first call for a path reads the file, later ones return the stored result, so a change on
// disk is not seen during the hasher's life. The reference stays valid while more files are added,
// because std::map does not move its elements. m_Files is filled without a lock.
const CodeHasher::SFile& CodeHasher::Scan(const std::string& path)
{
    auto found = m_Files.find(path);
    if (found != m_Files.end())
        return found->second;
    SFile& file = m_Files[path];
    const std::string text = ReadWhole(path);
    file.hash = HashBytes(text, HashBytes(std::to_string(text.size())));
    // Other files, such as a named font, count by their bytes alone and lead nowhere further.
    if (IsCode(path)) {
        file.uses = NamedFiles(text, path, m_Root);
        fs::path twin = path;
        if (twin.extension() == ".h") {
            twin.replace_extension(".cpp");
            std::error_code ec;
            if (fs::is_regular_file(twin, ec))
                file.twin = twin.lexically_normal().string();
        }
    }
    return file;
}

// Tests whether the path relative to the root begins with "tools/": with root /src,
// /src/tools/datakit/kit.h does. A path outside the root begins with ".." and does not.
bool CodeHasher::InKit(const std::string& path) const
{
    return fs::path(path).lexically_relative(m_Root).generic_string().rfind("tools/", 0) == 0;
}

bool CodeHasher::InInfrastructure(const std::string& path) const
{
    const std::string rel = fs::path(path).lexically_relative(m_Root).generic_string();
    return rel.rfind("engine/", 0) == 0 || rel.rfind("platform/", 0) == 0;
}

// Walks the files with a work list. The flag beside each path tells whether a kit file led to it;
// the starting file counts as such.
uint64_t CodeHasher::CodeKey(const std::string& sourceFile)
{
    // The source file beside a header is the code behind what it declares: followed for the kit's
    // own headers and what the kit includes itself, and for the game's headers reached through
    // them, except those of the engine and the platform layers, whose code makes no data.
    std::map<std::string, uint64_t> seen;
    std::vector<std::pair<std::string, bool>> todo{{fs::path(sourceFile).lexically_normal().string(), true}};
    std::set<std::string> visitedFromKit;
    while (!todo.empty()) {
        // Copied, not referenced, because pop_back destroys the element.
        const auto [path, fromKit] = todo.back();
        todo.pop_back();
        // A file first reached from the game's code is handled again when a kit file also leads to
        // it, since only then may an infrastructure header bring in its twin. A path is thus
        // handled at most twice, which also ends include cycles.
        const bool again = seen.count(path) != 0;
        if (again && (!fromKit || visitedFromKit.count(path)))
            continue;
        if (fromKit)
            visitedFromKit.insert(path);
        const SFile& file = Scan(path);
        seen[path] = file.hash;
        const bool kit = InKit(path);
        for (const std::string& used : file.uses)
            todo.push_back({used, kit});
        // An engine header included by a kit file brings in its source file; the same header
        // reached through a game header does not. The twin is passed on with this file's own flag,
        // so engine code reached this way does not pull in the twins of further engine headers.
        if (!file.twin.empty() && (kit || fromKit || !InInfrastructure(path)))
            todo.push_back({file.twin, kit});
    }
    // Paths relative to the tree, so that the key does not change with the checkout's place.
    uint64_t key = HashBytes("kit code key 1");
    // The map is sorted, so the order of the walk does not matter. The name is hashed beside the
    // content, so that a renamed file changes the key.
    for (const auto& [path, hash] : seen) {
        const std::string rel = fs::path(path).lexically_relative(m_Root).generic_string();
        key = HashBytes(rel, key);
        key = HashBytes(std::to_string(hash), key);
    }
    return key;
}

// False means there is no usable record. From the reset of the record onwards a failure can leave
// it partly filled, so its contents count only when the result is true.
bool LoadGeneratorRecord(const std::string& path, SGeneratorRecord& record)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(sizeof kRecordMagic + 8, '\0');
    if (!file.read(head.data(), std::streamsize(head.size())) ||
        head.compare(0, sizeof kRecordMagic, std::string(kRecordMagic, sizeof kRecordMagic)) != 0)
        return false;
    SReader sizeReader{head, sizeof kRecordMagic};
    const uint64_t headerSize = sizeReader.U64();
    // Checked before the header is allocated, so a damaged size cannot ask for more than 1 GiB.
    if (headerSize > (uint64_t(1) << 30))
        return false;
    std::string header(size_t(headerSize), '\0');
    if (!file.read(header.data(), std::streamsize(header.size())))
        return false;
    SReader r{header, 0};
    record = SGeneratorRecord{};
    record.codeKey = r.U64();
    // A damaged count cannot keep this loop going: each round reads from the header, and ok turns
    // false when it runs out.
    for (uint64_t n = r.U64(); r.ok && n > 0; --n) {
        // Read in a statement of its own because the name comes first in the file; in a single
        // assignment the right side, the hash, would be read first.
        std::string name = r.String();
        record.sourcesRead[name] = r.U64();
    }
    for (uint64_t n = r.U64(); r.ok && n > 0; --n)
        record.ownOutputs.insert(r.String());
    for (uint64_t n = r.U64(); r.ok && n > 0; --n)
        record.declared.push_back(r.String());
    // Offsets are not stored but summed from the sizes. With a header of 100 bytes and entries of
    // 10 and 5, they start at 126 and 136, and the file must end at 141.
    uint64_t offset = sizeof kRecordMagic + 8 + headerSize;
    for (uint64_t n = r.U64(); r.ok && n > 0; --n) {
        KitContext::SEntry e;
        e.archive = r.String();
        e.path = r.String();
        e.crc = uint32_t(r.U64(4));
        e.size = r.U64();
        e.bytesHeld = false;
        e.offset = offset;
        offset += e.size;
        record.entries.push_back(std::move(e));
    }
    std::error_code ec;
    // The header must be used up exactly and the file must end with the last entry, which turns
    // down a file cut short or with bytes left over.
    return r.ok && r.at == header.size() && fs::file_size(path, ec) == offset;
}

// The path must be the file the entry's offset was computed from. After a failure the entry stays
// without bytes, so a later call tries again.
bool LoadEntryBytes(const std::string& path, KitContext::SEntry& entry)
{
    if (entry.bytesHeld)
        return true;
    std::ifstream file(path, std::ios::binary);
    entry.bytes.assign(size_t(entry.size), '\0');
    file.seekg(std::streamoff(entry.offset));
    if (!file.read(entry.bytes.data(), std::streamsize(entry.bytes.size()))) {
        entry.bytes.clear();
        return false;
    }
    entry.bytesHeld = true;
    return true;
}

bool SaveGeneratorRecord(const std::string& path, const SGeneratorRecord& record)
{
    std::string header;
    PutU64(header, record.codeKey);
    PutU64(header, record.sourcesRead.size());
    for (const auto& [name, hash] : record.sourcesRead) {
        PutString(header, name);
        PutU64(header, hash);
    }
    PutU64(header, record.ownOutputs.size());
    for (const std::string& s : record.ownOutputs)
        PutString(header, s);
    PutU64(header, record.declared.size());
    for (const std::string& s : record.declared)
        PutString(header, s);
    PutU64(header, record.entries.size());
    for (const KitContext::SEntry& e : record.entries) {
        PutString(header, e.archive);
        PutString(header, e.path);
        for (int i = 0; i < 4; ++i)
            header.push_back(char((e.crc >> (8 * i)) & 0xFF));
        // Taken from the bytes themselves, not from e.size, because the loader derives the offsets
        // from these sizes and they must match what is written below.
        PutU64(header, e.bytes.size());
    }
    std::error_code ec;
    // An error here is not tested: without the folder the temporary file cannot be opened, and the
    // test after the writes returns false.
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so that buffered bytes reach the
        // file first. Writing beside the target and renaming keeps a half-written file from
        // standing under the record's name.
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        std::string head(kRecordMagic, sizeof kRecordMagic);
        PutU64(head, header.size());
        file.write(head.data(), std::streamsize(head.size()));
        file.write(header.data(), std::streamsize(header.size()));
        for (const KitContext::SEntry& e : record.entries)
            file.write(e.bytes.data(), std::streamsize(e.bytes.size()));
        if (!file)
            return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

} // namespace datakit
