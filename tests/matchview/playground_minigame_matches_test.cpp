// Seeded four-computer matches with the playground on (board event 19: every fifth chapter a share
// of the panels turn into minigame panels for a turn), in the standard and the spring game modes:
// the computers who stop on one play the card shuffle to its outcome, the match still ends with a
// winner, and the same seed plays the same match to the same hash.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "ingame_events/match_minigames.h"
#include "ingame_events/minigames_stub.h"
#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 1500000;

struct SShuffle {
    int32_t player = -1;
    int32_t chosen = -1;
    int32_t outcomeType = -1;
    bool operator==(const SShuffle&) const = default;
};

struct SPlayed {
    bool decided = false;
    int chapters = 0;
    long updates = 0;
    uint64_t hash = 0;
    std::vector<SShuffle> shuffles; // each card shuffle as it ended
};

SPlayed Play(int field, uint32_t seed, int mode)
{
    testsupport::StartCpuMatch(field, seed, mode);
    g_MatchState.boardEventSettingA = 19;
    SPlayed r;
    bool running = false;
    bool undecided = true;
    while (r.updates < kUpdateLimit && undecided) {
        undecided = testsupport::UpdateCpuMatch();
        ++r.updates;
        const bool now = g_CardShuffleMinigame.IsRunning();
        if (running && !now)
            r.shuffles.push_back(
                {g_CardShuffleMinigame.m_Player, g_CardShuffleMinigame.m_Chosen, g_CardShuffleMinigame.m_OutcomeType});
        running = now;
    }
    r.decided = !undecided;
    r.chapters = g_ChapterCounter;
    r.hash = Match_ComputeStateHash();
    return r;
}

class PlaygroundMatch : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce()); }
};

TEST_P(PlaygroundMatch, ComputersPlayTheCardShuffleToItsOutcomeAndTheMatchEnds)
{
    const int mode = GetParam();
    const SPlayed a = Play(0, 21, mode);
    ASSERT_LT(a.updates, kUpdateLimit) << "the match hung";
    EXPECT_TRUE(a.decided);
    ASSERT_FALSE(a.shuffles.empty()) << "no card shuffle was played in " << a.chapters << " chapters";
    std::printf("mode %d: %zu card shuffles in %d chapters\n", mode, a.shuffles.size(), a.chapters);
    for (const SShuffle& s : a.shuffles) {
        EXPECT_GE(s.chosen, 0) << "player " << s.player << " picked no card";
        EXPECT_GE(s.outcomeType, 0) << "player " << s.player << ": no outcome applied";
    }
    const SPlayed b = Play(0, 21, mode);
    EXPECT_EQ(b.hash, a.hash);
    EXPECT_EQ(b.updates, a.updates);
    EXPECT_EQ(b.shuffles, a.shuffles);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlaygroundMatch, ::testing::Values(0, 2));

} // namespace
