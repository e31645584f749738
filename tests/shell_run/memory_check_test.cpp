#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// Valgrind's memcheck before the program and its arguments: any invalid read or write, use of
// freed memory or uninitialised value is an error, and so is a block definitely or indirectly
// lost (system libraries' own allocations are listed in tests/data/valgrind/).
std::vector<std::string> UnderValgrind(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"valgrind", "--leak-check=full", "--error-exitcode=3",
                                    "--errors-for-leak-kinds=definite,indirect",
                                    "--show-leak-kinds=definite,indirect",
                                    "--suppressions=" + testsupport::FixtureDir() + "/valgrind/system_libraries.supp",
                                    program};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

bool HaveValgrind()
{
    return std::system("command -v valgrind >/dev/null 2>&1") == 0;
}

} // namespace

// The start-up road and the shutdown under Valgrind: no invalid reads or writes, no use of freed
// memory, nothing definitely or indirectly lost. Skipped when Valgrind is not installed.
TEST(MemoryCheck, StartUpAndShutdownLeakNothingUnderValgrind)
{
    if (!HaveValgrind())
        GTEST_SKIP() << "valgrind is not installed";
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(MakeProgramFolder(dir + "/game", TestSettingsFile()));
    run.programDir = dir + "/game";
    run.logFile = dir + "/game.log";
    run.stderrFile = dir + "/valgrind.txt";
    ASSERT_TRUE(run.process.Start("/usr/bin/env",
                                  UnderValgrind(run.programDir + "/vesk",
                                                {"--log", run.logFile, "--video=null", "--audio=null"}),
                                  {"XDG_RUNTIME_DIR=" + dir, "VESK_MESSAGE_BOX=log"}, dir, run.stderrFile));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start-up done, first scene 0", 120000))
        << testsupport::ReadTextFile(run.stderrFile);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(120000));
    std::string report = testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(run.process.ExitCode(), 0) << report;
    EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << report;
    EXPECT_NE(testsupport::ReadTextFile(run.logFile).find("Exit Application"), std::string::npos);
}

// A whole seeded match of four computer players without a window under Valgrind, from the
// start-up through the match, its winner sequence and the hand-over to the results, to the end of
// the run: no error and nothing lost.
TEST(MemoryCheck, AWholeHeadlessMatchLeaksNothingUnderValgrind)
{
    if (!HaveValgrind())
        GTEST_SKIP() << "valgrind is not installed";
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(MakeProgramFolder(dir + "/game", TestSettingsFile()));
    run.programDir = dir + "/game";
    run.logFile = dir + "/game.log";
    run.stderrFile = dir + "/valgrind.txt";
    run.stdoutFile = dir + "/game.stdout";
    ASSERT_TRUE(run.process.Start("/usr/bin/env",
                                  UnderValgrind(run.programDir + "/vesk",
                                                {"--log", run.logFile, "--video=null", "--audio=null", "--seed=3",
                                                 "--field=0", "--seats=cpu,cpu,cpu,cpu", "--matches=1",
                                                 "--speed=1000"}),
                                  {"XDG_RUNTIME_DIR=" + dir, "VESK_MESSAGE_BOX=log"}, dir, run.stderrFile,
                                  run.stdoutFile));
    // A minute on an idle machine; the limit leaves room for a loaded one.
    ASSERT_TRUE(run.process.Wait(540000)) << testsupport::ReadTextFile(run.stderrFile);
    const std::string report = testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(run.process.ExitCode(), 0) << report;
    EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << report;
    EXPECT_NE(testsupport::ReadTextFile(run.stdoutFile).find("match=1 winner="), std::string::npos);
    EXPECT_NE(testsupport::ReadTextFile(run.logFile).find("Leaving the match: scene 12 to scene 11 (ended)"),
              std::string::npos);
}
