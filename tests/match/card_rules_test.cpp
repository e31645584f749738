// Card use: the ordered checks, the star costs, the random choices of played cards, the checks of
// a peer's roll, the played card's cost and the trap rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "database/card_def.h"
#include "match/state/battle_state.h"
#include "match/state/player_resources.h"
#include "rules/card_effect_roll.h"
#include "rules/card_play_rules.h"
#include "rules/card_use_rules.h"
#include "rules/field_effects.h"
#include "rules/rule_counters.h"
#include "rules/status_effects.h"
#include "tests/match/match_test_support.h"

namespace {

using matchtest::Effect;

// Calls the card rules directly on the global match state and compares their answers with fixed
// expectations. The fixture puts four players on panels 0 to 3 with 100 stars apiece, in mode 0
// and outside a battle, and a test then changes the state its rule reads. A card's roll is drawn
// by one rule, checked by a second when it comes from a peer, and packed to bytes and back by two
// more. The state is global, so a change lasts for the following steps of a test and their order
// matters.
class CardRules : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_GameMode = 0;
        g_Battle = SBattleState();
        for (int i = 0; i < 4; ++i) {
            P(i).panel = i;
            P(i).stars = 100;
        }
        std::srand(3);
    }
    void TearDown() override
    {
        g_Battle = SBattleState();
        g_GameMode = 0;
        MatchTest::TearDown();
    }
    void Give(int player, int32_t card) { P(player).hand.push_back({card, 0, 1}); }
};

// One failing check each, in the order the rule runs them.
TEST_F(CardRules, TheOrderedChecksRefuseAndAllow)
{
    struct Case {
        const char* what;
        int32_t card;
        // A plain function pointer takes only lambdas without captures, so the rows change the
        // globals directly instead of using the fixture's P and Give.
        void (*arrange)();
        bool usable;
    };
    // Paired rows mark the limits: card 212 is refused at 50 stars and allowed at 49, and card 155
    // is refused at 9 stars yet allowed at 0 under effect 1004.
    const Case cases[] = {
        {"a plain boost card", 150, []() {}, true},
        {"a trap on an ice panel", 201, []() { g_Board.panels[0].SetBaseKind(PanelIce); }, false},
        {"a trap where card 760 lies", 201, []() { g_Board.panels[0].card.cardId = 760; }, true},
        {"a trap where another trap lies", 201, []() { g_Board.panels[0].card.cardId = 202; }, false},
        {"unit 10021 only uses gifts", 150, []() { g_Players[0].unitId = 10021; }, false},
        {"unit 10021 uses a gift", 1030, []() { g_Players[0].unitId = 10021; }, true},
        {"a held 133 leaves only gifts", 150, []() { g_Players[0].hand.push_back({133, 0, 1}); }, false},
        {"unit 20030 ignores a held 133", 150, []() { g_Players[0].hand.push_back({133, 0, 1}); g_Players[0].unitId = 20030; }, true},
        {"a board card during a battle", 150, []() { g_Battle.active = 1; }, false},
        {"a battle card outside one", 162, []() {}, false},
        {"a co-op skill outside the co-op mode", 2651, []() {}, false},
        {"a snowball card outside a snowball fight", 1110, []() {}, false},
        {"level 3 at level 2", 161, []() { g_Players[0].level = 2; }, false},
        {"level 3 at level 2 with a held 1045", 161,
         []() {
             g_Players[0].level = 2;
             // The two 150s are needed beside the 1045: card 161 is also refused over too small a
             // hand, as a later row shows at level 3.
             for (int32_t c : {1045, 150, 150})
                 g_Players[0].hand.push_back({c, 0, 1});
         },
         true},
        {"too few stars", 155, []() { g_Players[0].level = 1; g_Players[0].stars = 9; }, false},
        {"too few stars under 1004", 155,
         []() { g_Players[0].level = 1; g_Players[0].stars = 0; g_Players[0].statusEffects.push_back(Effect(1004)); }, true},
        {"161 with two cards in hand", 161, []() { g_Players[0].level = 3; g_Players[0].hand.push_back({150, 0, 1}); }, false},
        {"212 at 50 stars", 212, []() { g_Players[0].level = 1; g_Players[0].stars = 50; }, false},
        {"212 at 49 stars", 212, []() { g_Players[0].level = 1; g_Players[0].stars = 49; }, true},
        {"258 with nobody down", 258, []() { g_Players[0].level = 2; }, false},
        {"258 with a player at 0 HP", 258, []() { g_Players[0].level = 2; g_Players[2].hp = 0; }, true},
        {"763 without a marked panel", 763, []() {}, false},
        {"762 without a marked panel", 762, []() {}, true},
        {"1100 outside mode 1", 1100, []() {}, false},
        {"111 with nobody at full health", 111, []() { for (auto& r : g_Players) r.hp = 4; }, false},
    };
    for (const Case& c : cases) {
        // The state is rebuilt for the row, otherwise a trap, a status effect or a knocked-out
        // player from an earlier row could decide this one.
        SetUp();
        c.arrange();
        // A row marked usable expects a yes only if the database holds the card; without it the
        // rule has to refuse, so the row takes the other branch.
        if (c.usable && Db_FindCard(c.card))
            EXPECT_TRUE(Rule_CanUseCard(c.card, 0, true, true)) << c.what;
        else
            EXPECT_FALSE(Rule_CanUseCard(c.card, 0, true, true)) << c.what;
        TearDown();
    }
    // The loop ends on a TearDown and the framework runs its own after the test body, so the state
    // is set up once more for that one.
    SetUp();
}

TEST_F(CardRules, TheCostFormulas)
{
    P(0).level = 2;
    P(0).stars = 95;
    for (int i = 1; i < 4; ++i)
        Give(i, 150);
    // The user's own two cards must stay out of card 129's cost below, which comes to 5 for a card
    // in another hand: 3 x 5 = 15.
    Give(0, 150);
    Give(0, 150);
    EXPECT_EQ(Rule_GetCardStarCost(106, 0), 30);
    EXPECT_EQ(Rule_GetCardStarCost(761, 0), 15);
    EXPECT_EQ(Rule_GetCardStarCost(750, 0), 9);
    EXPECT_EQ(Rule_GetCardStarCost(129, 0), 15); // three cards in the other hands
    EXPECT_EQ(Rule_GetCardStarCost(133, 0), 9);
    EXPECT_EQ(Rule_GetCardStarCost(758, 0), 10);
    g_RansomNoteCount = 3;
    EXPECT_EQ(Rule_GetCardStarCost(2567, 0), 15);
    g_RansomNoteCount = 0;
    // A held 1045 adds 5 to every cost; card 1030 costs nothing to a player who cannot pay it.
    P(0).level = 0;
    Give(0, 1045);
    EXPECT_EQ(Rule_GetCardStarCost(1030, 0), 10);
    // 9 stars would cover the base cost of 5 but not the raised 10, so the ability to pay is
    // measured after the 1045's addition.
    P(0).stars = 9;
    EXPECT_EQ(Rule_GetCardStarCost(1030, 0), 0);
    // Unit 20030 is exempt from the held 1045 and pays the bare 5. The stars go back up so that
    // being unable to pay plays no part.
    P(0).unitId = 20030;
    P(0).stars = 95;
    EXPECT_EQ(Rule_GetCardStarCost(1030, 0), 5);
}

TEST_F(CardRules, RollsPerCard)
{
    SCardEffectRoll roll;
    // The last two arguments are the acting player and the target, -1 for no target. The range
    // ends at 119: the peer check refuses 120.
    Rule_RollCardEffectParams(107, roll, 0, -1);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(roll.values[k] >= 0 && roll.values[k] < 120);
    EXPECT_TRUE(Rule_ValidateCardEffectRoll(107, roll));

    // 255 without any card on the board: every value -1.
    roll = SCardEffectRoll();
    Rule_RollCardEffectParams(255, roll, 0, -1);
    for (int k = 0; k < kCardEffectRollValues; ++k)
        ASSERT_EQ(roll.values[k], -1);

    // 1025 with no usable event card anywhere.
    g_DrawPile.clear();
    roll = SCardEffectRoll();
    Rule_RollCardEffectParams(1025, roll, 0, -1);
    // The first value can name a player and the second a position in that player's hand; -2 in the
    // first place reports that no card was found.
    EXPECT_EQ(roll.values[0], -2);
    EXPECT_EQ(roll.values[1], -1);

    // 254 deals one owner per hand card: the hands keep their sizes.
    Give(1, 150);
    Give(1, 151);
    Give(3, 152);
    roll = SCardEffectRoll();
    Rule_RollCardEffectParams(254, roll, 0, -1);
    // Three cards are held, so values 0 to 2 carry owners and 99 fills the place after them.
    EXPECT_EQ(roll.values[3], 99);
    EXPECT_TRUE(Rule_ValidateCardEffectRoll(254, roll));
    // A fifth record's hand (a co-op boss's) is not pooled: it gets no card and its own stay.
    g_Players.emplace_back();
    g_Players.back().playerIndex = 4;
    Give(4, 153);
    roll = SCardEffectRoll();
    Rule_RollCardEffectParams(254, roll, 0, -1);
    EXPECT_EQ(roll.values[3], 99);
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(roll.values[k], 4);
    EXPECT_TRUE(Rule_ValidateCardEffectRoll(254, roll));
    roll.values[0] = 4;
    EXPECT_FALSE(Rule_ValidateCardEffectRoll(254, roll));
    g_Players.pop_back();

    // 101 draws the other player among the living, the user included.
    for (int i = 1; i < 4; ++i)
        P(i).hp = 0;
    // Player 2 is passed as the target but is at 0 HP. With player 0 alone alive, the draw has a
    // single outcome whatever the seed.
    Rule_RollCardEffectParams(101, roll, 0, 2);
    EXPECT_EQ(roll.otherPlayer, 0);

    // 205 on a board whose only panel with an exit is the victim's own keeps that panel.
    roll = SCardEffectRoll();
    Rule_RollCardEffectParams(205, roll, 0, 1);
    EXPECT_TRUE(roll.values[0] == -1 || roll.values[0] == P(1).panel);
}

TEST_F(CardRules, APeersRollIsCheckedBeforeUse)
{
    // Player 1's two cards set the limits for several rows: 1010 accepts the positions 1, 0 but
    // not 0, 0, card 1025 refuses position 2, and 254 refuses a deal that gives player 1 three
    // cards.
    Give(1, 150);
    Give(1, 151);
    g_Board.panels[4].card.cardId = 201;
    struct Case {
        const char* what;
        int32_t card;
        void (*make)(SCardEffectRoll&);
        bool valid;
    };
    const Case cases[] = {
        {"acting player out of range", 150, [](SCardEffectRoll& r) { r.actingPlayer = 9; }, false},
        {"acting player below -1", 150, [](SCardEffectRoll& r) { r.actingPlayer = -2; }, false},
        {"200 a mine nobody laid", 200, [](SCardEffectRoll& r) { r.actingPlayer = -1; r.otherPlayer = 2; }, true},
        {"target out of range", 153, [](SCardEffectRoll& r) { r.otherPlayer = 300; }, false},
        {"107 value out of range", 107, [](SCardEffectRoll& r) { r.values[2] = 120; }, false},
        {"200 negative value", 200, [](SCardEffectRoll& r) { r.values[0] = -5; }, false},
        {"205 panel off the board", 205, [](SCardEffectRoll& r) { r.values[0] = 25; }, false},
        {"205 a real panel", 205, [](SCardEffectRoll& r) { r.values[0] = 7; }, true},
        {"133 gives to the user itself", 133, [](SCardEffectRoll& r) { r.values[0] = 0; }, false},
        {"1010 duplicated positions", 1010, [](SCardEffectRoll& r) { r.otherPlayer = 1; r.values[0] = r.values[1] = 0; }, false},
        {"1010 a permutation", 1010, [](SCardEffectRoll& r) { r.otherPlayer = 1; r.values[0] = 1; r.values[1] = 0; }, true},
        {"254 a dealt card too many", 254, [](SCardEffectRoll& r) { r.values[0] = r.values[1] = r.values[2] = 1; }, false},
        {"255 the same panel twice", 255, [](SCardEffectRoll& r) { r.values[0] = 3; r.values[1] = 3; }, false},
        {"1025 a hand position past the hand", 1025, [](SCardEffectRoll& r) { r.values[0] = 1; r.values[1] = 2; }, false},
    };
    for (const Case& c : cases) {
        SCardEffectRoll roll;
        roll.actingPlayer = 0;
        roll.otherPlayer = -1;
        // The roll starts from neutral values so that the row's own change decides: 99 is an empty
        // place for 254 and -1 an unused one for 255, where 0 would name a player or a panel.
        for (int k = 0; k < kCardEffectRollValues; ++k)
            roll.values[k] = c.card == 254 ? 99 : c.card == 255 ? -1 : 0;
        c.make(roll);
        EXPECT_EQ(Rule_ValidateCardEffectRoll(c.card, roll), c.valid) << c.what;
    }
}

TEST_F(CardRules, ThePackedRollRoundTrips)
{
    SCardEffectRoll roll;
    roll.actingPlayer = 2;
    roll.otherPlayer = -1;
    roll.values[0] = -2;
    roll.values[199] = 300;
    const SPackedCardEffectRoll bytes = Rule_PackCardEffectRoll(roll);
    // A number takes two bytes, the low one first: the acting player at 0, the other player at 2,
    // the values from 4 on. So -2, which is FFFE, starts with FE.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[2], 0xFF);
    EXPECT_EQ(bytes[4], 0xFE);
    const SCardEffectRoll back = Rule_UnpackCardEffectRoll(bytes);
    EXPECT_EQ(back.otherPlayer, -1);
    EXPECT_EQ(back.values[0], -2);
    EXPECT_EQ(back.values[199], 300);
}

TEST_F(CardRules, PlayingACardPaysItsCost)
{
    P(0).stars = 40;
    P(0).level = 3;
    Rule_OnCardPlayed(161, 0);
    EXPECT_EQ(P(0).stars, 20);
    // Under 1004 nothing is paid and a local human's saved stars grow.
    g_SavedStarsCounter = 50;
    P(0).statusEffects.push_back(Effect(1004));
    Rule_OnCardPlayed(161, 0);
    EXPECT_EQ(P(0).stars, 20);
    // The 20 stars that card 161 would have cost are added to the 50 already saved.
    EXPECT_EQ(g_SavedStarsCounter, 70);
    EXPECT_TRUE(Unlocked(51));
    // Under the field effect 2562 without bosses: nothing paid, nobody receives.
    P(1).stars = 40;
    P(1).level = 3;
    g_FieldEffects.push_back(Effect(2562));
    // Player 1 plays here because player 0 still has effect 1004, which alone would leave the card
    // unpaid.
    Rule_OnCardPlayed(161, 1);
    EXPECT_EQ(P(1).stars, 40);
}

TEST_F(CardRules, TrapRules)
{
    SPanelCard trap;
    trap.owner = 1;
    for (int32_t c : {118, 128, 753}) {
        trap.cardId = c;
        EXPECT_TRUE(Rule_IsOwnSelfSafeTrap(1, trap)) << c;
        EXPECT_FALSE(Rule_CanTrapTrigger(1, trap)) << c;
        EXPECT_FALSE(Rule_IsOwnSelfSafeTrap(2, trap)) << c;
    }
    trap.cardId = 2617;
    EXPECT_FALSE(Rule_IsOwnSelfSafeTrap(1, trap));
    EXPECT_FALSE(Rule_IsTrapHarmlessFor(1, trap)); // outside the co-op mode
    // Card 2557 is harmless to its owner even in mode 0, where 2617 is not, and the protection
    // does not extend to player 2.
    trap.cardId = 2557;
    EXPECT_TRUE(Rule_IsTrapHarmlessFor(1, trap));
    EXPECT_FALSE(Rule_IsTrapHarmlessFor(2, trap));
    trap.cardId = 201;
    EXPECT_FALSE(Rule_IsTrapHarmlessFor(1, trap));
}

TEST_F(CardRules, TargetMasksByMode)
{
    SCardTargetChoice choice;
    choice.chooser = 0;
    P(2).hp = 0;
    Rule_OpenCardTargetChoice(choice, 153);
    // The chooser, player 0, and player 2 at 0 HP are left out, so 1 and 3 remain.
    EXPECT_EQ(std::vector<uint8_t>(choice.mask, choice.mask + 4), (std::vector<uint8_t>{0, 1, 0, 1}));
    EXPECT_FALSE(choice.portrait);

    choice = SCardTargetChoice();
    choice.chooser = 0;
    P(3).hp = 4; // below its maximum
    Rule_OpenCardTargetChoice(choice, 1024);
    EXPECT_EQ(std::vector<uint8_t>(choice.mask, choice.mask + 4), (std::vector<uint8_t>{0, 1, 0, 0}));

    // The co-op mode asks for the portrait choice of non-teammates that are not knocked out.
    g_GameMode = 3;
    for (int i = 0; i < 4; ++i)
        P(i).teamId = i < 2 ? 0 : 1;
    choice = SCardTargetChoice();
    choice.chooser = 0;
    Rule_OpenCardTargetChoice(choice, 153);
    EXPECT_TRUE(choice.portrait);
    // Players 2 and 3 form the other team and 2 is still at 0 HP. Player 3 stays eligible at 4 HP,
    // since card 153 does not ask for full health.
    EXPECT_EQ(choice.portraitPlayers, (std::vector<int32_t>{3}));
}

} // namespace
