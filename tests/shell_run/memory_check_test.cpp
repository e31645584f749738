#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// The start-up road and the shutdown under Valgrind: no invalid reads or writes, no use of freed
// memory, nothing definitely or indirectly lost (system libraries' own allocations are listed in
// tests/data/valgrind/). Skipped when Valgrind is not installed.
TEST(MemoryCheck, StartUpAndShutdownLeakNothingUnderValgrind)
{
    if (std::system("command -v valgrind >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "valgrind is not installed";
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(MakeProgramFolder(dir + "/game", TestSettingsFile()));
    run.programDir = dir + "/game";
    run.logFile = dir + "/game.log";
    run.stderrFile = dir + "/valgrind.txt";
    ASSERT_TRUE(run.process.Start("/usr/bin/env",
                                  {"valgrind", "--leak-check=full", "--error-exitcode=3",
                                   "--errors-for-leak-kinds=definite,indirect",
                                   "--show-leak-kinds=definite,indirect",
                                   "--suppressions=" + testsupport::FixtureDir() +
                                       "/valgrind/system_libraries.supp",
                                   run.programDir + "/vesk", "--log", run.logFile, "--video=null",
                                   "--audio=null"},
                                  {"XDG_RUNTIME_DIR=" + dir, "VESK_MESSAGE_BOX=log"}, dir,
                                  run.stderrFile));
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
