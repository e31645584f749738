// Whole matches of four computer players on the official fields: each ends with a winner, the
// computers play cards, pay their costs and choose targets, and the same seed plays the same match.
#include <gtest/gtest.h>

#include "tests/support/cpu_match.h"

namespace {

using testsupport::SCpuCardPlay;
using testsupport::SCpuMatchResult;

// Far above what a match takes (a match of thirty chapters is about 150,000 updates).
constexpr long kUpdateLimit = 5000000;

// Checks the recorded plays of one finished match. It uses EXPECT rather than ASSERT, so one bad
// play does not hide the ones after it.
void ExpectCostsPaidAndTargetsReal(const SCpuMatchResult& r)
{
    for (const SCpuCardPlay& p : r.plays) {
        // A waived cost is left out because the stars then need not fall by p.cost. For a paid
        // card of cost 3 played with 10 stars, starsAfter has to be 7.
        if (!p.costWaived) {
            EXPECT_EQ(p.starsAfter, p.starsBefore - p.cost) << "card " << p.card << " of player " << p.user;
            EXPECT_GE(p.starsBefore, p.cost) << "card " << p.card << ": its cost was checked";
        }
        // A negative target marks a play that chose nobody, so there is no offer to compare it
        // with.
        if (p.target >= 0) {
            EXPECT_TRUE(p.targetOffered) << "card " << p.card << " of player " << p.user << " on " << p.target;
        }
    }
}

class CpuMatchOnField : public ::testing::TestWithParam<int> {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no match is run on fields that
    // failed to load.
    void SetUp() override { ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce()); }
};

TEST_P(CpuMatchOnField, EndsWithAWinnerAndCardsPlayed)
{
    const int field = GetParam();
    // The seed follows the field number, so a failing field can be replayed alone: field 0 uses
    // seed 1, field 48 uses seed 49.
    const SCpuMatchResult r = testsupport::RunCpuMatch(field, uint32_t(field + 1), kUpdateLimit);
    ASSERT_GE(r.winner, 0) << "field " << field << ": no winner after " << r.updates << " updates, "
                           << r.chapters << " chapters";
    // The match may end partway through its last chapter, so only the chapters before it count in
    // full: a win in chapter 3 needs at least 8 turns.
    EXPECT_GE(r.turns, 4 * (r.chapters - 1));
    EXPECT_FALSE(r.plays.empty()) << "field " << field;
    ExpectCostsPaidAndTargetsReal(r);
    EXPECT_EQ(r.unlistedBusyPanelAt, -1) << "field " << field << ": a panel missed the update pass";
}

// Range leaves out its end, so the fields are 0 to 48.
INSTANTIATE_TEST_SUITE_P(OfficialFields, CpuMatchOnField, ::testing::Range(0, 49));

TEST(CpuMatch, TheSameSeedPlaysTheSameMatch)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SCpuMatchResult first = testsupport::RunCpuMatch(0, 11, kUpdateLimit);
    ASSERT_GE(first.winner, 0);
    const SCpuMatchResult second = testsupport::RunCpuMatch(0, 11, kUpdateLimit);
    EXPECT_EQ(second.hash, first.hash);
    EXPECT_EQ(second.updates, first.updates);
    EXPECT_EQ(second.plays.size(), first.plays.size());
    // Another seed has to give another hash. Without this check, a hash that never changed would
    // pass the comparisons above.
    EXPECT_NE(testsupport::RunCpuMatch(0, 12, kUpdateLimit).hash, first.hash);
}

// The shared checks pass trivially when no card has a cost or a target, so this test also counts
// such plays over six fields and requires some of both.
TEST(CpuMatch, ComputersPayCostsAndChooseTargetsOverAFewMatches)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    int paid = 0, targeted = 0;
    for (int field = 0; field < 6; ++field) {
        const SCpuMatchResult r = testsupport::RunCpuMatch(field, 11, kUpdateLimit);
        ExpectCostsPaidAndTargetsReal(r);
        for (const SCpuCardPlay& p : r.plays) {
            paid += p.cost > 0 && !p.costWaived ? 1 : 0;
            targeted += p.target >= 0 ? 1 : 0;
        }
    }
    EXPECT_GT(paid, 10) << "cards with a star cost were played";
    EXPECT_GT(targeted, 0) << "cards with a target prompt were played";
}

} // namespace
