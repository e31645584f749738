// The battle's random usable card, within the co-op deck's cards in the co-op mode.
#include <gtest/gtest.h>

#include "profile/coop_profile_stub.h"
#include "rules/card_use_rules.h"
#include "tests/match/match_test_support.h"

namespace {

// Adds nothing to the match fixture but the name of the suite.
class OrbitAndPreview : public matchtest::MatchTest {};

TEST_F(OrbitAndPreview, RandomUsableCard)
{
    // The pick is random, so thirty draws give an excluded card a fair chance to show up.
    for (int i = 0; i < 30; ++i) {
        const int32_t card = Match_PickRandomUsableCard(0);
        EXPECT_NE(card, 1023);
        EXPECT_FALSE(card >= 1106 && card <= 1109);
        EXPECT_FALSE(card >= 2602 && card <= 2650) << card;
    }
    // Changed only after the first loop, whose checks are for the mode the fixture starts in.
    g_GameMode = GameModeCoopBoss;
    for (int i = 0; i < 30; ++i) {
        const int32_t card = Match_PickRandomUsableCard(0);
        EXPECT_TRUE(Profile_IsCardAllowedInCoopDeck(card)) << card;
    }
    // 0 is the answer when there is no card to pick.
    EXPECT_EQ(Match_PickRandomUsableCard(9), 0) << "nothing qualifies";
}

} // namespace
