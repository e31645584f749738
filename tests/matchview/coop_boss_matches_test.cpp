// Seeded co-op boss battles of four computer players against the scripted boss on official
// fields: each is played to its end (the boss down, or every player down), the boss's
// announcements, its strike and its trap drop run on the way, and the same seed plays the same
// battle.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/sequences/effect_sequences.h"
#include "seasonal/coop_boss_controller_stub.h"
#include "tests/match/sequence_match_support.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 2000000;

using SResult = matchtest::SSequenceMatch;

SResult Play(int field, uint32_t seed)
{
    g_CoopBossController = CCoopBossController();
    View_ClearEffectSequenceStarts();
    testsupport::StartCpuMatch(field, seed, GameModeCoopBoss);
    return matchtest::SequenceMatch(testsupport::FinishCpuMatch(kUpdateLimit), {38, 71, 73});
}

TEST(CoopBossMatches, TheScriptedBossFightsEachBattleToItsEnd)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    std::map<int32_t, int32_t> seen;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const SResult r = Play(int(seed * 7 % 49), seed);
        EXPECT_LT(r.updates, kUpdateLimit) << "seed " << seed << " hung at chapter " << r.chapters;
        EXPECT_TRUE(r.winner == 0 || r.winner == 4) << "seed " << seed << ": the players' side or the boss";
        std::printf("seed %u: winner %d after %d chapters; announcements %d, strikes %d, trap drops %d\n", seed,
                    r.winner, r.chapters, r.started.at(38), r.started.at(71), r.started.at(73));
        for (const auto& [kind, n] : r.started)
            seen[kind] += n;
    }
    for (int32_t kind : {38, 71, 73})
        EXPECT_GT(seen[kind], 0) << "kind " << kind << " never ran";
}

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
