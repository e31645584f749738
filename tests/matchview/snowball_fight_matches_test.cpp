// Seeded four-computer matches in the snow-castle mode (5), everyone given snow at the start: the
// computers start snowball fights and fight them out, the turn flow goes on after every fight,
// and the same seed plays the same match.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/match_state_hash.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_resources.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdates = 120000;

struct SResult {
    uint64_t hash = 0;
    int fights = 0;       // fights started (the turn entering phase 211)
    int longestFight = 0; // updates of the longest stretch in phase 211
    int chapters = 0;
};

SResult Play(int field, uint32_t seed)
{
    testsupport::StartCpuMatch(field, seed, GameModeSnowCastle);
    // The piles' growth comes with the castle rounds; meanwhile everyone starts rich in snow.
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_SetSnowCount(int(i), 40, true);
    SResult r;
    int inFight = 0;
    for (long u = 0; u < kUpdates && testsupport::UpdateCpuMatch(); ++u) {
        if (g_MatchPhase == 211 && inFight == 0)
            ++r.fights;
        inFight = g_MatchPhase == 211 ? inFight + 1 : 0;
        r.longestFight = std::max(r.longestFight, inFight);
    }
    r.chapters = g_ChapterCounter;
    r.hash = Match_ComputeStateHash();
    return r;
}

TEST(SnowballFightMatches, ComputersStartAndFinishFights)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    int fights = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        const SResult r = Play(int(seed * 7 % 49), seed);
        fights += r.fights;

        // A fight of six rounds lasts some 2 minutes of 25 ms updates; it never holds the turn for long.
        EXPECT_LT(r.longestFight, 20000) << "seed " << seed << " chapter " << r.chapters;
        EXPECT_GT(r.chapters, 3) << "seed " << seed;
    }
    EXPECT_GT(fights, 0) << "no computer fought a snowball fight";
}

TEST(SnowballFightMatches, TheSameSeedPlaysTheSameMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(5, 11), b = Play(5, 11);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.fights, b.fights);
}

} // namespace
