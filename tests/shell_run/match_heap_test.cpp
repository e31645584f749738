// Seeded matches back to back in one process without a window: the built program plays them as
// fast as it runs (four computer players, each match to its winner and the results, the next with
// the next seed) and logs the heap in use at each match end. From the tenth match on, when what
// the first matches made once (the card pictures' and texts' caches, the pools sized to the
// largest match so far) is in place, the heap in use may not grow: a leak of a few hundred bytes a
// match shows within the run. The default suite plays 20 matches; the long run (label long) 200.
// The textures, surfaces and models still listed (the start-up's, which the null device makes
// too) are the same at every match end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/shell_run/match_end_records.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

// The heap in use after match `from` and after match `to` of a run of `to` matches, played on
// field 0 with the seeds 1, 2, ...
void ExpectNoHeapGrowth(int from, int to, int minutes)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "heap",
                          {"--video=null", "--audio=null", "--seed=1", "--field=0", "--seats=cpu,cpu,cpu,cpu",
                           "--matches=" + std::to_string(to), "--speed=1000"}));
    ASSERT_TRUE(run.process.Wait(minutes * 60000)) << "the run did not end within " << minutes << " minutes";
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    std::vector<longplay::SMatchEnd> ends;
    const std::string log = testsupport::ReadTextFile(run.logFile);
    ASSERT_TRUE(longplay::ReadMatchEnds(log, ends)) << log;
    ASSERT_EQ(ends.size(), size_t(to)) << longplay::Describe(ends);
    const longplay::SMatchEnd &early = ends[size_t(from - 1)], &last = ends.back();
    std::printf("heap in use after match %d: %ld KB, after match %d: %ld KB\n", from, early.heapKb, to, last.heapKb);
    // The heap in use at a match end moves by some tens of KB from match to match (the sizes of
    // its last records, the battle log, the hands): the mean of the five ends from `from` on
    // against the mean of the last five, which a leak of 20 KB a match (in 20 matches) or of half
    // a KB (in 200) lifts past the allowance.
    const auto mean = [&ends](size_t first) {
        double sum = 0;
        for (size_t i = first; i < first + 5; ++i)
            sum += double(ends[i].heapKb);
        return sum / 5.0;
    };
    constexpr double kAllowanceKb = 96;
    EXPECT_LE(mean(ends.size() - 5), mean(size_t(from - 1)) + kAllowanceKb) << longplay::Describe(ends);
    // The pictures and models of each match are let go at its end.
    for (const longplay::SMatchEnd& e : ends) {
        EXPECT_EQ(e.textures, ends.front().textures) << longplay::Describe(ends);
        EXPECT_EQ(e.models, ends.front().models) << longplay::Describe(ends);
        EXPECT_EQ(e.surfaces, ends.front().surfaces) << longplay::Describe(ends);
    }
}

TEST(HeadlessMatches, TwentyMatchesBackToBackGrowNoHeapFromTheTenthOn)
{
    ExpectNoHeapGrowth(10, 20, 8);
}

TEST(LongHeadlessMatches, TwoHundredMatchesBackToBackGrowNoHeapFromTheTenthOn)
{
    ExpectNoHeapGrowth(10, 200, 40);
}

} // namespace
