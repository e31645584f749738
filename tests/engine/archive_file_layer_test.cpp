#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
    EXPECT_EQ(files.IsInitialised(), 0);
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

} // namespace
