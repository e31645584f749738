// A seeded headless match run and the same match played inside this program, wired as the run
// wires it, keep step chapter by chapter: the in-process match is what the match benchmarks time
// against the whole process, so it must be the same match. The seeds are those whose matches play
// the effect sequences a match queues for itself (a flower bloom, the camera sweep its turn waits
// for), which a test loop without the sequences' table dropped, parting from the run at their
// chapter.
#include <gtest/gtest.h>

#include <cinttypes>
#include <map>
#include <string>

#include "match/match_state_hash.h"
#include "match/sequences/effect_sequences.h"
#include "match/state/match_state.h"
#include "tests/support/cpu_match.h"
#include "tests/support/game_process.h"
#include "tests/support/headless_match_twin.h"
#include "tests/support/test_paths.h"

namespace {

struct STwinCase {
    int field;
    uint32_t seed;
    int chapters;
};

TEST(HeadlessMatchTwin, InProcessMatchKeepsStepWithTheRunChapterByChapter)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce()) << "the kit's fields are missing";
    testsupport::ObserveCpuMatches(false);
    testsupport::WireMatchAsTheHeadlessGame();
    testsupport::LoadVoicesAsTheHeadlessGame();
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    for (const STwinCase& c : {STwinCase{0, 1, 8}, STwinCase{19, 20, 17}}) {
        SCOPED_TRACE("field " + std::to_string(c.field) + ", seed " + std::to_string(c.seed));
        SGameRun run;
        ASSERT_TRUE(StartGame(run, dir, "field" + std::to_string(c.field),
                              {"--video=null", "--audio=null", "--steam=off", "--seats=cpu,cpu,cpu,cpu",
                               "--seed=" + std::to_string(c.seed), "--field=" + std::to_string(c.field),
                               "--chapters=" + std::to_string(c.chapters)}));
        ASSERT_TRUE(run.process.Wait(300000)) << "the run did not end";
        ASSERT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
        const std::map<int, uint64_t> ran = testsupport::ChapterHashesOfTheRun(testsupport::ReadTextFile(run.stdoutFile));
        ASSERT_EQ(int(ran.size()), c.chapters) << testsupport::ReadTextFile(run.stdoutFile);

        View_ClearEffectSequenceStarts();
        testsupport::StartCpuMatchWith(testsupport::MatchOfTheRun(c.field, c.seed));
        std::map<int, uint64_t> played;
        int chapter = g_ChapterCounter;
        while (chapter <= c.chapters && testsupport::CurrentCpuMatch().updates < 5000000 &&
               testsupport::UpdateCpuMatch()) {
            if (g_ChapterCounter != chapter) {
                chapter = g_ChapterCounter;
                played[chapter - 1] = Match_ComputeStateHash();
            }
        }
        int sequences = 0;
        for (int32_t kind = 22; kind <= 73; ++kind)
            sequences += View_CountEffectSequenceStarts(kind);
        EXPECT_GT(sequences, 0) << "the match played none of the effect sequences it queues";
        for (const auto& [k, hash] : ran) {
            const auto here = played.find(k);
            ASSERT_NE(here, played.end()) << "chapter " << k << " did not end here";
            ASSERT_EQ(here->second, hash) << "chapter " << k << " parted";
        }
    }
}

} // namespace
