// Seeded four-computer matches on official fields with the random board events on: the
// batch runs every board effect sequence the standard game mode can bring (a table of the kinds
// seen goes to the test's output) without a hang, and the same seed plays the same match to the
// same final hash.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "match/match_state_hash.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/winner_sequence.h"
#include "match/sequences/effect_sequences.h"
#include "tests/match/sequence_match_support.h"
#include "tests/support/cpu_match.h"

namespace {

constexpr long kUpdateLimit = 600000;
constexpr uint32_t kMatches = 80;

// The kinds of the board sequences; 73 (the co-op boss's trap drop) needs a co-op boss, which the
// standard mode has none of.
const std::vector<int32_t> kKinds = {22, 23, 24, 25, 26, 27, 28, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 64, 67};

struct SResult {
    uint64_t hash = 0;
    int chapters = 0;
    long updates = 0;
    std::map<int32_t, int32_t> started;
};

SResult Play(int field, uint32_t seed)
{
    testsupport::StartCpuMatch(field, seed);
    // The board events of the match: a random one every fifth chapter, bombs, hands shuffled.
    g_MatchState.boardEventSettingA = 14;
    g_MatchState.boardEventSettingB = 13;
    g_MatchState.boardEventSettingC = 9;
    View_ClearEffectSequenceStarts();
    SResult r;
    while (r.updates < kUpdateLimit && testsupport::UpdateCpuMatch())
        ++r.updates;
    r.chapters = g_ChapterCounter;
    r.hash = Match_ComputeStateHash();
    r.started = matchtest::CountSequenceStarts(kKinds);
    return r;
}

TEST(BoardEventMatches, ABatchOfSeededMatchesRunsEveryBoardSequenceWithoutAHang)
{
    std::map<int32_t, int32_t> seen;
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    for (uint32_t seed = 1; seed <= kMatches; ++seed) {
        const SResult r = Play(int(seed % 49), seed);
        EXPECT_LT(r.updates, kUpdateLimit) << "seed " << seed << " hung at chapter " << r.chapters;
        for (const auto& [kind, n] : r.started)
            seen[kind] += n;
    }
    matchtest::ExpectEveryKindRan(seen, kKinds);
}

TEST(BoardEventMatches, TheSameSeedPlaysTheSameMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SResult a = Play(3, 3), b = Play(3, 3);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.updates, b.updates);
    EXPECT_EQ(a.started, b.started);
}

} // namespace
