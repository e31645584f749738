#include <gtest/gtest.h>
#include <physfs.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "tests/support/test_paths.h"
#include "tools/datakit/zip_writer.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string MakeZip(const std::string& path, std::initializer_list<std::pair<std::string, std::string>> entries)
{
    datakit::ZipArchive zip;
    for (const auto& [name, bytes] : entries)
        zip.Add(name, bytes);
    WriteFile(path, zip.Build());
    return path;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes <dir>/<archive> with Info-ZIP's zip from files written into <dir>: level 0 stores, 9
// deflates. Empty when the tool fails.
std::string InfoZip(const std::string& dir, const std::string& archive, int level,
                    const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string names;
    for (const auto& [name, bytes] : files) {
        WriteFile(dir + "/" + name, bytes);
        names += " '" + name + "'";
    }
    std::string command = "cd '" + dir + "' && zip -q -X -" + std::to_string(level) + " '" +
                          archive + "'" + names;
    return std::system(command.c_str()) == 0 ? dir + "/" + archive : std::string();
}

// Where the data of the archive's first entry lies (after its local header), and how long it is.
void FirstEntryData(const std::string& zip, size_t& offset, size_t& length)
{
    auto u16 = [&](size_t at) { return size_t(uint8_t(zip[at])) | size_t(uint8_t(zip[at + 1])) << 8; };
    ASSERT_GE(zip.size(), 30u);
    ASSERT_EQ(zip.compare(0, 4, "PK\x03\x04"), 0);
    length = u16(18) | u16(20) << 16;
    offset = 30 + u16(26) + u16(28);
    ASSERT_LE(offset + length, zip.size());
}

// A zip archive of one deflated entry, laid out by hand around zlib's raw stream so that a test
// can damage the stream itself: `garbage` bytes of noise written over its middle, or the stream
// cut to `keep` of its bytes with the sizes in both headers saying so (0: the whole stream). The
// headers keep the content's true CRC-32 and size.
std::string DeflatedZip(const std::string& name, const std::string& content, size_t garbage, size_t keep)
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string packed(deflateBound(&z, uLong(content.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    z.avail_in = uInt(content.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = uInt(packed.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    packed.resize(z.total_out);
    deflateEnd(&z);
    uint32_t seed = 7;
    for (size_t i = 0; i < garbage; ++i) {
        seed = seed * 1103515245u + 12345u;
        packed[packed.size() / 2 + i] = char(seed >> 16);
    }
    if (keep > 0)
        packed.resize(keep);

    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += char(v >> (8 * i));
        return out;
    };
    const uint32_t crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(content.data()), uInt(content.size())));
    // version, flags, method 8, time, date, CRC-32, compressed and full sizes, name length
    const std::string sizes = le(crc, 4) + le(uint32_t(packed.size()), 4) + le(uint32_t(content.size()), 4);
    const std::string common = le(20, 2) + le(0, 2) + le(8, 2) + le(0, 2) + le(0x21, 2) + sizes +
                               le(uint32_t(name.size()), 2);
    const std::string local = "PK\x03\x04" + common + le(0, 2) + name + packed;
    const std::string central = std::string("PK\x01\x02") + le(20, 2) + common + le(0, 2) + le(0, 2) +
                                le(0, 2) + le(0, 2) + le(0, 4) + le(0, 4) + name;
    const std::string end = std::string("PK\x05\x06") + le(0, 4) + le(1, 2) + le(1, 2) +
                            le(uint32_t(central.size()), 4) + le(uint32_t(local.size()), 4) + le(0, 2);
    return local + central + end;
}

// Letters from a small alphabet, so that deflate has something to do but not everything.
std::string SomeText(size_t size, uint32_t seed)
{
    std::string text(size, ' ');
    for (char& c : text) {
        seed = seed * 1103515245u + 12345u;
        c = "abcdefghij \n"[(seed >> 16) % 12];
    }
    return text;
}

class ArchiveLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        g_LogFilePath = dir + "/engine.log";
    }
    void TearDown() override
    {
        if (PHYSFS_isInit())
            PHYSFS_deinit();
        g_LogFilePath.clear();
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string dir;
};

TEST_F(ArchiveLayer, EveryOperationBeforeInitFailsWithItsOwnText)
{
    QZAFileOp files;
    char buf[4];
    struct Row {
        std::function<int64_t()> call;
        int64_t result;
        const char* error;
    };
    const Row rows[] = {
        {[&] { return files.Mount("x.pak", "x", false); }, -1, "PhysFS is not initialized."},
        {[&] { return files.Exists("x"); }, -2, "File exist check failed: PhysFS is not initialized."},
        {[&] { return files.GetLength(nullptr); }, -1, "Cannot get file size: PhysFS is not initialized."},
        {[&] { return int64_t(files.Open("x", 0) != nullptr); }, 0, "Cannot open file: PhysFS is not initialized."},
        {[&] { return files.Close(nullptr); }, -1, "Cannot close file: PhysFS is not initialized."},
        {[&] { return files.Read(nullptr, buf, 1, 4); }, -2, "Cannot read from file: PhysFS is not initialized."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.call(), row.result) << row.error;
        EXPECT_EQ(files.GetLastError(), row.error);
    }
    EXPECT_EQ(files.IsInitialised(), 0);
}

TEST_F(ArchiveLayer, SecondInitKeepsTheEarlierResult)
{
    QZAFileOp files;
    EXPECT_EQ(files.Init(), 1);
    EXPECT_EQ(files.Init(), 1);
    EXPECT_NE(Log().find("Error initializing PhysFS: Already initialized."), std::string::npos);
    QZAFileOp other; // a later instance sees the running library
    EXPECT_EQ(other.IsInitialised(), 1);
    EXPECT_EQ(files.Deinit(), 1);
    EXPECT_EQ(files.IsInitialised(), 1); // the flag holds Deinit's result
}

TEST_F(ArchiveLayer, ReadsAFileFromAKitZipAndLaterMountsWin)
{
    std::string first = MakeZip(dir + "/first.pak", {{"a.txt", "first"}, {"only_first.txt", "1"}});
    std::string second = MakeZip(dir + "/second.pak", {{"a.txt", std::string(500, 'z')}});
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(first, "pack", false), 0);
    ASSERT_NE(files.Mount(second, "pack", false), 0);
    EXPECT_EQ(files.Exists("pack/a.txt"), 0);
    EXPECT_EQ(files.Exists("pack/only_first.txt"), 0);
    EXPECT_EQ(files.Exists("pack/none.txt"), -1);

    PHYSFS_File* f = files.Open("pack/a.txt", QZAFileOp::AccessRead);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(files.GetLength(f), 500);
    std::string bytes(500, '\0');
    EXPECT_EQ(files.Read(f, bytes.data(), 1, 500), 500);
    EXPECT_EQ(bytes, std::string(500, 'z')); // deflated entry from the later mount
    EXPECT_EQ(files.Close(f), 0);

    std::string whole;
    EXPECT_TRUE(Eng_ReadWholeFile("pack/only_first.txt", whole));
    EXPECT_EQ(whole, "1");
}

// The game's archives store even entries that would deflate well, and read back the same.
TEST_F(ArchiveLayer, AKitZipThatStoresAllReadsBackTheSame)
{
    const std::string text = "repeated words repeated words " + std::string(4000, 'x');
    datakit::ZipArchive zip(datakit::EZipPacking::StoreAll);
    zip.Add("t.txt", text);
    const std::string bytes = zip.Build();
    size_t offset = 0, length = 0;
    FirstEntryData(bytes, offset, length);
    EXPECT_EQ(uint8_t(bytes[8]) | uint8_t(bytes[9]) << 8, 0); // stored
    EXPECT_EQ(length, text.size());
    WriteFile(dir + "/stored.pak", bytes);

    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(dir + "/stored.pak", "pack", false), 0);
    std::string whole;
    EXPECT_TRUE(Eng_ReadWholeFile("pack/t.txt", whole));
    EXPECT_EQ(whole, text);
}

TEST_F(ArchiveLayer, ShortReadCountsWholeObjectsAndLogs)
{
    std::string pak = MakeZip(dir + "/p.pak", {{"ten.bin", "0123456789"}});
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(pak, "p", false), 0);
    PHYSFS_File* f = files.Open("p/ten.bin", 0);
    ASSERT_NE(f, nullptr);
    char buf[16];
    EXPECT_EQ(files.Read(f, buf, 4, 4), 2); // 10 bytes hold two whole 4-byte objects
    EXPECT_NE(Log().find("Read not successful."), std::string::npos);
    EXPECT_EQ(files.Close(f), 0);
}

TEST_F(ArchiveLayer, OpenRefusesMissingFilesAndUnknownAccessTypes)
{
    std::string pak = MakeZip(dir + "/p.pak", {{"here.txt", "x"}});
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(pak, "p", false), 0);
    EXPECT_EQ(files.Open("p/here.txt", 3), nullptr);
    EXPECT_EQ(files.GetLastError(), "Cannot open file: Invalid file access type.");
    for (int access : {0, 1, 2, 3}) {
        EXPECT_EQ(files.Open("p/missing.txt", access), nullptr);
        EXPECT_EQ(files.GetLastError(), "Cannot open file: File does not exist.");
    }
}

TEST_F(ArchiveLayer, MissingOrCorruptArchivesLeaveTheSearchPathAlone)
{
    std::string good = MakeZip(dir + "/good.pak", {{"a.txt", "good"}});
    std::string corrupt = dir + "/corrupt.pak";
    WriteFile(corrupt, "PK\x03\x04 this is not a real archive at all");
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.Mount(good, "g", false), 0);
    EXPECT_EQ(files.Mount(dir + "/absent.pak", "g", false), 0);
    EXPECT_FALSE(files.GetLastError().empty());
    EXPECT_EQ(files.Mount(corrupt, "g", false), 0);
    EXPECT_NE(Log().find("File location add failed."), std::string::npos);
    std::string whole;
    EXPECT_TRUE(Eng_ReadWholeFile("g/a.txt", whole));
    EXPECT_EQ(whole, "good");
    EXPECT_FALSE(Eng_ReadWholeFile("g/absent.txt", whole));
    EXPECT_NE(Log().find("g/absent.txt"), std::string::npos); // missing assets are logged by path
}

// Archives made by an outside zip tool, each with one byte of an entry's data flipped: stored and
// deflated entries, small and large, read whole and in chunks. Every such read fails and the log
// names the file; the undamaged archive reads back as written.
TEST_F(ArchiveLayer, DamagedEntriesAreFailedReadsWholeAndInChunks)
{
    struct Case {
        const char* name;
        int level;
        size_t size;
    };
    const Case cases[] = {
        {"small_stored.txt", 0, 300}, {"small_deflated.txt", 9, 300},
        {"large_stored.bin", 0, 300000}, {"large_deflated.bin", 9, 300000},
    };
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    int mount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string content = SomeText(c.size, uint32_t(c.size + c.level));
        const std::string pak = InfoZip(dir, std::string(c.name) + ".zip", c.level, {{c.name, content}});
        ASSERT_FALSE(pak.empty()) << "Info-ZIP's zip is needed (scripts/deps.sh installs it)";
        const std::string good = ReadBytes(pak);
        size_t offset = 0, length = 0;
        FirstEntryData(good, offset, length);
        ASSERT_GT(length, 16u);
        ASSERT_EQ(length == c.size, c.level == 0);

        // Undamaged, and each of five places damaged.
        for (int place = -1; place < 5; ++place) {
            SCOPED_TRACE(place);
            std::string bytes = good;
            if (place >= 0)
                bytes[offset + (length - 2) * size_t(place) / 4] ^= 0x20;
            const std::string point = "m" + std::to_string(mount++);
            const std::string copy = dir + "/" + point + ".pak";
            WriteFile(copy, bytes);
            ASSERT_NE(files.Mount(copy, point, false), 0);
            const std::string path = point + "/" + c.name;
            std::ofstream(g_LogFilePath, std::ios::trunc).close();

            // A read either fails, naming the file, or gives the bytes as they were (a flip the
            // unpacked data does not show, in the padding of a deflated stream, say).
            std::string whole;
            const bool wholeRead = Eng_ReadWholeFile(path, whole);
            if (wholeRead) {
                EXPECT_EQ(whole, content) << "damaged bytes read as good";
            } else {
                EXPECT_NE(Log().find("Damaged file: " + path), std::string::npos) << Log();
            }
            if (place < 0 || c.level == 0) {
                EXPECT_EQ(wholeRead, place < 0);
            }

            PHYSFS_File* f = files.Open(path, QZAFileOp::AccessRead);
            ASSERT_NE(f, nullptr);
            std::string chunked;
            char chunk[4096];
            bool failed = false;
            for (;;) {
                int64_t got = files.Read(f, chunk, 1, sizeof chunk);
                if (got < 0) {
                    failed = true;
                    break;
                }
                chunked.append(chunk, size_t(got));
                if (got < int64_t(sizeof chunk))
                    break;
            }
            EXPECT_EQ(files.Close(f), 0);
            // The same, a chunk at a time: the last chunk is the failed read at the latest.
            const bool chunkedRead = !failed && chunked.size() == content.size();
            EXPECT_EQ(chunkedRead, wholeRead);
            if (chunkedRead) {
                EXPECT_EQ(chunked, content);
            } else {
                EXPECT_NE(files.GetLastError(), "");
            }
        }
    }
}

// A deflated entry whose stream breaks off before its end, by noise inside it or by being cut
// short, cannot be read: the whole read fails, and a read a chunk at a time fails too, with the
// same error, at the latest where the stream breaks off (never a short read that looks like the
// end of the file, which the entry's length says it is not), and every read after it fails.
TEST_F(ArchiveLayer, AStreamThatBreaksOffFailsEveryReadThatCannotGoOn)
{
    const std::string content = SomeText(508536, 11);
    struct Case {
        const char* name;
        size_t garbage, keep;
    };
    const Case cases[] = {{"noise.txt", 64, 0}, {"cut.txt", 0, 40000}, {"whole.txt", 0, 0}};
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pak = dir + "/" + c.name + ".pak";
        WriteFile(pak, DeflatedZip(c.name, content, c.garbage, c.keep));
        ASSERT_NE(files.Mount(pak, c.name, false), 0) << files.GetLastError();
        const std::string path = std::string(c.name) + "/" + c.name;
        const bool damaged = c.garbage > 0 || c.keep > 0;

        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        std::string whole, wholeError;
        ASSERT_EQ(Eng_ReadWholeFile(path, whole, &wholeError), !damaged) << wholeError;
        if (!damaged) {
            EXPECT_EQ(whole, content);
            EXPECT_EQ(Log().find("Damaged file"), std::string::npos) << Log();
        } else {
            EXPECT_EQ(wholeError.rfind("File is damaged", 0), 0u) << wholeError;
            EXPECT_NE(Log().find("Damaged file: " + path), std::string::npos) << Log();
            // The reason logged is this read's own, not one left over from an earlier call.
            EXPECT_EQ(Log().find("not found"), std::string::npos) << Log();
        }

        for (size_t chunk : {size_t(1), size_t(1440), size_t(4096), size_t(65536), content.size() + 1000}) {
            SCOPED_TRACE(chunk);
            PHYSFS_File* f = files.Open(path, QZAFileOp::AccessRead);
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(files.GetLength(f), int64_t(content.size()));
            std::string buffer(chunk, '\0'), chunked;
            int64_t got = 0;
            while ((got = files.Read(f, buffer.data(), 1, uint32_t(chunk))) == int64_t(chunk))
                chunked += buffer;
            if (!damaged) {
                ASSERT_GE(got, 0);
                chunked.append(buffer.data(), size_t(got));
                EXPECT_TRUE(chunked == content);
            } else {
                // The read that could not go on failed, short of the end, as the whole read did.
                EXPECT_EQ(got, -1);
                EXPECT_LT(chunked.size(), content.size());
                EXPECT_EQ(files.GetLastError(), wholeError);
                EXPECT_EQ(files.Read(f, buffer.data(), 1, uint32_t(chunk)), -1);
                EXPECT_EQ(files.GetLastError(), wholeError);
            }
            EXPECT_EQ(files.Close(f), 0);
        }
    }
}

// A zip tool leaves only the end record when an archive's last entry is deleted: that archive
// mounts as an empty folder, and what is mounted after it still wins.
TEST_F(ArchiveLayer, AnArchiveOfOnlyItsEndRecordIsEmpty)
{
    const std::string pak = InfoZip(dir, "empty.zip", 9, {{"gone.txt", "soon deleted"}});
    ASSERT_FALSE(pak.empty()) << "Info-ZIP's zip is needed (scripts/deps.sh installs it)";
    ASSERT_EQ(std::system(("cd '" + dir + "' && zip -q -d empty.zip gone.txt").c_str()), 0);
    ASSERT_EQ(ReadBytes(pak).size(), 22u);
    const std::string over = MakeZip(dir + "/over.pak", {{"a.txt", "over"}});

    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    EXPECT_NE(files.Mount(pak, "e", false), 0) << files.GetLastError();
    EXPECT_EQ(files.Exists("e/gone.txt"), -1);
    EXPECT_EQ(files.Open("e/gone.txt", QZAFileOp::AccessRead), nullptr);
    char** list = PHYSFS_enumerateFiles("e");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr);
    PHYSFS_freeList(list);
    EXPECT_NE(files.Mount(over, "e", false), 0);
    EXPECT_NE(files.Mount(pak, "e", false), 0); // mounted twice: the reader is added once
    std::string whole;
    EXPECT_TRUE(Eng_ReadWholeFile("e/a.txt", whole));
    EXPECT_EQ(whole, "over");

    // Again after a restart of the library, which forgets added readers.
    EXPECT_EQ(files.Deinit(), 1);
    ASSERT_EQ(files.Init(), 1);
    EXPECT_NE(files.Mount(pak, "e", false), 0) << files.GetLastError();
}

TEST_F(ArchiveLayer, RelativeMountStartsAtTheProgramFolder)
{
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    std::string base = PHYSFS_getBaseDir();
    std::string name = "archive_layer_relative.pak";
    MakeZip(base + name, {{"r.txt", "relative"}});
    std::filesystem::current_path(dir); // wherever the current folder is
    ASSERT_NE(files.Mount(name, "rel", true), 0);
    std::string whole;
    EXPECT_TRUE(Eng_ReadWholeFile("rel/r.txt", whole));
    EXPECT_EQ(whole, "relative");
    EXPECT_NE(Log().find("Using directory: " + base + name + "."), std::string::npos);
    files.Deinit();
    std::filesystem::remove(base + name);
}

// Archives mounted to be read when first asked for: the search order is the order of the mount
// calls whichever of them were read at once, nothing is read for a path elsewhere, and a
// damaged archive still fails its mount call.
TEST_F(ArchiveLayer, ArchivesReadWhenFirstAskedKeepTheMountOrder)
{
    const std::string first = MakeZip(dir + "/first.pak", {{"a.txt", "first"}, {"only_first.txt", "1"}});
    const std::string second = MakeZip(dir + "/second.pak", {{"a.txt", "second"}});
    struct Case {
        const char* name;
        bool firstWhenAsked, secondWhenAsked;
    };
    const Case cases[] = {
        {"both when asked", true, true},
        {"the earlier when asked", true, false},
        {"the later when asked", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZAFileOp files;
        ASSERT_EQ(files.Init(), 1);
        auto mount = [&](const std::string& path, const char* point, bool whenAsked) {
            return whenAsked ? files.MountWhenAsked(path, point, false) : files.Mount(path, point, false);
        };
        ASSERT_NE(mount(first, "pack/", c.firstWhenAsked), 0);
        ASSERT_NE(mount(second, "pack", c.secondWhenAsked), 0);
        ASSERT_NE(files.MountWhenAsked(first, "other", false), 0); // mounted already: as Mount
        EXPECT_EQ(files.Exists("elsewhere/a.txt"), -1);
        if (c.firstWhenAsked && c.secondWhenAsked) {
            EXPECT_EQ(PHYSFS_getMountPoint(first.c_str()), nullptr);
            EXPECT_EQ(PHYSFS_getMountPoint(second.c_str()), nullptr);
        }
        std::string whole;
        EXPECT_TRUE(Eng_ReadWholeFile("pack/a.txt", whole));
        EXPECT_EQ(whole, "second");
        EXPECT_TRUE(Eng_ReadWholeFile("/pack/only_first.txt", whole));
        EXPECT_EQ(whole, "1");
        EXPECT_NE(PHYSFS_getMountPoint(first.c_str()), nullptr);
        ASSERT_EQ(files.Deinit(), 1);
    }

    // The mount point's folder itself, and a folder above it, are asked for the archive too.
    QZAFileOp files;
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.MountWhenAsked(first, "deep/pack", false), 0);
    EXPECT_EQ(files.Exists("deep/pa"), -1);
    EXPECT_EQ(PHYSFS_getMountPoint(first.c_str()), nullptr);
    EXPECT_EQ(files.Exists("deep"), 0);
    EXPECT_NE(PHYSFS_getMountPoint(first.c_str()), nullptr);
    ASSERT_EQ(files.Deinit(), 1);

    // A deferred archive is forgotten with the library; damaged and empty ones are mounted (or
    // refused) at once, with Mount's error.
    ASSERT_EQ(files.Init(), 1);
    ASSERT_NE(files.MountWhenAsked(first, "pack", false), 0);
    ASSERT_EQ(files.Deinit(), 1);
    ASSERT_EQ(files.Init(), 1);
    EXPECT_EQ(files.Exists("pack/a.txt"), -1);
    std::string cut = ReadBytes(first);
    cut.resize(cut.size() - 30);
    WriteFile(dir + "/cut.pak", cut);
    std::ofstream(g_LogFilePath, std::ios::trunc).close();
    EXPECT_EQ(files.MountWhenAsked(dir + "/cut.pak", "cut", false), 0);
    EXPECT_NE(Log().find("File location add failed."), std::string::npos);
    EXPECT_FALSE(files.GetLastError().empty());
    EXPECT_EQ(files.MountWhenAsked(dir + "/absent.pak", "absent", false), 0);
    ASSERT_NE(files.MountWhenAsked(MakeZip(dir + "/empty.pak", {}), "empty", false), 0);
    EXPECT_NE(PHYSFS_getMountPoint((dir + "/empty.pak").c_str()), nullptr);
    EXPECT_EQ(files.Exists("empty/a.txt"), -1);
}

} // namespace
