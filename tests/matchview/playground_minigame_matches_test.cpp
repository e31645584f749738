// Seeded four-computer matches with the playground on (board event 19: every fifth chapter a share
// of the panels turn into minigame panels for a turn), in the standard and the spring game modes:
// the computers who stop on one play the four minigames to their outcomes, the match still ends
// with a winner, and the same seed plays the same match to the same hash.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "ingame_events/match_minigames.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_memory_match.h"
#include "ingame_events/minigame_roulette.h"
#include "ingame_events/minigame_whack.h"
#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "shell/base/display_state.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 1500000;

struct SShuffle {
    int32_t game = -1;
    int32_t player = -1;
    int32_t outcomeType = -1;
    bool operator==(const SShuffle&) const = default;
};

// The outcome each game ended with.
int32_t OutcomeOf(int game)
{
    switch (game) {
    case 0: return g_CardShuffleMinigame.m_OutcomeType;
    case 1: return g_MemoryMatchMinigame.m_OutcomeType;
    case 2: return g_RouletteMinigame.m_OutcomeType;
    default: return g_WhackBomboMinigame.m_OutcomeType;
    }
}

struct SPlayed {
    bool decided = false;
    int chapters = 0;
    long updates = 0;
    uint64_t hash = 0;
    std::vector<SShuffle> shuffles; // each minigame as it ended
};

SPlayed Play(int field, uint32_t seed, int mode)
{
    testsupport::StartCpuMatch(field, seed, mode);
    g_MatchState.boardEventSettingA = 19;
    SPlayed r;
    bool running[4] = {};
    bool undecided = true;
    while (r.updates < kUpdateLimit && undecided) {
        undecided = testsupport::UpdateCpuMatch();
        ++r.updates;
        for (int game = 0; game < 4; ++game) {
            const CMinigame_Base* g = Evt_GetMatchMinigame(game);
            const bool now = g->IsRunning();
            if (running[game] && !now)
                r.shuffles.push_back({game, g->m_Player, OutcomeOf(game)});
            running[game] = now;
        }
    }
    r.decided = !undecided;
    r.chapters = g_ChapterCounter;
    r.hash = Match_ComputeStateHash();
    return r;
}

class PlaygroundMatch : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The screen of a fresh process (none): with a size another test left, the same seed
        // plays another match, one without every minigame.
        g_ResolutionWidth = g_ResolutionHeight = 0;
        g_ScaleX = g_ScaleY = 0.0f;
        ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    }
};

TEST_P(PlaygroundMatch, ComputersPlayTheMinigamesToTheirOutcomesAndTheMatchEnds)
{
    const int mode = GetParam();
    const SPlayed a = Play(0, 21, mode);
    ASSERT_LT(a.updates, kUpdateLimit) << "the match hung";
    EXPECT_TRUE(a.decided);
    ASSERT_FALSE(a.shuffles.empty()) << "no minigame was played in " << a.chapters << " chapters";
    bool played[4] = {};
    for (const SShuffle& s : a.shuffles) {
        played[s.game] = true;
        EXPECT_GE(s.outcomeType, 0) << "game " << s.game << " of player " << s.player << ": no outcome applied";
    }
    for (int game = 0; game < 4; ++game)
        EXPECT_TRUE(played[game]) << "game " << game << " was not played";
    std::printf("mode %d: %zu minigames in %d chapters (card shuffle %d, memory %d, roulette %d, whack %d)\n", mode,
                a.shuffles.size(), a.chapters, int(played[0]), int(played[1]), int(played[2]), int(played[3]));
    const SPlayed b = Play(0, 21, mode);
    EXPECT_EQ(b.hash, a.hash);
    EXPECT_EQ(b.updates, a.updates);
    EXPECT_EQ(b.shuffles, a.shuffles);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlaygroundMatch, ::testing::Values(0, 2));

} // namespace
