// Seeded four-computer matches of the snow-castle mode: a castle round every sixth chapter, the
// fourth ends the match, and the same seed plays the same match.
#include <gtest/gtest.h>

#include "ingame_events/snow_castle_event.h"
#include "match/match_state_hash.h"
#include "match/state/game_event_stack.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_resources.h"
#include "match/winner_sequence.h"
#include "tests/support/cpu_match.h"

namespace {

// What one finished run leaves behind, copied out of the globals so that a second Play can
// overwrite them before the two runs are compared.
struct SResult {
    int chapters = 0;
    int rounds = 0;
    bool ended = false;
    uint64_t hash = 0;
};

SResult Play(int field, uint32_t seed)
{
    testsupport::StartCpuMatch(field, seed, GameModeSnowCastle);
    // Each player gets 60 snow after the match is set up and before its first update, so both runs
    // start from the same counts.
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_SetSnowCount(int(i), 60, true);
    SResult r;
    // The condition does the work: it runs one update, then looks for the winner sequence. The cap
    // or a failed update also ends the loop, and then ended stays false.
    for (long u = 0; u < 3000000 && testsupport::UpdateCpuMatch() && !g_WinnerSequence.active; ++u) {
    }
    r.chapters = g_ChapterCounter;
    r.ended = g_WinnerSequence.active != 0;
    // The cast gives null for an empty slot or another event type, leaving rounds at 0.
    if (const auto* e = dynamic_cast<const CQZAGameEvent_SnowCastle*>(
            g_GameEventSlots[GameEventSlotSnowCastle]))
        r.rounds = e->GetCastleCount();
    r.hash = Match_ComputeStateHash();
    return r;
}

TEST(SnowCastleMatches, FourRoundsEndTheMatchAtChapterTwentyFourAndRepeatWithTheSeed)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(3, 5);
    EXPECT_TRUE(a.ended);
    EXPECT_EQ(a.rounds, 4);
    // Four rounds, one every sixth chapter: 4 * 6 = 24.
    EXPECT_EQ(a.chapters, 24);
    const SResult b = Play(3, 5);
    EXPECT_EQ(b.hash, a.hash);
    EXPECT_EQ(b.chapters, a.chapters);
}

} // namespace
