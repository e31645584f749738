// Seeded co-op boss battles of four computer players against each boss at each level on official
// fields: each is played to its end (the boss down, or every player down) with the boss's actions
// carried out on the way (printed by code), and the same seed plays the same battle.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/sequences/effect_sequences.h"
#include "seasonal/coop_boss_actions.h"
#include "seasonal/coop_boss_controller.h"
#include "tests/match/sequence_match_support.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 2000000;

using SResult = matchtest::SSequenceMatch;

SResult Play(int field, uint32_t seed, int32_t type = 0, int32_t level = 1)
{
    g_CoopBossController = CCoopBossController();
    Season_SetCoopBossSelection(type, level);
    View_ClearEffectSequenceStarts();
    testsupport::StartCpuMatch(field, seed, GameModeCoopBoss);
    return matchtest::SequenceMatch(testsupport::FinishCpuMatch(kUpdateLimit), {38, 71, 73});
}

std::string Tally()
{
    std::string out;
    for (const auto& [code, n] : Season_GetCoopActionTally())
        out += (out.empty() ? "" : ",") + std::to_string(code) + "x" + std::to_string(n);
    return out;
}

class CoopBossMatchesOfType : public testing::TestWithParam<int32_t> {};

TEST_P(CoopBossMatchesOfType, EachLevelIsFoughtToItsEnd)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const int32_t type = GetParam();
    int32_t actions = 0;
    for (int32_t level = 0; level <= 3; ++level) {
        const uint32_t seed = uint32_t(type * 4 + level + 1);
        const SResult r = Play(int(seed * 7 % 49), seed, type, level);
        EXPECT_LT(r.updates, kUpdateLimit) << "level " << level << " hung at chapter " << r.chapters;
        EXPECT_TRUE(r.winner == 0 || r.winner == 4) << "level " << level << ": the players' side or the boss";
        std::printf("type %d level %d: winner %d after %d chapters; announcements %d; actions %s\n", type, level,
                    r.winner, r.chapters, r.started.at(38), Tally().c_str());
        for (const auto& entry : Season_GetCoopActionTally())
            actions += entry.second;
    }
    EXPECT_GT(actions, 4) << "the boss acted";
    g_GameMode = GameModeStandard;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CoopBossMatchesOfType, testing::Values(0, 1, 2, 3));

TEST(CoopBossMatches, TheSameSeedPlaysTheSameBattle)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(5, 9), b = Play(5, 9);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.updates, b.updates);
    EXPECT_EQ(a.started, b.started);
    g_GameMode = GameModeStandard;
}

} // namespace
