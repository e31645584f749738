// The data kit's frame with generators of the test's own: side by side it writes what one after
// another writes, and a generator whose inputs did not change is not run again.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_paths.h"
#include "tools/datakit/kit.h"
#include "tools/datakit/kit_cache.h"

namespace fs = std::filesystem;

namespace {

std::atomic<int> s_PictureRuns{0}, s_TextRuns{0}, s_OwnFileRuns{0};

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every file under `dir`, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            out[fs::relative(e.path(), dir).string()] = Read(e.path());
    return out;
}

} // namespace

// Three generators: pictures of their own, a text read from the sources, and a file written
// directly; the last two also replace an entry and a file of the first.
DATAKIT_GENERATOR(test_a_pictures)
{
    ++s_PictureRuns;
    for (int i = 0; i < 50; ++i)
        kit.AddToArchive("data/pictures.pak", "p" + std::to_string(i) + ".dat",
                         std::string(size_t(1000 + i), char('a' + i % 26)));
    kit.AddFile("language/shared.txt", "from the pictures");
    kit.DeclareArchive("data/empty.pak");
}

DATAKIT_GENERATOR(test_b_texts)
{
    ++s_TextRuns;
    const std::string text = kit.ReadSource("texts/one.txt");
    kit.AddToArchive("data/pictures.pak", "p7.dat", "replaced: " + text);
    kit.AddFile("language/shared.txt", "from the texts: " + text);
}

DATAKIT_GENERATOR(test_c_own_file)
{
    ++s_OwnFileRuns;
    Write(kit.OutputPath("data/own.bin"), "written by the generator itself");
}

class KitRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        Write(fs::path(dir) / "sources/texts/one.txt", "first");
        s_PictureRuns = s_TextRuns = s_OwnFileRuns = 0;
    }
    bool Run(const std::string& out, unsigned jobs, bool cache)
    {
        datakit::SKitOptions options;
        options.outDir = dir + "/" + out;
        options.sourceDir = dir + "/sources";
        options.rootDir = testsupport::SourceDir();
        options.jobs = jobs;
        options.useCache = cache;
        std::string report;
        return datakit::RunKit(options, report);
    }
    std::string dir;
};

TEST_F(KitRun, SideBySideWritesWhatOneAfterAnotherWrites)
{
    ASSERT_TRUE(Run("one", 1, false));
    ASSERT_TRUE(Run("many", 8, false));
    const auto one = Tree(dir + "/one"), many = Tree(dir + "/many");
    EXPECT_EQ(one, many);
    // Later generators (by name) replace what earlier ones added.
    EXPECT_EQ(one.at("language/shared.txt"), "from the texts: first");
    EXPECT_TRUE(fs::exists(fs::path(dir) / "one/data/empty.pak"));
    EXPECT_EQ(one.at("data/own.bin"), "written by the generator itself");
}

TEST_F(KitRun, OnlyGeneratorsWhoseInputsChangedRunAgain)
{
    ASSERT_TRUE(Run("out", 4, true));
    const auto first = Tree(dir + "/out");
    EXPECT_EQ(s_PictureRuns + s_TextRuns + s_OwnFileRuns, 3);

    // Nothing changed: nothing runs, and the output stays as it was.
    ASSERT_TRUE(Run("out", 4, true));
    EXPECT_EQ(s_PictureRuns + s_TextRuns + s_OwnFileRuns, 3);
    EXPECT_EQ(Tree(dir + "/out"), first);

    // A source it read changed: that generator runs, the others' records stand in for them.
    Write(fs::path(dir) / "sources/texts/one.txt", "second");
    ASSERT_TRUE(Run("out", 4, true));
    EXPECT_EQ(s_TextRuns, 2);
    EXPECT_EQ(s_PictureRuns, 1);
    EXPECT_EQ(Read(fs::path(dir) / "out/language/shared.txt"), "from the texts: second");

    // A file a generator wrote itself is gone: it runs again.
    fs::remove(fs::path(dir) / "out/data/own.bin");
    ASSERT_TRUE(Run("out", 4, true));
    EXPECT_EQ(s_OwnFileRuns, 2);
    EXPECT_TRUE(fs::exists(fs::path(dir) / "out/data/own.bin"));

    // What the kit writes from records is what a run of everything writes.
    ASSERT_TRUE(Run("fresh", 4, false));
    EXPECT_EQ(Tree(dir + "/out"), Tree(dir + "/fresh"));
}

// A generator's code: its file, what it includes, a header's source file beside it; not the
// source files of the engine's headers reached through the game's.
TEST(KitCodeKey, FollowsIncludesAndTheCodeBehindHeaders)
{
    const std::string root = testsupport::ScratchDir(testsupport::CurrentTestName());
    Write(root + "/tools/gen.cpp", "#include \"game/table.h\"\n#include \"engine/keys.h\"\n");
    Write(root + "/tools/other.cpp", "#include \"game/table.h\"\n");
    Write(root + "/game/table.h", "#include \"engine/log.h\"\nint Table();\n");
    Write(root + "/game/table.cpp", "int Table() { return 1; }\n");
    Write(root + "/engine/log.h", "void Log();\n");
    Write(root + "/engine/log.cpp", "void Log() {}\n");
    Write(root + "/engine/keys.h", "int Key();\n");
    Write(root + "/engine/keys.cpp", "int Key() { return 7; }\n");
    Write(root + "/game/unused.cpp", "int Unused;\n");
    auto key = [&root](const std::string& file) {
        return datakit::CodeHasher(root).CodeKey(root + "/" + file);
    };
    const uint64_t gen = key("tools/gen.cpp"), other = key("tools/other.cpp");
    struct SCase {
        const char* file;
        bool genChanges, otherChanges;
    };
    const SCase cases[] = {
        {"game/table.cpp", true, true},   // the code behind an included header
        {"engine/keys.cpp", true, false}, // an engine header the kit includes itself
        {"engine/log.cpp", false, false}, // an engine header the game's code includes
        {"engine/log.h", true, true},     // but the header itself counts
        {"game/unused.cpp", false, false},
    };
    for (const SCase& c : cases) {
        const std::string path = root + "/" + c.file;
        const std::string before = Read(path);
        Write(path, before + "// changed\n");
        EXPECT_EQ(key("tools/gen.cpp") != gen, c.genChanges) << c.file;
        EXPECT_EQ(key("tools/other.cpp") != other, c.otherChanges) << c.file;
        Write(path, before);
    }
}
