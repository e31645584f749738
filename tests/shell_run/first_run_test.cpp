#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

// Without a display the program says so at once, names the headless option, and ends with an
// error before it touches anything: DISPLAY unset, and a DISPLAY whose server is not there.
TEST(FirstRun, WithoutADisplayItSaysSoAndEndsAtOnce)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    struct Row {
        const char* name;
        std::vector<std::string> env, unset;
    };
    const Row rows[] = {{"unset", {}, {"DISPLAY", "WAYLAND_DISPLAY"}},
                        {"unreachable", {"DISPLAY=:987"}, {"WAYLAND_DISPLAY"}}};
    for (const Row& row : rows) {
        SGameRun run;
        auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(StartGame(run, dir, row.name, {}, row.env, "", row.unset));
        ASSERT_TRUE(run.process.Wait(10000)) << row.name;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
        EXPECT_LT(ms, 1000) << row.name;
        EXPECT_NE(run.process.ExitCode(), 0) << row.name;
        std::string err = testsupport::ReadTextFile(run.stderrFile);
        EXPECT_NE(err.find("no display"), std::string::npos) << err;
        EXPECT_NE(err.find("--video=null"), std::string::npos) << err;
        EXPECT_EQ(testsupport::ReadTextFile(run.stdoutFile), "") << row.name;
        EXPECT_FALSE(fs::exists(run.programDir + "/config.dat")) << row.name;
    }
}

// --help lists the options on standard output and ends with 0; an unknown option says what is
// wrong on standard error and ends with 2.
TEST(FirstRun, HelpListsTheOptionsAndAnUnknownOptionEndsWithTwo)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    struct Row {
        const char* arg;
        int code;
        const char* out;
        const char* err;
    };
    const Row rows[] = {{"--help", 0, "--video=null", ""},
                        {"--frobnicate", 2, "", "unknown option --frobnicate"}};
    for (const Row& row : rows) {
        testsupport::ChildProcess process;
        std::string out = dir + "/" + std::string(row.arg + 2) + ".stdout";
        std::string err = dir + "/" + std::string(row.arg + 2) + ".stderr";
        ASSERT_TRUE(process.Start(testsupport::GameDir() + "/vesk", {row.arg}, {}, dir, err, out));
        ASSERT_TRUE(process.Wait(10000));
        EXPECT_EQ(process.ExitCode(), row.code) << row.arg;
        std::string printed = testsupport::ReadTextFile(out);
        std::string complaint = testsupport::ReadTextFile(err);
        if (*row.out) {
            for (const char* option : {"--log FILE", "--video=null", "--audio=null", "--help"})
                EXPECT_NE(printed.find(option), std::string::npos) << printed;
        } else {
            EXPECT_EQ(printed, "");
        }
        if (*row.err)
            EXPECT_NE(complaint.find(row.err), std::string::npos) << complaint;
        else
            EXPECT_EQ(complaint, "");
    }
}

// An install without one of the archives that the screens cannot do without: the missing file is
// logged once with its path, a box names it, and the program ends with 1. Without define.pak
// (the launcher's and every screen's texts) the start ends before the window; without the system
// pictures or the fonts, before the first frame.
TEST(FirstRun, EachMissingCoreArchiveIsNamedInABoxAndEndsWithOne)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    for (const char* archive : {"define.pak", "system.pak", "font.pak"}) {
        // A program folder whose data folder holds every archive but this one.
        std::string name = std::string("without_") + archive;
        fs::path data = fs::path(dir) / name / "data";
        fs::create_directories(data);
        for (const auto& entry : fs::directory_iterator(testsupport::GameDir() + "/data"))
            if (entry.path().filename() != archive)
                fs::create_symlink(entry.path(), data / entry.path().filename());

        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, name, {"--video=null", "--audio=null"}));
        ASSERT_TRUE(run.process.Wait(20000)) << archive;
        EXPECT_EQ(run.process.ExitCode(), 1) << archive;
        const std::string path = run.programDir + "/data/" + archive;
        std::string err = testsupport::ReadTextFile(run.stderrFile);
        EXPECT_NE(err.find("[Error] The game cannot start: its data file " + path + " is missing"),
                  std::string::npos)
            << err;
        std::string log = testsupport::ReadTextFile(run.logFile);
        EXPECT_EQ(Count(log, "Not mounted: " + path), 1) << log;
        EXPECT_EQ(Count(log, "Message box [Error]: The game cannot start"), 1) << log;
        EXPECT_EQ(log.find("Start-up done"), std::string::npos) << archive;
        EXPECT_EQ(log.find("Start Application") == std::string::npos,
                  std::string(archive) == "define.pak")
            << archive;
    }
}
