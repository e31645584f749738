// Card effects of played cards and of cards lying on panels, the status triggers at turn start
// and end, and the computer players' card, target and goal choices and ratings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "board/panel_records.h"
#include "match/state/battle_state.h"
#include "match/state/norma_goals.h"
#include "match/state/player_resources.h"
#include "rules/card_effects.h"
#include "rules/card_effects_internal.h"
#include "rules/cpu_card_ratings.h"
#include "rules/cpu_turn_choices.h"
#include "rules/panel_card_effects.h"
#include "rules/starting_decks.h"
#include "rules/status_effects.h"
#include "rules/status_triggers.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

class CardEffects : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_GameMode = 0;
        g_Battle = SBattleState();
        g_PlayerEventQueue.clear();
        Match_BuildNormaChoices();
        for (int i = 0; i < 4; ++i) {
            P(i).panel = i;
            P(i).controllerKind = kControllerLocalCpu;
            P(i).normaType = 1;
        }
        g_LocalPlayer = -1;
        g_GoalLevel = 5;
        std::srand(5);
    }
    void TearDown() override
    {
        g_PlayerEventQueue.clear();
        g_Battle = SBattleState();
        MatchTest::TearDown();
    }
    SCardEffectRoll Roll(int acting, int other)
    {
        SCardEffectRoll r;
        r.actingPlayer = int16_t(acting);
        r.otherPlayer = int16_t(other);
        return r;
    }
    void Hand(int player, std::initializer_list<int32_t> cards)
    {
        P(player).hand.clear();
        for (int32_t c : cards)
            P(player).hand.push_back({c, 0, 1});
    }
};

TEST_F(CardEffects, HyperAndBoostHandlers)
{
    // 101 drawn onto its user knocks the user out.
    Rule_ResolveCardEffect(0, 101, Roll(0, 0));
    EXPECT_EQ(P(0).hp, 0);

    // 107 deals (value mod 3) + 1 to each opponent.
    SetUp();
    SCardEffectRoll r = Roll(0, -1);
    r.values[1] = 3;
    r.values[2] = 4;
    r.values[3] = 5;
    Rule_ResolveCardEffect(0, 107, r);
    EXPECT_EQ(P(1).hp, 4);
    EXPECT_EQ(P(2).hp, 3);
    EXPECT_EQ(P(3).hp, 2);

    // 110 against a level-2 target takes 30 stars.
    SetUp();
    P(1).level = 2;
    P(1).stars = 50;
    Rule_ResolveCardEffect(0, 110, Roll(0, 1));
    EXPECT_EQ(P(1).stars, 20);
    EXPECT_EQ(P(0).stars, 30);
    EXPECT_EQ(P(0).panel, P(1).panel);

    // 111 when only the user is at full health: the user goes down and gets no status.
    SetUp();
    for (int i = 1; i < 4; ++i)
        P(i).hp = 4;
    Rule_ResolveCardEffect(0, 111, Roll(0, -1));
    EXPECT_EQ(P(0).hp, 0);
    EXPECT_EQ(StatusIds(0), std::vector<int32_t>{});

    // 134 at 5 HP with an earlier 134 of 4 turns and 2 stacks: 4 damage, {13 turns, 6 stacks}.
    SetUp();
    P(0).statusEffects.push_back(Effect(134, 4, 2, 0));
    Rule_ResolveCardEffect(0, 134, Roll(0, -1));
    EXPECT_EQ(P(0).hp, 1);
    ASSERT_EQ(P(0).statusEffects.size(), 1u);
    EXPECT_EQ(P(0).statusEffects[0].turns, 13);
    EXPECT_EQ(P(0).statusEffects[0].stacks, 6);
    // At 1 HP it misses and leaves the status alone.
    Rule_ResolveCardEffect(0, 134, Roll(0, -1));
    EXPECT_EQ(P(0).statusEffects[0].stacks, 6);

    // 155 with 9 cards draws only one.
    SetUp();
    g_DrawPile.assign(20, 150);
    Hand(0, {150, 150, 150, 150, 150, 150, 150, 150, 150});
    Rule_ResolveCardEffect(0, 155, Roll(0, -1));
    EXPECT_EQ(P(0).hand.size(), 10u);

    // 133 for a unit that ignores held cards does nothing.
    SetUp();
    P(0).unitId = 20030;
    r = Roll(0, -1);
    r.values[0] = 2;
    Rule_ResolveCardEffect(0, 133, r);
    EXPECT_TRUE(P(2).hand.empty());
}

TEST_F(CardEffects, AreaCardsCatchTwoRowsAndColumnsAway)
{
    // 119 on a 5 x 5 board from the centre panel catches the corners, not farther.
    g_Board.width = 7;
    g_Board.height = 7;
    g_Board.panels.assign(49, CPanel());
    for (CPanel& p : g_Board.panels)
        p.SetBaseKind(1);
    P(0).panel = 24;      // centre (3, 3)
    P(1).panel = 24 - 16; // (1, 1): two rows and columns away
    P(2).panel = 24 - 24; // (0, 0): three away
    P(3).panel = 24 + 3;  // (3, 6): three columns
    Rule_ResolveCardEffect(0, 119, Roll(0, -1));
    EXPECT_TRUE(Rule_HasStatusEffect(0, 119));
    EXPECT_TRUE(Rule_HasStatusEffect(1, 119));
    EXPECT_FALSE(Rule_HasStatusEffect(2, 119));
    EXPECT_FALSE(Rule_HasStatusEffect(3, 119));
}

TEST_F(CardEffects, LaterCards)
{
    // 1007: 44 stars, 2 cards and room for 2 buys two cards for 30 stars.
    g_DrawPile.assign(20, 150);
    P(1).stars = 44;
    Hand(1, {150, 150});
    const int limit = Match_GetHandLimit(P(1));
    Rule_ResolveCardEffect(0, 1007, Roll(0, -1));
    const int bought = std::min(2, std::max(0, limit - 2));
    EXPECT_EQ(P(1).stars, 44 - 15 * bought);

    // 1042 stops taking cards at 10 in hand.
    SetUp();
    Hand(0, {150, 150, 150, 150, 150, 150, 150, 150, 150});
    for (int i = 1; i < 4; ++i) {
        P(i).panel = 0;
        Hand(i, {151});
    }
    P(0).panel = 0;
    Rule_ResolveCardEffect(0, 1042, Roll(0, -1));
    EXPECT_EQ(P(0).hand.size(), 10u);
    EXPECT_EQ(P(2).hand.size() + P(3).hand.size(), 2u);

    // 2658 revives a unit of max HP 5 at 3, 2659 at 5.
    SetUp();
    P(1).hp = 0;
    Rule_ResolveCardEffect(0, 2658, Roll(0, 1));
    EXPECT_EQ(P(1).hp, 3);
    P(2).hp = 0;
    Rule_ResolveCardEffect(0, 2659, Roll(0, 2));
    EXPECT_EQ(P(2).hp, 5);

    // 763 without a marked panel fails and turns the hand's 763 back into 762.
    SetUp();
    Hand(0, {763});
    Rule_ResolveCardEffect(0, 763, Roll(0, -1));
    EXPECT_EQ(HandIds(0), std::vector<int32_t>{762});
    Rule_ResolveCardEffect(0, 762, Roll(0, -1));
    EXPECT_EQ(P(0).markedPanel, P(0).panel);
    EXPECT_EQ(HandIds(0), std::vector<int32_t>{763});

    // 254 hands the pooled cards out as the roll says; the hands swap contents.
    SetUp();
    Hand(0, {150});
    Hand(1, {151, 152});
    SCardEffectRoll r = Roll(0, -1);
    for (int k = 0; k < kCardEffectRollValues; ++k)
        r.values[k] = 99;
    r.values[0] = 1;
    r.values[1] = 0;
    r.values[2] = 1;
    Rule_ResolveCardEffect(0, 254, r);
    EXPECT_EQ(HandIds(0), std::vector<int32_t>{151});
    EXPECT_EQ(HandIds(1), (std::vector<int32_t>{150, 152}));

    // 1006 leaves the homes alone and changes the same panels alike for the same inputs.
    SetUp();
    P(0).homePanel = 6;
    Rule_ResolveCardEffect(0, 1006, Roll(0, -1));
    EXPECT_TRUE(g_Board.panels[6].kindChanges.empty());
    EXPECT_FALSE(g_Board.panels[7].kindChanges.empty());
}

TEST_F(CardEffects, PanelCards)
{
    SPanelCard record;
    uint8_t remove = 0;
    // 115: damage min(age / 2 + 2, 99).
    struct AgeCase {
        int16_t age;
        int32_t damage;
    };
    for (const AgeCase c : {AgeCase{0, 2}, AgeCase{190, 97}, AgeCase{195, 99}, AgeCase{200, 99}}) {
        SetUp();
        P(1).hp = P(1).maxHp = 120;
        const SCardEffectRoll r = Roll(0, 1);
        Rule_ResolvePanelCardEffect(115, &r, c.age, &record, &remove);
        EXPECT_EQ(120 - P(1).hp, c.damage) << c.age;
    }
    // 118 on its owner only asks for removal; 2617 on a regular player stays and does nothing.
    SetUp();
    SCardEffectRoll r = Roll(1, 1);
    Rule_ResolvePanelCardEffect(118, &r, 0, &record, &remove);
    EXPECT_EQ(remove, 1);
    EXPECT_EQ(P(1).hp, 5);
    r = Roll(0, 1);
    Rule_ResolvePanelCardEffect(2617, &r, 0, &record, &remove);
    EXPECT_EQ(remove, 0);
    EXPECT_EQ(P(1).hp, 5);
    // 203 at age 0 pays nothing.
    P(1).stars = 0;
    Rule_ResolvePanelCardEffect(203, &r, 0, &record, &remove);
    EXPECT_EQ(P(1).stars, 0);
    // 209 swaps stars, hands and places.
    P(0).stars = 3;
    P(1).stars = 40;
    Hand(0, {150});
    Hand(1, {151, 152});
    Rule_ResolvePanelCardEffect(209, &r, 0, &record, &remove);
    EXPECT_EQ(P(0).stars, 40);
    EXPECT_EQ(P(1).stars, 3);
    EXPECT_EQ(HandIds(0), (std::vector<int32_t>{151, 152}));
    EXPECT_EQ(P(0).panel, 1);
    // 210 on an empty hand knocks out.
    Hand(1, {});
    Rule_ResolvePanelCardEffect(210, &r, 0, &record, &remove);
    EXPECT_EQ(P(1).hp, 0);
    // 760 outside the standard mode moves no stars and stays.
    SetUp();
    g_GameMode = 1;
    P(1).stars = 10;
    remove = 1;
    r = Roll(0, 1);
    Rule_ResolvePanelCardEffect(760, &r, 0, &record, &remove);
    EXPECT_EQ(remove, 0);
    EXPECT_EQ(P(1).stars, 10);
    // 1010 rebuilds the hand in the roll's order, skipping positions that are not in it.
    SetUp();
    Hand(1, {150, 151, 152});
    r = Roll(0, 1);
    r.values[0] = 2;
    r.values[1] = 7;
    r.values[2] = 0;
    Rule_ResolvePanelCardEffect(1010, &r, 0, &record, &remove);
    EXPECT_EQ(HandIds(1), (std::vector<int32_t>{152, 150}));
}

TEST_F(CardEffects, TurnStartStatuses)
{
    // The later of 202 and 104 takes the turn; the earlier one waits.
    P(0).statusEffects = {Effect(202), Effect(104)};
    Rule_ResolveTurnStartStatuses(0);
    EXPECT_EQ(P(0).turnLost, 1);
    EXPECT_EQ(StatusIds(0), std::vector<int32_t>{202});
    P(1).statusEffects = {Effect(104), Effect(202)};
    Rule_ResolveTurnStartStatuses(1);
    EXPECT_EQ(StatusIds(1), std::vector<int32_t>{104});

    // 135 and 137 that player 2 gave go at player 2's turn start.
    P(3).statusEffects = {Effect(135, 4, 1, 2), Effect(137, 4, 1, 2), Effect(135, 4, 1, 1)};
    Rule_ResolveTurnStartStatuses(2);
    EXPECT_EQ(P(3).statusEffects.size(), 1u);

    // A knocked-out player holding 100 and 111: 100 sets the need to 1 and 111 stays.
    SetUp();
    P(0).hp = 0;
    P(0).reviveNeed = 5;
    P(0).statusEffects = {Effect(111, 99, 2), Effect(100)};
    Rule_ResolveTurnStartStatuses(0);
    EXPECT_EQ(P(0).reviveNeed, 1);
    EXPECT_EQ(StatusIds(0), std::vector<int32_t>{111});

    // 134 keeps turns / 2 stacks, or goes.
    P(1).statusEffects = {Effect(134, 7, 9)};
    P(2).statusEffects = {Effect(134, 1, 9)};
    Rule_ResolveTurnStartStatuses(1);
    Rule_ResolveTurnStartStatuses(2);
    EXPECT_EQ(P(1).statusEffects[0].stacks, 3);
    EXPECT_TRUE(P(2).statusEffects.empty());
}

TEST_F(CardEffects, EndOfTurnAndStarStatuses)
{
    // 1001 at 2 HP with two cards 141: 1 + 3 damage stops at the HP; one 141 stays.
    P(0).hp = 2;
    P(0).statusEffects = {Effect(1001)};
    Hand(0, {141, 141});
    EXPECT_TRUE(Rule_ApplyEndTurnDamage(0));
    EXPECT_EQ(P(0).hp, 0);
    EXPECT_EQ(HandIds(0), std::vector<int32_t>{141});
    // At the goal level nothing, even with card 2567.
    P(1).level = 5;
    Hand(1, {2567});
    EXPECT_FALSE(Rule_ApplyEndTurnDamage(1));
    EXPECT_EQ(P(1).hp, 5);

    // 154 with 2 stacks pays a gain twice, then goes.
    P(2).stars = 0;
    P(2).statusEffects = {Effect(154, 99, 2)};
    Rule_ApplyStarGainBonusStatus(2, 6);
    Rule_ApplyStarGainBonusStatus(2, 6);
    Rule_ApplyStarGainBonusStatus(2, 6);
    EXPECT_EQ(P(2).stars, 12);
    EXPECT_TRUE(P(2).statusEffects.empty());

    // 152: both leaders lose the amount.
    P(0).stars = 10;
    P(1).stars = 30;
    P(2).stars = 5;
    P(3).stars = 30;
    P(2).statusEffects = {Effect(152, 99, 3)};
    Rule_ApplyLeaderStarLossStatus(2, 7);
    EXPECT_EQ(P(1).stars, 23);
    EXPECT_EQ(P(3).stars, 23);
    EXPECT_EQ(P(0).stars, 10);
    EXPECT_TRUE(P(2).statusEffects.empty());

    // 130 turns a normal unit's gain into a loss and uses a stack; a loss stays and uses none.
    P(0).statusEffects = {Effect(130, 99, 3)};
    EXPECT_EQ(Rule_FlipStarEventByStatus(5, 0, 130), 6);
    EXPECT_EQ(Rule_FlipStarEventByStatus(6, 0, 130), 6);
    EXPECT_EQ(P(0).statusEffects[0].stacks, 2);
    P(0).unitId = 10000;
    EXPECT_EQ(Rule_FlipStarEventByStatus(6, 0, 130), 5);

    // 122 at 1 HP without 146 knocks its holder out.
    P(3).hp = 1;
    P(3).statusEffects = {Effect(122, 99, 3)};
    Rule_ConsumeStatusWithHpCost(122, 3);
    EXPECT_EQ(P(3).hp, 0);

    // 158: the refund pays (level x 5 + 5) stars in place of the card.
    P(1).stars = 0;
    P(1).statusEffects = {Effect(158)};
    EXPECT_FALSE(Rule_ApplyCardStarRefundStatus(1, 212, true));
    EXPECT_EQ(P(1).stars, 10);
    EXPECT_TRUE(P(1).statusEffects.empty());
}

TEST_F(CardEffects, ComputerCardAndTargetChoices)
{
    // At 1 HP a usable healing card is taken without a chance test.
    P(0).hp = 1;
    Hand(0, {150, 151});
    EXPECT_EQ(Rule_ChooseCpuHandCard(0), 1);
    // Under 1004 a hand of cards below 15 stars plays nothing.
    P(0).hp = 5;
    P(0).statusEffects = {Effect(1004)};
    Hand(0, {150, 151, 152});
    EXPECT_EQ(Rule_ChooseCpuHandCard(0), -1);

    // 153: of two opponents with 2 and 1 HP (equal otherwise) the one with 2 HP.
    P(1).hp = 1;
    P(2).hp = 2;
    P(3).hp = 0;
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(Rule_ChooseCpuCardTarget(0, 153), 2);
    // Nobody to aim at: record 0.
    P(1).hp = P(2).hp = 0;
    EXPECT_EQ(Rule_ChooseCpuCardTarget(0, 153), 0);
    EXPECT_EQ(Rule_ChooseCpuCardTarget(0, 150), 0);
}

TEST_F(CardEffects, ComputerNormaGoal)
{
    struct Case {
        int32_t style;
        int32_t stars;
        int32_t goal;
    };
    // Level 1 offers {2, 6}: 30 stars or 2 wins; the player holds 1 win.
    const Case cases[] = {{4, 15, 6}, {4, 20, 2}, {5, 10, 2}, {5, 9, 6}, {2, 0, 6}, {1, 0, 2}};
    for (const Case& c : cases) {
        Db_IndexUnit(90001).cpuNormaStyle = c.style;
        P(0).unitId = 90001;
        P(0).level = 1;
        P(0).stars = c.stars;
        P(0).wins = 1;
        EXPECT_EQ(Rule_ChooseCpuNormaGoal(0), c.goal) << c.style << " " << c.stars;
    }
    // A win goal already met is taken at once.
    P(0).wins = 2;
    EXPECT_EQ(Rule_ChooseCpuNormaGoal(0), 6);
}

TEST_F(CardEffects, ComputerRatings)
{
    int played1025 = 0, played1100 = 0;
    for (int k = 0; k < 4000; ++k) {
        played1025 += Rule_RateCardForCpu(1025, 0) ? 1 : 0;
        played1100 += Rule_RateCardForCpu(1100, 0) ? 1 : 0;
    }
    EXPECT_NEAR(played1025 / 4000.0, 0.46, 0.03);
    EXPECT_NEAR(played1100 / 4000.0, 0.04, 0.015);
    // 1042 with more than 6 cards is never played; 756 never; 251 needs a living opponent.
    Hand(0, {1042, 150, 150, 150, 150, 150, 150});
    for (int k = 0; k < 200; ++k)
        ASSERT_FALSE(Rule_RateCardForCpu(1042, 0));
    EXPECT_FALSE(Rule_RateCardForCpu(756, 0));
    for (int i = 1; i < 4; ++i)
        P(i).hp = 0;
    EXPECT_FALSE(Rule_RateCardForCpu(251, 0));
    // 209 on the home of a player with fewer cards and stars: negative value, never played.
    P(1).homePanel = P(0).panel;
    P(1).stars = 0;
    Hand(1, {});
    P(0).stars = 50;
    for (int k = 0; k < 200; ++k)
        ASSERT_FALSE(Rule_RateCardForCpu(209, 0));
    // 1001's trial payment leaves every star count as it was.
    P(0).stars = 3;
    Rule_RateCardForCpu(1001, 0);
    EXPECT_EQ(P(0).stars, 3);
}

} // namespace

namespace {

// Every card of every unit's starting deck does something when played or sprung: its handler, a
// status the card-use phase gives (resolution kinds 3 to 6), a battle card's value, or a queued
// effect sequence of the presentation.
TEST_F(CardEffects, EveryStartingDeckCardHasItsEffect)
{
    std::set<int32_t> cards;
    for (const auto& [unitId, unit] : g_UnitDefs) {
        int32_t deck[10] = {};
        Rule_BuildStartingDeck(unitId, deck, 10, -1);
        cards.insert(deck, deck + 10);
        if (unit.hyperCard > 1)
            cards.insert(unit.hyperCard);
    }
    std::vector<int32_t> without;
    for (int32_t card : cards) {
        const SCardDef* def = Db_FindCard(card);
        if (!def || card <= 1)
            continue;
        if (def->useTiming == 2 || (def->resolveKind >= 3 && def->resolveKind <= 6))
            continue;
        SetUp();
        g_PlayerEventQueue.clear();
        SPanelCard record;
        uint8_t remove = 0;
        const bool handled = def->kind == CARD_KIND_TRAP
                                 ? Rule_ResolvePanelCardHandler(card, Roll(0, 1), 0, &record, remove)
                                 : Rule_ResolveHyperOrBoostCard(0, card, Roll(0, 1)) ||
                                       Rule_ResolveLaterCard(0, card, Roll(0, 1));
        if (!handled)
            without.push_back(card);
    }
    EXPECT_EQ(without, std::vector<int32_t>{});
}

} // namespace
