// Chocolate chips, snow and castles, and candies: the caps, the modes they live in and the shown
// counters.
#include <gtest/gtest.h>

#include <utility>

#include "board/panel_objects.h"
#include "match/state/moving_chocolate_chip.h"
#include "match/state/player_resources.h"
#include "matchview/candy_icons.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"

namespace {

class SeasonalCounters : public matchtest::MatchTest {
protected:
    // The value has to be set on the panel's chip first, because the moving chip is built from
    // that one.
    CQZAGameObject_MovingChocolateChip Chip(int player, int value)
    {
        CQZAGameObject_ChocolateChip chip(0, Board_Vector(0, 0, 0), 0.0f);
        chip.SetValue(value);
        return CQZAGameObject_MovingChocolateChip(chip, player, Board_Vector(0, 0, 0), 0.1f, 0.0f);
    }
};

TEST_F(SeasonalCounters, ChipsDoubleWithHeldCard1100ButNotFor20030)
{
    // Two copies of the card still double just once: 3 chips become 6, not 12. Unit 20030 holds
    // the same hand and gets the plain 3.
    P(0).hand = {SHandCard{1100, 0, 1}, SHandCard{1100, 0, 1}};
    Match_CollectChocolateChip(0, Chip(0, 3));
    EXPECT_EQ(P(0).chipsCarried, 6);
    EXPECT_EQ(P(0).carriedObjects.size(), 1u);
    P(1).unitId = 20030;
    P(1).hand = P(0).hand;
    Match_CollectChocolateChip(1, Chip(1, 3));
    EXPECT_EQ(P(1).chipsCarried, 3);
    // 9998 + 5 is held at 9999. Banking then adds 9000 + 9999, is held at 9999 as well, and
    // empties both the carried and the shown count.
    P(2).chipsCarried = 9998;
    Match_CollectChocolateChip(2, Chip(2, 5));
    EXPECT_EQ(P(2).chipsCarried, 9999);
    Match_CountUpShownChips(2, 20000);
    EXPECT_EQ(P(2).chipsShown, 9999);
    P(2).chipsBanked = 9000;
    Match_BankChips(2);
    EXPECT_EQ(P(2).chipsBanked, 9999);
    EXPECT_EQ(P(2).chipsCarried, 0);
    EXPECT_EQ(P(2).chipsShown, 0);
}

TEST_F(SeasonalCounters, SnowLivesInTheSnowCastleMode)
{
    Match_AddSnow(0, 5);
    EXPECT_EQ(P(0).snow, 0);
    // Outside its mode snow has no count at all, and -1 keeps that apart from a real count of 0.
    EXPECT_EQ(Match_GetSnowCount(0), -1);
    g_GameMode = GameModeSnowCastle;
    Match_SetSnowCount(0, 30, true);
    // 30 - 50 stops at 0. A loss pulls the shown count down with it, while a gain is counted up by
    // the separate call below.
    Match_AddSnow(0, -50);
    EXPECT_EQ(P(0).snow, 0);
    EXPECT_EQ(P(0).shownSnow, 0) << "the shown count follows down";
    Match_AddSnow(0, 12000);
    EXPECT_EQ(P(0).snow, 9999);
    Match_CountUpShownSnow(0, 20000);
    EXPECT_EQ(P(0).shownSnow, 9999);
    // Set counts (a peer's snapshot among them) are kept within 0..9999 too.
    for (const auto& [set, kept] : {std::pair{32767, 9999}, std::pair{-5, 0}, std::pair{9999, 9999}}) {
        Match_SetSnowCount(0, set, true);
        EXPECT_EQ(P(0).snow, kept) << set;
        EXPECT_EQ(P(0).shownSnow, kept) << set;
    }
    // The castle count is not cut to 9999 as snow is.
    Match_SetCastleCount(0, 65535);
    EXPECT_EQ(Match_GetCastleCount(0), 65535) << "read back as an unsigned 16-bit value";
}

TEST_F(SeasonalCounters, AtMostFourCandiesOldestGoesFirst)
{
    g_GameMode = GameModeCandy;
    for (int32_t kind = 1; kind <= 5; ++kind)
        Match_GiveCandy(0, kind);
    // The list holds five entries here: the released candy stays in it while it flies away, but is
    // no longer counted.
    EXPECT_EQ(Match_CountCandies(0), 4);
    EXPECT_TRUE(View_IsCandyIconLeaving(*P(0).candies[0])) << "candy 1 was released for candy 5";
    g_FrameDeltaMs = 25.0f;
    // 200 updates of 25 ms make 5 s.
    for (int i = 0; i < 200; ++i) // past the 3 s of the fly-away
        Match_UpdateCandies(0);
    g_FrameDeltaMs = 0.0f;
    // Dropping takes the finished candy out of the list and the rest move up, so kind 2 is now
    // first and the slots match the positions again.
    Match_DropLeavingCandies(0);
    ASSERT_EQ(P(0).candies.size(), 4u);
    EXPECT_EQ(P(0).candies[0]->kind, 2);
    EXPECT_EQ(P(0).candies[2]->slot, 2);

    Match_PassCandy(0, 1, 9); // an index out of range passes the first
    EXPECT_EQ(Match_CountCandies(0), 3);
    EXPECT_EQ(Match_CountCandies(1), 1);
    EXPECT_EQ(P(1).candies[0]->kind, 2);
    // The three candies left after the pass are worth one star each.
    Match_ConvertCandiesToStars(0);
    EXPECT_EQ(P(0).stars, 3);

    g_GameMode = GameModeStandard;
    EXPECT_EQ(Match_CountCandies(0), -1);
    EXPECT_TRUE(Match_GetCandyList(0)->empty()) << "emptied outside the candy mode";
}

} // namespace
