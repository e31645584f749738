// Co-op boss records appended behind the players, and the special turn actions.
#include <gtest/gtest.h>

#include "match/state/game_messages.h"
#include "match/state/coop_boss_records.h"
#include "match/turn_actions.h"
#include "profile/coop_profile_stub.h"
#include "tests/match/match_test_support.h"

namespace {

class CoopRecords : public matchtest::MatchTest {
protected:
    void TearDown() override
    {
        // The stub's unlocks are global and outlive the match fixture, so they are emptied here or
        // they would give actions to players of later tests.
        for (int p = 0; p < 8; ++p)
            Profile_SetStubCoopUnlocks(p, {});
        matchtest::MatchTest::TearDown();
    }
};

TEST_F(CoopRecords, ABossIsAnAppendedComputerRecord)
{
    // The lists start with one entry for each of the four players, which makes their growth to
    // five visible when the boss joins.
    for (CInGamePlayer& p : g_Players)
        p.koAgainst.assign(4, 0), p.koAgainstTrait.assign(4, 0);
    SCoopBossSpec spec;
    spec.unitId = 10001;
    spec.hp = -5;
    spec.stars = 12;
    spec.panel = 6;
    spec.teamId = 2;
    spec.statusEffects = {SStatusEffect{151, 99, 4, -1, 1}};
    Match_AddCoopBossPlayer(spec);
    ASSERT_EQ(g_Players.size(), 5u);
    const CInGamePlayer& boss = g_Players[4];
    EXPECT_EQ(boss.hp, 0) << "negative HP becomes 0";
    EXPECT_EQ(boss.stars, 12);
    EXPECT_EQ(boss.shownStars, 12);
    EXPECT_EQ(boss.controllerKind, 3);
    EXPECT_EQ(boss.turnSlot, 4);
    EXPECT_EQ(boss.playerIndex, 4);
    EXPECT_EQ(boss.panel, 6);
    EXPECT_EQ(boss.normaType, 11);
    EXPECT_EQ(boss.statusEffects.size(), 1u);
    EXPECT_EQ(boss.koAgainst.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g_Players[size_t(i)].koAgainst.size(), 5u);
}

TEST_F(CoopRecords, TurnActionLimits)
{
    g_GameMode = GameModeCoopBoss;
    Profile_SetStubCoopUnlocks(0, {8, 6, 33});
    std::vector<int32_t> list;
    EXPECT_EQ(Match_ListTurnActions(0, list), 3);
    EXPECT_EQ(list, (std::vector<int32_t>{36, 39, 43}));

    // The comparison is strict: 2 HP against a cost of 2 is refused, while 3 HP passes and leaves
    // 1, so the action cannot knock out its user.
    P(0).hp = 2;
    EXPECT_FALSE(Match_UseTurnAction(36, 0)) << "the HP must exceed the cost of 2";
    P(0).hp = 3;
    EXPECT_TRUE(Match_UseTurnAction(36, 0));
    EXPECT_EQ(P(0).hp, 1);
    EXPECT_EQ(g_MatchPhase, 500);
    EXPECT_EQ(g_LastSentGameMessage.channel, 47);
    EXPECT_EQ(g_LastSentGameMessage.packet[0], 49);
    EXPECT_FALSE(Match_UseTurnAction(36, 0)) << "once per turn";

    // Clearing the mark of the used action leaves the hand size as the condition under test.
    P(0).turnActionUsed = 0;
    P(0).hand = {SHandCard{150, 0, 1}};
    EXPECT_FALSE(Match_UseTurnAction(43, 0)) << "at least two hand cards";

    Profile_InitCoopCooldowns(P(0));
    EXPECT_EQ(P(0).abilityCooldowns[0], 0);
    EXPECT_EQ(P(0).abilityCooldowns[1], 99) << "without its unlock";
    EXPECT_TRUE(Match_UseTurnAction(39, 0));
    // The pass counts down first and then tries. Nine countdowns still leave the action blocked
    // and the tenth frees it, so one use costs a wait of ten.
    for (int turn = 1; turn <= 9; ++turn) {
        Profile_CountDownRoleCooldowns(P(0));
        EXPECT_FALSE(Match_UseTurnAction(39, 0)) << "turn " << turn;
    }
    Profile_CountDownRoleCooldowns(P(0));
    EXPECT_TRUE(Match_UseTurnAction(39, 0)) << "from the tenth turn on";
    EXPECT_FALSE(Match_UseTurnAction(35, 0)) << "not an action";
    EXPECT_FALSE(Match_UseTurnAction(40, 9)) << "not a player";
}

} // namespace
