// Seeded matches of every game mode: each panel with something to animate (a hop, grass, snow,
// card objects, an overlay, pins) is on the board's update list after every update.
#include <gtest/gtest.h>

#include "match/state/match_globals.h"
#include "tests/support/cpu_match.h"

namespace {

TEST(PanelUpdateMatches, NoPanelWithSomethingToAnimateMissesTheUpdatePass)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    struct SRun {
        int32_t mode;
        int field;
        uint32_t seed;
    };
    // The snow-castle mode has no winner: each run stops after a few chapters' worth of updates.
    const SRun runs[] = {{GameModeStandard, 3, 2},  {GameModeChocolate, 14, 3}, {GameModeCoopBoss, 9, 4},
                         {GameModeCandy, 21, 5},    {GameModeSnowCastle, 11, 6}, {GameModeSnowCastle, 30, 7}};
    long awake = 0;
    for (const SRun& r : runs) {
        testsupport::StartCpuMatch(r.field, r.seed, r.mode);
        const testsupport::SCpuMatchResult m = testsupport::FinishCpuMatch(60000);
        EXPECT_EQ(m.unlistedBusyPanelAt, -1) << "mode " << r.mode << ", field " << r.field;
        awake += m.updatesWithAwakePanels;
    }
    EXPECT_GT(awake, 0) << "some panel had something to animate";
}

} // namespace
