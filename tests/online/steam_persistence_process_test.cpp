// The program itself, run twice from one program folder: what the first run stored of the
// player's statistics and achievements, the second finds; with --steam=off the run goes on
// without the services.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the copy in <dir>/game until `expected` is in its log, then ends it; the run's log.
std::string RunOnce(const std::string& dir, const std::vector<std::string>& args,
                    const std::string& expected)
{
    SGameRun run;
    std::vector<std::string> all{"--video=null", "--audio=null"};
    all.insert(all.end(), args.begin(), args.end());
    EXPECT_TRUE(StartGame(run, dir, "game", all));
    const bool seen = testsupport::WaitForFileText(run.logFile, expected, 20000);
    testsupport::WaitForFileText(run.logFile, "Start-up done", 20000);
    run.process.Signal(SIGTERM);
    EXPECT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    std::string log = testsupport::ReadTextFile(run.logFile);
    std::filesystem::remove(run.logFile);
    EXPECT_TRUE(seen) << expected << "\n" << log;
    return log;
}

TEST(SteamPersistenceRun, StatisticsAndAchievementsOfOneRunAreThereInTheNext)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    std::string log = RunOnce(dir, {"--add-stat=0:3", "--unlock-achievement=5"}, "Statistic 0: 0 -> 3");
    EXPECT_NE(log.find("Achievement 5: locked -> unlocked"), std::string::npos) << log;
    EXPECT_NE(log.find("Platform services: embedded"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir + "/game/services.db"));

    log = RunOnce(dir, {"--add-stat=0:1", "--unlock-achievement=5"}, "Statistic 0: 3 -> 4");
    EXPECT_NE(log.find("Achievement 5: unlocked -> unlocked"), std::string::npos) << log;

    // Switched off, the same program folder: no services, no statistics, the game runs.
    log = RunOnce(dir, {"--steam=off", "--add-stat=0:1"}, "Start-up done, first scene 0");
    EXPECT_NE(log.find("Platform services switched off"), std::string::npos) << log;
    EXPECT_EQ(log.find("Statistic 0:"), std::string::npos) << log;

    // And the store is as the second run left it.
    log = RunOnce(dir, {"--add-stat=0:0"}, "Statistic 0: 4 -> 4");
}

} // namespace
