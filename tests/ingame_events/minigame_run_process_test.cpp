// A match run with --minigame: the launcher opens for the first local seat at its first action
// choice, as a minigame panel would open it, and the log says so, then which game it shows and
// the outcome the seat's auto-play reaches in each of the four games.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

std::string RunWithMinigame(int game)
{
    SGameRun run;
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName() + "/" + std::to_string(game));
    const bool started = StartGame(run, dir, "game" + std::to_string(game),
                                   {"--video=null", "--audio=null", "--seed=5", "--field=0",
                                    "--seats=auto,cpu,cpu,cpu", "--chapters=1",
                                    "--minigame=" + std::to_string(game)});
    EXPECT_TRUE(started);
    if (!started)
        return {};
    if (!run.process.Wait(240000)) {
        run.process.Signal(SIGKILL);
        run.process.Wait(5000);
        ADD_FAILURE() << "the run did not end";
    }
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    return testsupport::ReadTextFile(run.logFile);
}

TEST(MinigameRun, TheLauncherOpensAtTheFirstLocalActionChoice)
{
    for (int game = 0; game < 4; ++game) {
        SCOPED_TRACE(game);
        const std::string log = RunWithMinigame(game);
        EXPECT_NE(log.find("Minigame launch: test run opens game " + std::to_string(game) + " for player 0"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Minigame launch: opened for player 0"), std::string::npos);
        EXPECT_NE(log.find("Minigame shown: game " + std::to_string(game) + " for player 0"), std::string::npos);
        EXPECT_NE(log.find("Minigame outcome: type"), std::string::npos) << log;
    }
}

} // namespace
