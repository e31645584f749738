// A seeded mode-5 run with the first castle round at the end of chapter 1 (nobody has the snow for a
// piece yet) and the second at the end of chapter 6: the log shows the rounds starting, the
// computers' pieces with their types and places, the tallies' scores, and the match going on
// afterwards, the chapter lines with the snow and castle counts.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

TEST(SnowCastleRun, TheFirstRoundIsBuiltAndTalliedAndTheMatchGoesOn)
{
    SGameRun run;
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    ASSERT_TRUE(StartGame(run, dir, "castle",
                          {"--video=null", "--audio=null", "--seed=7", "--field=0", "--seats=cpu,cpu,cpu,cpu",
                           "--mode=5", "--chapters=7", "--castle-at-chapter-1"}));
    if (!run.process.Wait(240000)) {
        run.process.Signal(SIGKILL);
        run.process.Wait(5000);
        FAIL() << "the run did not end";
    }
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    const std::string log = testsupport::ReadTextFile(run.logFile);
    ASSERT_NE(log.find("Snow castle: round 1 starts (5 snow a piece)"), std::string::npos) << log;
    const size_t start = log.find("Snow castle: round 2 starts (10 snow a piece)");
    ASSERT_NE(start, std::string::npos) << log;
    const size_t piece = log.find("places piece", start);
    const size_t scores = log.find("Snow castle: round 2 scores", start);
    ASSERT_NE(scores, std::string::npos) << log.substr(start);
    EXPECT_LT(piece, scores) << "pieces are placed before the tally";
    // The chapter lines carry the castle counts: after round 2 someone has castles.
    const std::string out = testsupport::ReadTextFile(run.stdoutFile);
    const size_t seventh = out.find("chapter=7 ");
    ASSERT_NE(seventh, std::string::npos) << out;
    const size_t castles = out.find(" castles=", seventh);
    ASSERT_NE(castles, std::string::npos) << out;
    EXPECT_NE(out.substr(castles, 20).find_first_of("123456789"), std::string::npos)
        << "round 2's scores in the castle counts: " << out.substr(seventh);
}

} // namespace
