#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// The whole start-up on the kit's data, without a display or a sound device: every asset the
// start-up reads up to the first scene is there. The log may only hold the misses that the game
// treats as optional: archives that nothing ships yet (their mounts fail) and the music library,
// which the null audio driver cannot start.
TEST(StartupAssets, TheStartUpFindsEveryAssetOfTheKit)
{
    std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "game", {"--video=null", "--audio=null"}));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Start-up done, first scene 0", 30000))
        << testsupport::ReadTextFile(run.stderrFile);
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));

    const std::string log = testsupport::ReadTextFile(run.logFile);
    const std::string startup = log.substr(0, log.find("Start-up done"));
    EXPECT_NE(std::string::npos, startup.find("Loading texture system/config_system.dat"));
    EXPECT_NE(std::string::npos, startup.find("Loading texture qzaadd/sb_bomb17.dat"));

    std::istringstream lines(startup);
    std::string misses;
    const std::string mountFailed = "File location add failed.";
    for (std::string line; std::getline(lines, line);) {
        // Mounts of archives that no subsystem ships yet fail; the log runs on in the same line.
        for (size_t at; (at = line.find(mountFailed)) != std::string::npos;)
            line.erase(at, mountFailed.size());
        std::string lower = line;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const bool miss = lower.find("could not") != std::string::npos ||
                          lower.find("cannot") != std::string::npos ||
                          lower.find("failed") != std::string::npos ||
                          lower.find("error") != std::string::npos;
        const bool optional = line.find("music playback") != std::string::npos ||
                              line.find("music library") != std::string::npos;
        if (miss && !optional)
            misses += line + "\n";
    }
    EXPECT_EQ("", misses);
}
