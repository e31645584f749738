// The co-op unlock rules: the deck-point costs (the exclusion list over the cost), the default
// co-op deck, an unlock decided by its role's first row, and the abilities by kind and match level.
#include <gtest/gtest.h>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "profile/coop_unlock_rules.h"
#include "profile/coop_unlock_tables.h"
#include "rules/status_effects.h"
#include "tests/match/match_test_support.h"

namespace {

TEST(CoopUnlockRules, CardsCostByTheTableAndTheExclusionListWins)
{
    struct SCase {
        int32_t card, cost;
        bool allowed;
    };
    for (const SCase& c : {SCase{1022, 0, false}, SCase{256, 5, true}, SCase{262, 0, true}, SCase{1000, 2, true},
                           SCase{2603, 2, true}, SCase{2602, 999, false}, SCase{2604, 5, true}, SCase{151, 2, true},
                           SCase{152, 999, false}, SCase{150, 0, true}, SCase{1051, 2, true}, SCase{1052, 0, true},
                           SCase{253, 999, false}, SCase{5000, 0, true}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Profile_GetCoopDeckPointCost(c.card), c.cost);
        EXPECT_EQ(Profile_IsCardAllowedInCoopDeck(c.card), c.allowed);
    }
    EXPECT_EQ(Profile_GetDefaultCoopDeck(), (std::vector<int32_t>{250, 162, 163, 163, 151, 202, 202, 201, 201, 150}));
}

class CoopUnlocks : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        Profile_BuildCoopUnlockTables();
        saved = g_CoopUnlockTables;
        g_GameMode = GameModeCoopBoss;
        // Role 0: ability 34 first at level 5, again at level 1; ability 5 at level 3; ability 4 at 2.
        g_CoopUnlockTables[0] = {{5, 3, 34, -1, 0}, {1, 3, 34, -1, 0}, {3, 3, 5, -1, 0}, {2, 3, 4, -1, 0},
                                 {1, 2, 0, 748, 0}};
        Match_SetCoopRole(P(0), 0);
    }
    void TearDown() override
    {
        g_CoopUnlockTables = saved;
        g_GameMode = GameModeStandard;
        MatchTest::TearDown();
    }
    std::vector<std::vector<SCoopUnlockEntry>> saved;
};

TEST_F(CoopUnlocks, TheRolesFirstRowOfAnUnlockDecides)
{
    Match_SetCoopLevel(P(0), 4);
    EXPECT_FALSE(Profile_HasCoopUnlock(0, 34)) << "its first row asks for level 5";
    Match_SetCoopLevel(P(0), 5);
    EXPECT_TRUE(Profile_HasCoopUnlock(0, 34));
    EXPECT_FALSE(Profile_HasCoopUnlock(0, 77)) << "no such row";
    EXPECT_FALSE(Profile_HasCoopUnlock(9, 34)) << "no such record";
    g_GameMode = GameModeStandard;
    EXPECT_FALSE(Profile_HasCoopUnlock(0, 34)) << "no role outside the co-op mode";
}

TEST_F(CoopUnlocks, AbilitiesComeByKindAndMatchLevel)
{
    struct SCase {
        int32_t coopLevel, matchLevel;
        int32_t stacks3500;
    };
    // Kind 4 gives 3500 at match level 1, kind 5 at match level 3 (and only from co-op level 3).
    for (const SCase& c : {SCase{5, 1, 1}, SCase{5, 3, 1}, SCase{2, 3, 0}, SCase{5, 2, 0}, SCase{1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.coopLevel << " " << c.matchLevel);
        P(0).statusEffects.clear();
        Match_SetCoopLevel(P(0), c.coopLevel);
        P(0).level = c.matchLevel;
        Profile_ApplyCoopAbilities(P(0));
        EXPECT_EQ(std::max(0, Rule_SumStatusStacks(0, 3500)), c.stacks3500);
    }
    EXPECT_EQ(Profile_GetCoopAbilityStatus(5, 1), 0);
    EXPECT_EQ(Profile_GetCoopAbilityStatus(5, 3), 3500);
    EXPECT_EQ(Profile_GetCoopAbilityStatus(3, 0), 2542);
    // A record without a role gets nothing.
    Match_SetCoopRole(P(1), -1);
    Match_SetCoopLevel(P(1), 25);
    P(1).level = 1;
    Profile_ApplyCoopAbilities(P(1));
    EXPECT_TRUE(P(1).statusEffects.empty());
}

} // namespace
