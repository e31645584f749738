// The layer check on a copy of a made-up tree (tests/data/layers/) and on a copy of the game's own
// folders: what it reports, with which lines, and its exit code.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

struct CheckRun {
    int exitCode = -1;
    std::string output; // standard output and standard error
};

CheckRun RunCheck(const std::string& args)
{
    const std::string command = std::string("'") + VESK_LAYER_CHECK + "' " + args + " 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Adds a line at the end of a file and gives its line number.
int AppendLine(const fs::path& path, const std::string& line)
{
    std::string text = Read(path);
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += line + "\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return int(std::count(text.begin(), text.end(), '\n'));
}

// A scratch copy of the made-up tree, whose map is layers.txt at its root.
class LayerCheckFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Root = testsupport::ScratchDir(testsupport::CurrentTestName());
        fs::copy(testsupport::FixtureDir() + "/layers", m_Root, fs::copy_options::recursive);
    }

    CheckRun Check(const std::string& extra = "") const
    {
        return RunCheck("--root '" + m_Root.string() + "' --layers '" + (m_Root / "layers.txt").string() +
                        "' " + extra);
    }

    fs::path m_Root;
};

TEST_F(LayerCheckFixture, CleanTreePassesAndCountsItsIncludesPastCommentsAndLiterals)
{
    // base/strings.cpp names higher units only in comments (one line comment holds "/*"), literals, an angle include and an
    // include of a file that is not there; rules/cards.cpp has block comments opened after a digit
    // separator and a quote character, and includes io/wire/ after them.
    const CheckRun run = Check("--table");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output,
              "| unit \\ includes | 1a | 1b | 2 | 3a | 3b | 4 | 5 | 6 |\n"
              "|-----------------|---:|---:|--:|---:|---:|--:|--:|--:|\n"
              "| 1a base/        |  - |    |   |    |    |   |   |   |\n"
              "| 1b io/wire/     |  1 |  - |   |    |    |   |   |   |\n"
              "| 2 app/records/  |  1 |    | - |    |    |   |   |   |\n"
              "| 3a core/        |  1 |    | 1 |  - |    |   |   |   |\n"
              "| 3b rules/       |    |  1 |   |  1 |  - |   |   |   |\n"
              "| 4 view/         |    |    |   |  1 |  1 | - |   |   |\n"
              "| 5 app/          |    |    | 1 |    |    | 1 | - |   |\n"
              "| 6 app/startup/  |    |  1 | 1 |    |    |   | 1 | - |\n"
              "\n"
              "layer check: 14 files, 19 includes within the tree; nothing to report\n");
}

struct UpwardCase {
    const char* name;
    const char* file;
    const char* include;
    const char* report; // after "file:line: "
    const char* circle; // the circle the include closes
};

// ctest names each case by what this prints.
void PrintTo(const UpwardCase& c, std::ostream* os) { *os << c.name; }

class UpwardInclude : public LayerCheckFixture, public ::testing::WithParamInterface<UpwardCase> {};

TEST_P(UpwardInclude, IsReportedWithItsLineAndBothUnits)
{
    const UpwardCase& c = GetParam();
    const int line = AppendLine(m_Root / c.file, std::string("#include \"") + c.include + "\"");
    const CheckRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(std::string(c.file) + ":" + std::to_string(line) + ": " + c.report + "\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(std::string(c.circle) + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; 1 upward includes, "), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    LayerCheck, UpwardInclude,
    ::testing::Values(
        // view/ reaches base/ only through core/.
        UpwardCase{"IntoAHigherLayer", "base/strings.cpp", "view/draw.h",
                   "includes \"view/draw.h\" of unit view/ (layer 4) from unit base/ (layer 1)",
                   "circle of units base/ -> view/ -> core/ -> base/:"},
        // A subfolder that is a unit of its own is not part of its parent's unit, whether its
        // layer is below or above the parent's.
        UpwardCase{"FromASubfolderUnitBelowItsParent", "app/records/settings.h", "app/menu.h",
                   "includes \"app/menu.h\" of unit app/ (layer 5) from unit app/records/ (layer 2)",
                   "circle of units app/records/ -> app/ -> app/records/:"},
        UpwardCase{"IntoASubfolderUnitAboveItsParent", "app/menu.cpp", "app/startup/startup.h",
                   "includes \"app/startup/startup.h\" of unit app/startup/ (layer 6) from unit app/ (layer 5)",
                   "circle of units app/ -> app/startup/ -> app/:"}));

TEST_F(LayerCheckFixture, CircleBetweenUnitsOfOneLayerIsReportedWithEachStep)
{
    const int line = AppendLine(m_Root / "core/state.cpp", "#include \"rules/cards.h\"");
    const CheckRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("circle of units core/ -> rules/ -> core/:\n"
                              "    core/state.cpp:" + std::to_string(line) + ": includes \"rules/cards.h\"\n"
                              "    rules/cards.h:4: includes \"core/state.h\"\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("; 0 upward includes, 1 circles, 0 other problems\n"), std::string::npos)
        << run.output;
}

TEST_F(LayerCheckFixture, ExceptionCoversAnUpwardIncludeUntilTheIncludeGoes)
{
    const int allowLine = AppendLine(m_Root / "layers.txt",
                                     "allow base/strings.cpp view/draw.h : a test of the exceptions");
    const std::string original = Read(m_Root / "base/strings.cpp");
    AppendLine(m_Root / "base/strings.cpp", "#include \"view/draw.h\"");
    // Neither upward nor a step of the circle it would close.
    CheckRun run = Check();
    EXPECT_EQ(run.exitCode, 0) << run.output;

    std::ofstream(m_Root / "base/strings.cpp", std::ios::binary | std::ios::trunc) << original;
    run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("layers.txt:" + std::to_string(allowLine) +
                              ": base/strings.cpp no longer includes \"view/draw.h\": remove the exception\n"),
              std::string::npos)
        << run.output;
}

struct MapCase {
    const char* name;
    const char* file; // where the line goes
    const char* line;
    const char* report; // after "file" (the map's reports: after "file:line")
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class MapProblem : public LayerCheckFixture, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapProblem, IsReported)
{
    const MapCase& c = GetParam();
    fs::create_directories((m_Root / c.file).parent_path());
    const int line = AppendLine(m_Root / c.file, c.line);
    const CheckRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const bool inMap = std::string(c.file) == "layers.txt";
    const std::string where = c.file + (inMap ? ":" + std::to_string(line) : std::string());
    EXPECT_NE(run.output.find(where + c.report + "\n"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    LayerCheck, MapProblem,
    ::testing::Values(
        // io/ has a unit only in its subfolder wire/.
        MapCase{"UncoveredFile", "io/checksum.cpp", "int Io_Checksum();",
                ": no unit of layers.txt covers this file"},
        MapCase{"MissingUnitFolder", "layers.txt", "layer 6 plugins/ : add-ons",
                ": unit folder plugins/ does not exist"},
        MapCase{"ExceptionWithoutReason", "layers.txt", "allow base/strings.cpp view/draw.h",
                ": an exception reads `allow <file> <included header> : reason`"}));

TEST(LayerCheck, EndsWithTwoWhenItCannotRun)
{
    const std::string missing = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/none.txt";
    for (const std::string& args : {std::string("--no-such-option"), "--layers '" + missing + "'",
                                    std::string("--layers")}) {
        const CheckRun run = RunCheck(args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    }
}

// The game's own folders, copied with the map: an include added from a file of the lowest layer
// into a header of the highest layer that has one is among the reports, whatever else is.
TEST(LayerCheck, UpwardIncludeAddedToACopyOfTheGameIsReported)
{
    const fs::path source = testsupport::SourceDir();
    const fs::path root = testsupport::ScratchDir(testsupport::CurrentTestName());
    const fs::path layers = source / "tools/layers/layers.txt";

    std::vector<std::pair<int, std::string>> units; // layer, folder
    std::istringstream lines(Read(layers));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find(':')));
        std::string word;
        int layer = 0;
        if (!(words >> word) || word != "layer" || !(words >> layer))
            continue;
        while (words >> word)
            units.emplace_back(layer, word.back() == '/' ? word : word + "/");
    }
    ASSERT_FALSE(units.empty());
    std::set<std::string> tops;
    for (const auto& [layer, folder] : units)
        tops.insert(folder.substr(0, folder.find('/')));

    std::vector<std::string> files;
    for (const std::string& top : tops) {
        if (!fs::is_directory(source / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(source / top)) {
            const fs::path ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string path = fs::relative(entry.path(), source).generic_string();
            fs::create_directories((root / path).parent_path());
            fs::copy_file(entry.path(), root / path);
            files.push_back(path);
        }
    }
    fs::create_directories(root / "tools/layers");
    fs::copy_file(layers, root / "tools/layers/layers.txt");
    std::sort(files.begin(), files.end());

    auto unitOf = [&](const std::string& path) {
        size_t best = units.size();
        for (size_t u = 0; u < units.size(); ++u)
            if (path.rfind(units[u].second, 0) == 0 &&
                (best == units.size() || units[u].second.size() > units[best].second.size()))
                best = u;
        return best;
    };
    // The lowest file and the highest header, by their units' layers.
    size_t low = units.size(), high = units.size();
    std::string from, into;
    for (const std::string& path : files) {
        const size_t u = unitOf(path);
        if (u == units.size())
            continue;
        if (path.ends_with(".cpp") && (low == units.size() || units[u].first < units[low].first)) {
            low = u;
            from = path;
        }
        if (path.ends_with(".h") && (high == units.size() || units[u].first > units[high].first)) {
            high = u;
            into = path;
        }
    }
    ASSERT_FALSE(from.empty());
    ASSERT_FALSE(into.empty());
    ASSERT_LT(units[low].first, units[high].first);

    const int line = AppendLine(root / from, "#include \"" + into + "\"");
    const CheckRun run = RunCheck("--root '" + root.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    const std::string report = from + ":" + std::to_string(line) + ": includes \"" + into + "\" of unit " +
                               units[high].second + " (layer " + std::to_string(units[high].first) +
                               ") from unit " + units[low].second + " (layer " +
                               std::to_string(units[low].first) + ")\n";
    EXPECT_NE(run.output.find(report), std::string::npos) << report << "is not in:\n" << run.output;
}

} // namespace
