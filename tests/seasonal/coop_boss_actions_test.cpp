// The co-op boss actions on the co-op board, one row per code that has a rule worth pinning:
// areas and their counts, the conditions that make an action fail, the seeded draws, the rampage's
// growth and the home sweeper.
#include <cstring>

#include "match/state/status_effect_list.h"
#include "rules/status_effects.h"
#include "seasonal/coop_boss_actions.h"
#include "tests/seasonal/coop_fixture.h"

namespace {

using cooptest::CoopBoard;
using cooptest::kBoss;
using cooptest::Panel;

// Runs single co-op boss actions by code and compares health, stars, panels, status effects and
// queued events with values worked out by hand. A test makes a boss of a chosen level, places the
// players, then executes a code directly and reads the global state. Only the home sweeper test
// also starts rounds, to see what the boss queues. State carries over between runs within a test,
// so tests either build on it or clear it on purpose.
const uint8_t kNoCardUse[kPackedCardEffectRollBytes] = {};

// The base set-up must come first, because it provides the players whose health is then set to 10
// of 10. Expected values read as 10 minus the damage.
class CoopActions : public CoopBoard {
protected:
    void SetUp() override
    {
        CoopBoard::SetUp();
        for (int i = 0; i < 4; ++i)
            P(i).hp = P(i).maxHp = 10;
    }
    void Run(int32_t code, int32_t target = -1) { Season_ExecuteCoopBossAction(0, code, target, kNoCardUse); }
    // Looks through the whole queue, so an event from an earlier run also counts. Clear the queue
    // between runs when the question is whether the last run added one.
    bool Queued(int32_t kind) const
    {
        for (const SPlayerEvent& e : g_PlayerEventQueue)
            if (e.kind == kind)
                return true;
        return false;
    }
};

TEST_F(CoopActions, HenPeckedHitsEachNeighbourByLevelTimesTheirCount)
{
    MakeBoss(0, 1);
    Run(26);
    // Each neighbour loses the full 6, not a share of it: 10 - 6 = 4.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(P(i).hp, 4) << i << ": three foes next to the boss at level 1 take 6";
    EXPECT_EQ(P(3).hp, 10) << "two panels away";
    // The tally counts runs of the code, not players hit.
    EXPECT_EQ(Season_GetCoopActionTally().at(26), 1);
}

TEST_F(CoopActions, HeadlessChickenNeedsTheBossBelowHalfItsHp)
{
    MakeBoss(0, 1);
    P(kBoss).maxHp = 10;
    // 5 of 10 is exactly half and still fails, so the limit is strict; 4 is the first value that
    // works.
    for (const auto& [hp, works] : std::vector<std::pair<int32_t, bool>>{{5, false}, {10, false}, {4, true}}) {
        SCOPED_TRACE(hp);
        P(kBoss).hp = hp;
        // Keeps the rows independent of their order, since a status gained in one would make the
        // next look successful.
        P(kBoss).statusEffects.clear();
        Run(24);
        EXPECT_EQ(Rule_HasStatusEffect(kBoss, 2510), works);
    }
}

TEST_F(CoopActions, SelfDestructionLeavesTheBossOneHpAndHitsByRing)
{
    MakeBoss(1, 1);
    P(kBoss).hp = 2;
    Place(3, Panel(0, 3)); // three rows away
    Run(46);
    EXPECT_EQ(P(kBoss).hp, 1);
    EXPECT_EQ(P(0).hp, 7) << "next to it: 3";
    EXPECT_EQ(P(3).hp, 9) << "three away: 1";
}

TEST_F(CoopActions, TaxFailsWithEveryoneNearButStillQueuesItsEvent)
{
    MakeBoss(2, 1);
    P(kBoss).stars = 100;
    for (int i = 0; i < 4; ++i)
        P(i).stars = 20;
    Run(55);
    EXPECT_TRUE(Queued(16));
    EXPECT_EQ(P(kBoss).stars, 100) << "nobody is far away";
    // Without this the event of the failed run would satisfy the second check.
    g_PlayerEventQueue.clear();
    // One far player, then two: the boss takes 5 from each (the players' stars are shared).
    Place(3, Panel(6, 6));
    Run(55);
    EXPECT_EQ(P(3).stars, 15);
    EXPECT_EQ(P(kBoss).stars, 105);
    EXPECT_TRUE(Queued(16));
    Place(2, Panel(0, 0));
    // Player 3 is still far away and player 2 has joined it, so the boss gains 2 x 5 = 10, from
    // 105 to 115.
    Run(55);
    EXPECT_EQ(P(kBoss).stars, 115);
}

TEST_F(CoopActions, GalaxyNeverKnocksAPlayerOut)
{
    MakeBoss(2, 3);
    P(kBoss).stars = 500; // v = 5
    Place(3, Panel(6, 6));
    // A full hit of 5 would take this player below zero, so the loss is cut to 2 to leave 1 HP.
    P(3).hp = 3;
    Run(65);
    EXPECT_EQ(P(3).hp, 1) << "3 HP facing 5 takes 2";
    EXPECT_EQ(P(0).hp, 10);
}

TEST_F(CoopActions, UbiquitousDrawsBetweenEqualFarPlayersWithTheTurnSeed)
{
    MakeBoss(2, 1);
    Place(2, Panel(0, 0));
    Place(3, Panel(6, 6));
    // The state the action changes: panels and stars.
    std::vector<std::pair<int32_t, int32_t>> start;
    for (const CInGamePlayer& p : g_Players)
        start.emplace_back(p.panel, p.stars);
    // Entries match players by index, the boss included, because the action moves the boss as well
    // as the stars.
    const auto restore = [this, &start] {
        for (size_t i = 0; i < start.size(); ++i) {
            Place(int(i), start[i].first);
            P(int(i)).stars = P(int(i)).shownStars = start[i].second;
        }
    };
    std::set<int32_t> landed;
    for (uint16_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        // Set once for both runs, so the repeat lands on the same panel only if the draw rests on
        // state that the action leaves alone.
        g_MatchSeed = seed;
        restore();
        Run(57);
        const int32_t first = P(kBoss).panel;
        restore(); // a second machine from the same state
        Run(57);
        EXPECT_EQ(P(kBoss).panel, first);
        EXPECT_TRUE(first == Panel(0, 0) || first == Panel(6, 6)) << first;
        landed.insert(first);
    }
    EXPECT_EQ(landed.size(), 2u) << "both far players can be drawn";
}

TEST_F(CoopActions, EachRampageStacksAndHitsHarder)
{
    MakeBoss(3, 3);
    Rule_ApplyStatusEffect(Rule_MakeStatusEffect(2600, 99, kBoss, kBoss, 10), kBoss, false, 999);
    Run(91);
    EXPECT_EQ(Rule_GetMaxStatusStacks(kBoss, 2598), 1);
    EXPECT_FALSE(Rule_HasStatusEffect(kBoss, 2600)) << "the hype is spent";
    EXPECT_EQ(P(0).hp, 9);
    // Status 2600 is gone by now, yet the action still works and stacks. The damage follows the
    // stack count: 1 in the first run, 2 in the second, so 10, 9, 7.
    Run(91);
    EXPECT_EQ(Rule_GetMaxStatusStacks(kBoss, 2598), 2);
    EXPECT_EQ(P(0).hp, 7);
    EXPECT_EQ(g_CoopBossController.rampageCount, 2);
    EXPECT_FALSE(Rule_HasStatusEffect(kBoss, 2596)) << "level 3 uses its own";
}

TEST_F(CoopActions, TheHomeSweeperRemovesTheHomesOnce)
{
    MakeBoss(0, 1);
    Season_ClearCoopBossRoundFlag();
    Season_StartCoopBossRound(39);
    const CCoopBoss* boss = Season_GetCoopBossUnit(0);
    // Reads the boss's live queue through the pointer, so the same check serves both rounds.
    const auto has93 = [boss] {
        for (const SCoopQueuedAction& q : boss->queue)
            if (q.code == 93)
                return true;
        return false;
    };
    EXPECT_TRUE(has93());
    Run(93);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(i).homePanel, -1);
    // Run executed the code directly, so the entry queued in round 39 has to be cleared
    // separately. A leftover 93 would make the last check fail.
    Season_FlushCoopBossQueue(0);
    Season_StartCoopBossRound(40);
    EXPECT_FALSE(has93()) << "no home left";
}

TEST_F(CoopActions, TheLaserWaitsForItsEventAndAnUnknownCodeShrugs)
{
    MakeBoss(1, 1);
    // Static so that the lambda below can write to it without a capture.
    static int shotsAsked = 0;
    Run(37);
    EXPECT_EQ(shotsAsked, 0);
    g_CoopLaserEventStarter = [](int, int32_t shots) {
        shotsAsked = shots;
        return true;
    };
    g_ChapterCounter = 12;
    Run(37);
    // Level 1 allows 1 x 2 + 2 = 4 and chapter 12 allows 12 / 5 + 1 = 3 in whole numbers, so the
    // chapter sets the limit here.
    EXPECT_EQ(shotsAsked, 3) << "min(level x 2 + 2, chapter / 5 + 1)";
    g_CoopLaserEventStarter = nullptr;
    Run(200);
    EXPECT_EQ(Season_GetCoopActionTally().count(200), 0u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(i).hp, 10);
}

TEST_F(CoopActions, TheMinionCallsStopAtTheLevel)
{
    MakeBoss(3, 1);
    Run(92);
    Run(92);
    Run(92);
    // The boss sits at index kBoss and the two minions follow it, which makes kBoss + 3 entries.
    // The third call adds nobody.
    EXPECT_EQ(g_Players.size(), size_t(kBoss) + 3) << "level 1: two minions";
    EXPECT_EQ(P(kBoss + 1).unitId, 10002);
    EXPECT_EQ(P(kBoss + 1).panel, cooptest::kMiddle);
    EXPECT_EQ(P(kBoss + 1).teamId, P(kBoss).teamId);
}

// The boss's traps and its steal: whose panels take the card and how many stars go.
TEST_F(CoopActions, TrapsLieWhereTheirCodeSaysAndTheStealCountsTheVictimsLevel)
{
    const int minionPanel = Panel(5, 1);
    // A card id of 0 means the panel holds no trap. onBoss is read at the middle panel even in
    // rows where the boss is off the board.
    struct Row {
        const char* what;
        int32_t code;
        bool bossOnBoard;
        int32_t onBoss, onMinion; // the card each panel holds after
    };
    const Row rows[] = {
        {"59 on the boss's and its teammate's panels", 59, true, 2557, 2557},
        {"59 with the boss off the board: nothing laid", 59, false, 0, 0},
        {"77 on the boss's panel alone", 77, true, 2580, 0},
        {"83 on the teammate's panel though the boss is off the board", 83, false, 0, 2580},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MakeBoss(2, 1);
        AddMinion(minionPanel);
        if (!r.bossOnBoard)
            Place(kBoss, -1);
        Run(r.code);
        EXPECT_EQ(g_Board.panels[size_t(cooptest::kMiddle)].card.cardId, r.onBoss);
        EXPECT_EQ(g_Board.panels[size_t(minionPanel)].card.cardId, r.onMinion);
        // A trap under the minion still belongs to the boss.
        if (r.onMinion != 0) {
            EXPECT_EQ(g_Board.panels[size_t(minionPanel)].card.owner, kBoss);
        }
        // Traps, boss list, controller and the extra players are all undone here. Otherwise the
        // 2557 laid by the first row would still lie there when the second expects nothing.
        for (CPanel& panel : g_Board.panels)
            panel.card = SPanelCard();
        Season_ClearCoopBossList();
        g_CoopBossController = CCoopBossController();
        g_Players.resize(size_t(kBoss));
    }
    // 57: the boss takes up to its victim's level x 5 + 5 stars, whatever its own level.
    MakeBoss(2, 1);
    // Player 3 is the only one far away, so the victim is certain and no seed has to be set.
    Place(3, Panel(6, 6));
    P(3).level = 2;
    P(kBoss).level = 0;
    for (int i = 0; i < 4; ++i)
        P(i).stars = P(i).shownStars = 40;
    const int32_t before = P(kBoss).stars;
    Run(57);
    EXPECT_EQ(P(kBoss).panel, Panel(6, 6));
    // 2 x 5 + 5 = 15, well within the victim's 40 stars. The boss's own level of 0 would have
    // given 5.
    EXPECT_EQ(P(kBoss).stars - before, 15);
}

} // namespace
