// The co-op boss controller and the four kinds on the co-op board: the boss's record by type and
// level, the battle's outcome, the boss's target, the block rule, the victory's achievements and
// dice, and the kinds' own hooks (roost, protection, hype rampage, minion call).
#include <algorithm>
#include <set>

#include "database/card_def.h"
#include "database/unit_def.h"
#include "match/state/board_setup_utils.h"
#include "match/state/field_npc.h"
#include "rules/damage_rules.h"
#include "rules/status_effects.h"
#include "shell/owned_dice_marks.h"
#include "tests/seasonal/coop_fixture.h"
#include "seasonal/coop_boss_kinds.h"
#include "tests/support/test_steam.h"

namespace {

using cooptest::CoopBoard;
using cooptest::kBoss;

// The player n goes in three times, twice into the effect itself and once as its receiver, so the
// tests need no second player to give a status.
void GiveStatus(int n, int32_t card, int32_t stacks)
{
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(card, 99, n, n, stacks), n, false, 999);
}

TEST_F(CoopBoard, EachTypeMakesItsBossRecordBehindThePlayers)
{
    struct SCase {
        int32_t type, level, unit, stars, lives;
    };
    // The boss's unit follows the type as 10026 + type, so type 3 gives 10029. That last type
    // starts with no stars and has ten stacks of status 2599 instead.
    for (const SCase& c : {SCase{0, 1, 10026, 100, 0}, SCase{1, 3, 10027, 200, 0}, SCase{2, 0, 10028, 100, 0},
                           SCase{3, 2, 10029, 0, 10}}) {
        SCOPED_TRACE(c.type);
        // Cutting the list back to four drops the boss record of the previous case, so the new
        // boss lands behind the players at the same index again.
        g_Players.resize(4);
        MakeBoss(c.type, c.level);
        ASSERT_EQ(g_Players.size(), 5u);
        const CInGamePlayer& b = P(kBoss);
        EXPECT_EQ(b.unitId, c.unit);
        EXPECT_EQ(b.stars, c.stars);
        EXPECT_EQ(b.teamId, 1);
        EXPECT_EQ(b.coopBossIndex, 0);
        EXPECT_GT(b.hp, 0);
        // The stack sum can be negative, which counts as zero here, so the types without lives can
        // expect a plain 0.
        EXPECT_EQ(Rule_SumStatusStacks(kBoss, 2599) < 0 ? 0 : Rule_SumStatusStacks(kBoss, 2599), c.lives);
        EXPECT_EQ(Season_ListCoopBossPlayers(), (std::vector<int32_t>{kBoss}));
        ASSERT_NE(Season_GetCoopBossUnit(0), nullptr);
        EXPECT_EQ(Season_GetCoopBossUnit(0)->GetLevel(), c.level);
        EXPECT_EQ(Season_GetCoopBossUnit(1), nullptr);
    }
    // Out of range: nothing changes.
    Season_SetCoopBossSelection(4, 0);
    Season_SetCoopBossSelection(1, -1);
    // The loop's last case selected type 3 at level 2. Type 4 and level -1 are both refused as a
    // whole, so neither half of that selection may have moved.
    EXPECT_EQ(g_CoopBossController.bossType, 3);
    EXPECT_EQ(g_CoopBossController.bossLevel, 2);
}

TEST_F(CoopBoard, TheOutcomeFollowsTheBossesTheBombsStarsAndThePlayers)
{
    // The outcome is -1 while undecided, 1 when the bosses win and 0 when the players win. For
    // this type the boss's stars alone can end the battle, at either end of their range.
    MakeBoss(2, 1);
    EXPECT_EQ(Season_GetCoopBattleOutcome(), -1);
    P(kBoss).stars = 1000;
    EXPECT_EQ(Season_GetCoopBattleOutcome(), 1) << "the bomb's hoard";
    P(kBoss).stars = 0;
    EXPECT_EQ(Season_GetCoopBattleOutcome(), 0) << "the bomb is broke";
    // Fifty stars lies between the two star endings, so the next result can come only from the
    // players' hp.
    P(kBoss).stars = 50;
    for (int i = 0; i < 4; ++i)
        P(i).hp = 0;
    EXPECT_EQ(Season_GetCoopBattleOutcome(), 1) << "every player down";
    // One player back at 1 hp lifts the defeat, which leaves the mark on boss 0 as the reason for
    // the 0 below.
    P(2).hp = 1;
    Season_MarkCoopBossDefeated(0);
    EXPECT_EQ(Season_GetCoopBattleOutcome(), 0);
    Season_ClearCoopBossList();
    EXPECT_EQ(Season_GetCoopBattleOutcome(), 0) << "no boss";
}

TEST_F(CoopBoard, TheTargetComesFromTheTurnSeedAmongTheFourPlayers)
{
    MakeBoss(0, 1);
    // With a minion on the board as well as the boss, the draw must still stay within indices 0 to
    // 3.
    AddMinion(cooptest::Panel(0, 3));
    std::set<int32_t> seen;
    // The seeds are fixed, so the run is repeatable. Two hundred of them are tried so that each of
    // the four players turns up at least once.
    for (int32_t seed = 0; seed < 200; ++seed) {
        g_MatchSeed = uint16_t(seed);
        const int32_t t = Season_PickCoopBossTarget(kBoss, 0);
        ASSERT_GE(t, 0);
        ASSERT_LE(t, 3);
        seen.insert(t);
        // The chapter plays no part: every machine draws alike whenever it asks.
        g_ChapterCounter = seed;
        EXPECT_EQ(Season_PickCoopBossTarget(kBoss, 0), t);
    }
    EXPECT_EQ(seen.size(), 4u);
    // Players without hp leave the draw. With only player 3 standing, the seed left over from the
    // loop has nothing else to pick.
    P(0).hp = P(1).hp = P(2).hp = 0;
    EXPECT_EQ(Season_PickCoopBossTarget(kBoss, 0), 3);
    P(3).hp = 0;
    // With nobody left the result is -1, which must not be used as an index into the players.
    EXPECT_EQ(Season_PickCoopBossTarget(kBoss, 1), -1);
}

TEST_F(CoopBoard, ABlockingStatusIsUsedUpOnlyWhenAsked)
{
    MakeBoss(0, 1);
    GiveStatus(kBoss, 2618, 1);
    // The third argument decides whether a refusal spends the status: false only asks, true takes
    // it. The boss has one stack, so the order of the calls below matters.
    EXPECT_FALSE(Season_CanCoopBossActionProceed(0, 17, false));
    EXPECT_TRUE(Rule_HasStatusEffect(kBoss, 2618)) << "the first check keeps it";
    EXPECT_TRUE(Season_CanCoopBossActionProceed(0, 92, true)) << "the minion call is never blocked";
    EXPECT_TRUE(Season_CanCoopBossActionProceed(0, 2, true)) << "no shown card";
    // This refusal also shows that codes 92 and 2 passed without spending the stack, although both
    // were asked with true.
    EXPECT_FALSE(Season_CanCoopBossActionProceed(0, 17, true));
    EXPECT_FALSE(Rule_HasStatusEffect(kBoss, 2618)) << "used up";
    EXPECT_TRUE(Season_CanCoopBossActionProceed(0, 17, true));
    EXPECT_FALSE(Season_CanCoopBossActionProceed(1, 17, false)) << "no such boss";
    P(kBoss).hp = 0;
    // Even code 92, which a blocking status never stops, is refused once the boss has no hp.
    EXPECT_FALSE(Season_CanCoopBossActionProceed(0, 92, false));
}

TEST_F(CoopBoard, AVictoryUnlocksTheTypesAchievementsAndAtLevelThreeItsDice)
{
    struct SCase {
        int32_t type, level;
        std::set<int32_t> achievements;
        int32_t dice;
    };
    // A dice of -1 means none was granted, as at level 1. Type 3 lists only 175 and 176 because
    // its further achievement depends on the rampage count, checked after the loop.
    for (const SCase& c : {SCase{0, 1, {153}, -1}, SCase{0, 3, {153, 154, 163}, 42}, SCase{1, 3, {155, 156, 164}, 43},
                           SCase{2, 3, {157, 158, 165}, 44}, SCase{3, 3, {175, 176}, 48}}) {
        SCOPED_TRACE(testing::Message() << c.type << ":" << c.level);
        g_Players.resize(4);
        testsupport::ClearTestAchievements();
        // A dice that is already owned is not reported again, so ownership left from earlier would
        // turn the expected number into -1.
        g_OwnedDice.clear();
        MakeBoss(c.type, c.level);
        g_CoopBossController.rewardDice = -1;
        g_LocalPlayer = 0;
        g_LocalSideWon = 1;
        EXPECT_EQ(Season_GrantCoopVictoryRewards(), c.dice) << "the new dice goes to the results' notice";
        EXPECT_EQ(testsupport::TestAchievements(), c.achievements);
        EXPECT_EQ(g_CoopBossController.rewardDice, c.dice);
        if (c.dice != -1) {
            EXPECT_TRUE(Shop_IsDiceOwned(c.dice));
        }
    }
    // The beast's extra one needs five rampages.
    testsupport::ClearTestAchievements();
    // The loop left type 3 at level 3 selected and dice 48 owned. The second grant therefore
    // returns -1, yet still unlocks 177 for the five rampages.
    g_CoopBossController.rampageCount = 5;
    EXPECT_EQ(Season_GrantCoopVictoryRewards(), -1) << "the dice is owned already: no second notice";
    EXPECT_TRUE(testsupport::TestAchievements().count(177));
    // The flag is global, so it is put back for the tests that follow.
    g_LocalSideWon = 0;
}

TEST_F(CoopBoard, TheBallsSpotlessVictoryIsLostOnlyWhenTheBossHurtsAPlayerOutsideBattle)
{
    struct SCase {
        const char* what;
        int attacker, target;
        bool lost;
    };
    // Achievement 164 is the one watched, part of the type 1, level 3 set. Only damage from the
    // boss to a player may cost it.
    for (const SCase& c : {SCase{"a player hits the boss", 0, kBoss, false}, SCase{"the boss hurts itself", kBoss, kBoss, false},
                           SCase{"the boss hits a player", kBoss, 1, true}}) {
        SCOPED_TRACE(c.what);
        g_Players.resize(4);
        testsupport::ClearTestAchievements();
        g_OwnedDice.clear();
        MakeBoss(1, 3);
        Season_ResetCoopBossRoundState();
        // The hit must really take hp, or a case would say nothing about who hurt whom.
        ASSERT_GT(Rule_DamagePlayer(c.attacker, c.target, 1, true, false, false, false, true), 0);
        g_LocalPlayer = 0;
        g_LocalSideWon = 1;
        Season_GrantCoopVictoryRewards();
        EXPECT_EQ(testsupport::TestAchievements().count(164), c.lost ? 0u : 1u);
    }
    g_LocalSideWon = 0;
}

TEST_F(CoopBoard, TheChickenRoostsAtOnceAndEveryFiveRounds)
{
    for (int32_t level : {1, 3}) {
        SCOPED_TRACE(level);
        g_Players.resize(4);
        Season_SetCoopBossSelection(0, level);
        Season_CreateCoopBoss(false);
        const int32_t roost = level == 3 ? 32 : 31;
        ASSERT_FALSE(BossEvents().empty());
        EXPECT_EQ(BossEvents().back(), std::make_pair(kCoopEventExecute, roost)) << "at once";
        // The roost made at creation is dropped here, so the list below holds only those from the
        // rounds.
        g_PlayerEventQueue.clear();
        std::vector<int32_t> due;
        for (int32_t chapter = 1; chapter <= 11; ++chapter) {
            Season_ClearCoopBossRoundFlag();
            Season_StartCoopBossRound(chapter);
            // Events from the round's start are thrown away, so only what the due actions execute
            // is counted.
            g_PlayerEventQueue.clear();
            Season_RunCoopBossDueActions(0);
            for (const auto& [mode, code] : BossEvents())
                if (mode == kCoopEventExecute && code == roost)
                    due.push_back(chapter);
            g_PlayerEventQueue.clear();
        }
        EXPECT_EQ(due, (std::vector<int32_t>{5, 10})) << "queued for five rounds on, then every five";
    }
}

TEST_F(CoopBoard, TheBallRenewsItsProtectionOnlyWhenItIsGone)
{
    MakeBoss(1, 1);
    // This counts over the whole event queue, so the queue has to be emptied between rounds or the
    // first round's event would count again.
    const auto protections = [this] {
        const auto events = BossEvents();
        return std::count(events.begin(), events.end(), std::make_pair(kCoopEventExecute, 38));
    };
    Season_StartCoopBossRound(1);
    EXPECT_EQ(protections(), 1);
    g_PlayerEventQueue.clear();
    GiveStatus(kBoss, 2528, 3);
    Season_StartCoopBossRound(2);
    EXPECT_EQ(protections(), 0);
}

TEST_F(CoopBoard, TheBeastRampagesAtTenHypeAndCallsMinionsBelowItsLevel)
{
    struct SCase {
        int32_t level, hype, minions;
        bool rampage, call;
    };
    // Hype 9 is too little and 10 is enough. A call comes while the minions number no more than
    // the level: at level 0 none allows it and one stops it, at level 3 three allow it and four
    // stop it.
    for (const SCase& c : {SCase{0, 9, 0, false, true}, SCase{0, 10, 1, true, false}, SCase{3, 12, 3, true, true},
                           SCase{3, 0, 4, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.hype << " " << c.minions);
        g_Players.resize(4);
        MakeBoss(3, c.level);
        for (int m = 0; m < c.minions; ++m)
            AddMinion(cooptest::Panel(5, m));
        if (c.hype)
            GiveStatus(kBoss, 2600, c.hype);
        Season_RunCoopBossDueActions(0);
        const auto events = BossEvents();
        const int32_t rampage = c.level == 3 ? 91 : 90;
        EXPECT_EQ(std::count(events.begin(), events.end(), std::make_pair(kCoopEventExecute, rampage)) == 1, c.rampage);
        EXPECT_EQ(std::count(events.begin(), events.end(), std::make_pair(kCoopEventExecute, 92)) == 1, c.call);
    }
}

} // namespace

namespace {

TEST_F(CoopBoard, EveryActionTheBossesPlanOrCallHasItsCard)
{
    std::vector<int32_t> codes;
    for (int32_t type = 0; type < 4; ++type) {
        auto boss = Season_MakeCoopBossOfType(type, 3);
        // The boss is never started here, so its table is filled by hand before it is read.
        boss->BuildActionTable();
        for (const auto& [tier, list] : boss->actionTable)
            codes.insert(codes.end(), list.begin(), list.end());
    }
    // These codes are added by hand because bosses also queue actions outside their tables, such
    // as the roosts 31 and 32, the protection 38 and the rampages 90 and 91.
    codes.insert(codes.end(), {31, 32, 38, 51, 70, 89, 90, 91, 93});
    for (int32_t code : codes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Season_IsKnownCoopBossAction(code));
        const int32_t card = Season_GetCoopBossActionSlot(code).shownCard;
        EXPECT_NE(card, 0);
        EXPECT_NE(Db_FindCard(card), nullptr) << "card " << card;
    }
    EXPECT_FALSE(Season_IsKnownCoopBossAction(95));
    EXPECT_EQ(Season_GetCoopBossActionSlot(22).eventKind, 21);
    // The card an action uses and the card it shows can differ: code 39 has 135 for the one and
    // 2529 for the other.
    EXPECT_EQ(Season_GetCoopBossActionSlot(39).cardId, 135);
    EXPECT_EQ(Season_GetCoopBossActionSlot(39).shownCard, 2529);
}

} // namespace

namespace {

// The neutral units a co-op board builds: the boss type's companions take part, its own kind among
// the standard neutrals wakes, and an idle placeholder follows.
TEST_F(CoopBoard, TheBoardsNeutralUnitsFollowTheBossType)
{
    // The active list holds indices into g_FieldNpcs, not unit ids, so each one is looked up.
    const auto activeUnits = [] {
        std::vector<int32_t> units;
        for (int32_t i : g_ActiveFieldNpcs)
            units.push_back(g_FieldNpcs[size_t(i)].unitId);
        return units;
    };
    // The pointer leads into g_FieldNpcs, so it is fetched again after each build. An absent unit
    // gives null.
    const auto npcOf = [](int32_t unit) {
        const int i = Match_FindFieldNpc(unit);
        return i < 0 ? nullptr : &g_FieldNpcs[size_t(i)];
    };
    struct SCase {
        int32_t type;
        std::vector<int32_t> awake;
    };
    // Types 0 and 1 wake one standard neutral beside three companions, type 2 has three companions
    // only, and type 3 wakes the three standard neutrals.
    for (const SCase& c : {SCase{0, {10000, 10006, 10007, 10008}}, SCase{1, {10001, 10009, 10010, 10011}},
                           SCase{2, {10012, 10013, 10014}}, SCase{3, {10000, 10001, 10002}}}) {
        SCOPED_TRACE(c.type);
        Season_SetCoopBossSelection(c.type, 1);
        Game_BuildFieldNpcs(g_FieldNpcs, 1, 0, 3);
        std::vector<int32_t> active = activeUnits();
        for (int32_t unit : c.awake) {
            EXPECT_EQ(std::count(active.begin(), active.end(), unit), 1) << unit;
            const SFieldNpc* npc = npcOf(unit);
            ASSERT_NE(npc, nullptr);
            EXPECT_EQ(npc->hp, Db_FindUnit(unit)->maxHp);
            EXPECT_EQ((std::vector<int32_t>{npc->stars, npc->chips, npc->snow, npc->linkedPlayer}),
                      (std::vector<int32_t>{3, 100, 3, -1}));
        }
        EXPECT_EQ(std::count_if(g_FieldNpcs.begin(), g_FieldNpcs.end(),
                                [](const SFieldNpc& n) { return n.unitId == 10000; }),
                  1) << "the chicken is woken, not added twice";
        const SFieldNpc* idle = npcOf(10016);
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->hp, 0);
        EXPECT_EQ(idle->active, 0);
    }
    // The loop ended on type 3, which wakes 10000, so the board is rebuilt for type 1 to see that
    // unit present but inactive.
    Season_SetCoopBossSelection(1, 1);
    Game_BuildFieldNpcs(g_FieldNpcs, 1, 0, 3);
    EXPECT_EQ(npcOf(10010)->look, (SUnitLook{11, -1, 10, 0, 0}));
    EXPECT_EQ(npcOf(10000)->active, 0) << "another kind's neutral stays out";
    // Outside the co-op mode none of them.
    Game_BuildFieldNpcs(g_FieldNpcs, 1, 0, 0);
    // Type 1 is still selected, so its companion 10009 is gone because of the last build argument
    // alone, 0 instead of 3.
    EXPECT_EQ(npcOf(10009), nullptr);
    Game_ClearFieldNpcs(g_FieldNpcs);
}

} // namespace
