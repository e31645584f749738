// Seeded four-computer matches in the chocolate-chip mode (1) and the candy mode (4) with the
// chest, AMP and playground board events on: every match reaches its winner without a hang, the
// modules of these modes run (chests placed and opened, AMP, frenzy, store, playground, the candy
// hand-out and exchange; a table of the kinds goes to the test's output), and the same seed plays
// the same match to the same final hash.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/sequences/effect_sequences.h"
#include "tests/match/sequence_match_support.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 600000;

using SResult = matchtest::SSequenceMatch;

SResult Play(int32_t mode, int field, uint32_t seed)
{
    testsupport::StartCpuMatch(field, seed, mode);
    // Chests (16), AMP (17) and the playground (19) on top of the mode's own events.
    g_MatchState.boardEventSettingA = 16;
    g_MatchState.boardEventSettingB = 17;
    g_MatchState.boardEventSettingC = 19;
    View_ClearEffectSequenceStarts();
    return matchtest::SequenceMatch(testsupport::FinishCpuMatch(kUpdateLimit),
                                    {29, 30, 31, 32, 33, 34, 35, 39, 40, int32_t(kGiftSequenceKind)});
}

TEST(SeasonalModeMatches, ChocolateAndCandyMatchesRunTheirModulesToAWinner)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    struct SMode {
        int32_t mode;
        std::vector<int32_t> kinds; // each runs at least once over the batch
    };
    const SMode modes[] = {{GameModeChocolate, {29, 30, 32, 33, 34, 35}}, {GameModeCandy, {29, 30, 32, 35, 39, 40}}};
    for (const SMode& m : modes) {
        std::map<int32_t, int32_t> seen;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            const SResult r = Play(m.mode, int(seed * 7 % 49), seed);
            EXPECT_GE(r.winner, 0) << "mode " << m.mode << ", seed " << seed << " ended undecided at chapter "
                                   << r.chapters << " after " << r.updates << " updates";
            for (const auto& [kind, n] : r.started)
                seen[kind] += n;
        }
        const std::string table = matchtest::SequenceTable(seen);
        std::printf("mode %d %s\n", m.mode, table.c_str());
        for (int32_t kind : m.kinds)
            EXPECT_GT(seen[kind], 0) << "mode " << m.mode << ": kind " << kind << " never ran; " << table;
    }
}

TEST(SeasonalModeMatches, TheSameSeedPlaysTheSameCandyMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(GameModeCandy, 5, 11), b = Play(GameModeCandy, 5, 11);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.updates, b.updates);
    EXPECT_EQ(a.started, b.started);
}

} // namespace
