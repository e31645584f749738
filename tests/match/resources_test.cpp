// Hit points, stars and wins, and the caps and shown counters.
#include <gtest/gtest.h>

#include <vector>

#include "database/unit_def.h"
#include "match/presentation/match_pickup_view.h"
#include "match/presentation/presentation_calls.h"
#include "match/state/player_resources.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// The tests change a player through the resource functions and then look at two results: the
// fields of the record, and the presentation calls that were recorded in place of real popups and
// flying stars.
class Resources : public matchtest::MatchTest {};

TEST_F(Resources, Healing)
{
    // The function returns the hp really gained, not the amount asked for. At 9 of 10, healing 3
    // gives 1, or 3 and a total of 12 when going over the maximum is allowed. A player at 0 hp is
    // not revived, unit 20019 gains nothing, and hp already at 12 of 10 is not cut back.
    const struct {
        int32_t unit;
        int hp, max, amount;
        bool overMax;
        int gain, after;
    } cases[] = {
        {100, 9, 10, 3, false, 1, 10},   {100, 9, 10, 3, true, 3, 12}, {100, 5, 10, 3, false, 3, 8},
        {100, 10, 10, 3, false, 0, 10},  {100, 0, 10, 3, false, 0, 0}, {20019, 5, 10, 3, false, 0, 5},
        {100, 12, 10, 3, false, 0, 12},
    };
    for (const auto& c : cases) {
        P(1).unitId = c.unit;
        P(1).hp = c.hp;
        P(1).maxHp = c.max;
        EXPECT_EQ(Match_HealPlayer(1, c.amount, c.overMax, false, true), c.gain) << c.unit << " at " << c.hp;
        EXPECT_EQ(P(1).hp, c.after) << c.unit << " at " << c.hp;
    }
    // There is no seat 7, and the call must return 0 without touching a record.
    EXPECT_EQ(Match_HealPlayer(7, 3, false, false, true), 0);
    P(1).unitId = 20019;
    P(1).hp = 5;
    Match_HealPlayer(1, 3, false, true, true);
    const std::vector<SPresentationCall> popups = Match_ListPresentationCalls(EPresentationCall::Popup);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().ints[0], 7) << "unit 20019 shows the failure popup";
}

TEST_F(Resources, MaximumHpAndHandLimit)
{
    // The maximum is worked out anew from the unit's record plus the effects, so the second
    // recalculation does not start from the result of the first.
    const int32_t base = Db_FindUnit(100)->maxHp;
    P(0).statusEffects = {Effect(3503, 99, 2), Effect(2539, 99, 1)};
    Match_RecalcMaxHp(0);
    EXPECT_EQ(P(0).maxHp, base + 1);
    P(0).statusEffects = {Effect(3007, 99, 100)};
    Match_RecalcMaxHp(0);
    EXPECT_EQ(P(0).maxHp, 2) << "never below 2";

    const int32_t limit = Db_FindUnit(100)->handLimit;
    P(0).statusEffects.clear();
    // The hand limit is kept within 0..5 whatever the effects add or take away.
    EXPECT_EQ(Match_GetHandLimit(P(0)), std::min(limit, 5));
    P(0).statusEffects = {Effect(3506, 99, 10)};
    EXPECT_EQ(Match_GetHandLimit(P(0)), 5);
    P(0).statusEffects = {Effect(3506, 99, -10)};
    EXPECT_EQ(Match_GetHandLimit(P(0)), 0);
    P(0).unitId = 55555;
    EXPECT_EQ(Match_GetHandLimit(P(0)), 0) << "a unit without a record";
}

TEST_F(Resources, StarsCapsAndShownCounts)
{
    P(0).stars = P(0).shownStars = 9990;
    Match_AddStars(0, 20, 0, -1, false, false);
    EXPECT_EQ(P(0).stars, 9999);
    EXPECT_EQ(P(0).shownStars, 9999);
    EXPECT_TRUE(Unlocked(18)) << "a local human with 700 stars or more";

    // Clearing the recorded calls makes the pickups counted below belong to the next gain alone.
    Match_ClearPresentationCalls();
    Match_AddStars(1, 100, 1, -1, false, false);
    EXPECT_EQ(P(1).stars, 100);
    // The real count rises to 100 at once, but at most 60 stars fly. The other 40 are added to the
    // shown count straight away, so shown plus flying equals the real count.
    EXPECT_EQ(P(1).shownStars, 40);
    const std::vector<SPresentationCall> stars = Match_ListPresentationCalls(EPresentationCall::Pickup);
    ASSERT_EQ(stars.size(), 60u) << "the other 60 fly to the corner (their arrival: tests/matchview/match_gains_test.cpp)";
    for (const SPresentationCall& star : stars)
        EXPECT_EQ(star.ints, (std::vector<int32_t>{kPickupToCorner, 1, 0})) << "a star for player 1's corner";

    Match_AddStars(2, 5, 1, -1, false, false);
    EXPECT_EQ(P(2).shownStars, 0) << "five particles still on their way";
    // Neither a gain of 0 nor a seat that does not exist changes anything, so player 2 stays at 5.
    Match_AddStars(2, 0, 1, -1, false, false);
    Match_AddStars(9, 5, 1, -1, false, false);
    EXPECT_EQ(P(2).stars, 5);

    P(3).stars = 12;
    // The result is what was really taken: 12 of the 20 asked for, and the count stops at 0.
    EXPECT_EQ(Match_RemoveStars(3, 20, false), 12);
    EXPECT_EQ(P(3).stars, 0);
    EXPECT_EQ(Match_RemoveStars(3, 0, false), 0);
}

TEST_F(Resources, StarBonusByUnit)
{
    P(0).unitId = 20034;
    // The bonus is 3 + 5 = 8, not 3 + 2 + 5, so two effects of this kind do not add up.
    P(0).statusEffects = {Effect(3008, 99, 2), Effect(3008, 99, 5)};
    EXPECT_EQ(Match_StarBonusForUnit(0, 3), 8);
    P(1).unitId = 20031;
    // One of the two cards belongs to player 1, which gives 3 + 1 = 4. Player 2 owns the other but
    // was not given unit 20031, and so keeps 3.
    g_Board.panels[3].card.cardId = 760;
    g_Board.panels[3].card.owner = 1;
    g_Board.panels[4].card.cardId = 760;
    g_Board.panels[4].card.owner = 2;
    EXPECT_EQ(Match_StarBonusForUnit(1, 3), 4);
    EXPECT_EQ(Match_StarBonusForUnit(2, 3), 3);
}

TEST_F(Resources, CoopSharing)
{
    g_GameMode = GameModeCoopBoss;
    for (int i = 0; i < 4; ++i)
        P(i).teamId = i < 3 ? 1 : 2;
    P(0).stars = 4;
    P(1).stars = 20;
    P(2).stars = 7;
    Match_AddStars(0, 10, 2, -1, true, false);
    EXPECT_EQ(P(0).stars, 14);
    EXPECT_EQ(P(1).stars, 30);
    EXPECT_EQ(P(2).stars, 17);
    EXPECT_EQ(P(3).stars, 0);
    P(0).stars = 4;
    // Player 0 has 4 and loses 4, while the teammates lose the full 10: 30 becomes 20 and 17
    // becomes 7. A loss is limited by the loser's own stars, not by the caller's.
    EXPECT_EQ(Match_RemoveStars(0, 10, true), 4) << "the result is the player's own loss";
    EXPECT_EQ(P(1).stars, 20);
    EXPECT_EQ(P(2).stars, 7);

    Match_AddPlayerWins(P(1), 2, true);
    EXPECT_EQ(P(0).wins, 2);
    EXPECT_EQ(P(2).wins, 2);
    EXPECT_EQ(P(3).wins, 0);
}

TEST_F(Resources, WinsAchievement)
{
    // The field is written directly, so the win added next is the one that makes the count 21 and
    // runs the unlock check.
    P(0).wins = 20;
    Match_AddPlayerWins(P(0), 1, false);
    EXPECT_TRUE(Unlocked(34));
}

} // namespace
