// Card flights (56, 57, 59, 60) and trap laying (64, 67, 73) on the 6 x 6 board: where the cards
// go, what is paid, the host messages and a client's checks of them.
#include <algorithm>

#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "match/state/match_globals.h"
#include "matchview/card_flight_sequences.h"
#include "matchview/trap_laying_sequences.h"
#include "match/turn_prompts.h"
#include "profile/coop_profile_stub.h"
#include "rules/card_use_rules.h"
#include "tests/matchview/effect_board_fixture.h"

namespace {

using fxtest::EffectBoard;

// A source of -1 stands for the draw pile and other sources for a player's hand; param[0] is then
// the slot in that pile or hand.
SPlayerEvent Delivery(int source, int slot, int target)
{
    SPlayerEvent e;
    e.kind = 56;
    e.player = source;
    e.param[0] = slot;
    e.param[1] = target;
    return e;
}

// Trap cards (database kind 4) and a card of kind 10 from the real table.
int32_t CardOfKind(int32_t kind, int skip = 0)
{
    // The && chain tests skip after the kind has matched, so skip counts matching cards and not
    // ids: with skip 1 the first match lowers it to 0 and the second match is returned.
    for (int32_t id = 100; id < 1100; ++id)
        if (const SCardDef* d = Db_FindCard(id); d && d->kind == kind && skip-- == 0)
            return id;
    // No match gives 0, which a caller has to rule out before it uses the id as a card.
    return 0;
}

TEST_F(EffectBoard, ADeliveryFromAHandCarriesTheReturnFlagIntoTheDiscard)
{
    // The third value of a hand card is its return flag. Slot 1 holds the unflagged 103, so the
    // delivery must carry a 0 all the way to the end.
    P(1).hand = {SHandCard{102, 0, 1}, SHandCard{103, 0, 0}};
    ASSERT_TRUE(View_StartEffectSequence(Delivery(1, 1, 2)));
    EXPECT_EQ(g_CardDelivery.cardId, 103);
    Run(56, 12);
    EXPECT_EQ(HandIds(1), std::vector<int32_t>{102}) << "taken when the flight starts";
    EXPECT_EQ(g_CardDelivery.returnFlag, 0);
    RunToEnd(56);
    EXPECT_EQ(g_MatchPhase, 500);
    EXPECT_TRUE(g_CardUseDisplay.active);
    EXPECT_EQ(g_CardUseDisplay.player, 2);
    EXPECT_EQ(g_CardUseDisplay.card, 103);
    EXPECT_TRUE(std::find(g_DiscardPile.begin(), g_DiscardPile.end(), 103) == g_DiscardPile.end())
        << "a card without its return flag stays out of the discard pile";
}

TEST_F(EffectBoard, ADeliveryFromThePileRefillsItFromTheDiscardOnceEmpty)
{
    // With a single card in the pile, taking slot 0 empties it and forces the refill within the
    // same flight.
    g_DrawPile = {140};
    g_DiscardPile = {150, 151};
    ASSERT_TRUE(View_StartEffectSequence(Delivery(-1, 0, 3)));
    Run(56, 12);
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{150, 151}));
    EXPECT_TRUE(g_DiscardPile.empty());
    // A pile card has no hand entry to take a flag from, so it flies with the flag set.
    EXPECT_EQ(g_CardDelivery.returnFlag, 1);
}

TEST_F(EffectBoard, ADeliveryOfASlotThatDoesNotExistDoesNothing)
{
    P(1).hand = {SHandCard{102, 0, 1}};
    // In turn: slot 1 of a one-card hand, slot 6 of the fixture's six-card pile (one past its
    // end), a target that is no player, and a negative pile slot.
    for (const SPlayerEvent& e : {Delivery(1, 1, 2), Delivery(-1, 6, 2), Delivery(1, 0, 7), Delivery(-1, -1, 0)}) {
        // The start reports true even for a refused delivery, so the refusal shows in the effect
        // not being active and in the log.
        ASSERT_TRUE(View_StartEffectSequence(e));
        EXPECT_FALSE(Active(56)) << e.player << " " << e.param[0] << " " << e.param[1];
    }
    EXPECT_EQ(HandIds(1), std::vector<int32_t>{102});
    EXPECT_NE(Log().find("Card delivery skipped: source 1, slot 1, target 2"), std::string::npos);
}

TEST_F(EffectBoard, HandsGoBackToThePileForStarsFlaggedOrNot)
{
    P(0).hand = {SHandCard{102, 0, 1}, SHandCard{103, 0, 0}};
    P(3).hand = {SHandCard{104, 0, 1}};
    g_DrawPile = {110};
    const int stars0 = P(0).stars;
    Start(57, 0);
    EXPECT_TRUE(P(0).hand.empty());
    EXPECT_EQ(P(0).stars, stars0 + 10) << "5 a card, the unflagged one too";
    // A sorted copy is compared because the order after the return is not fixed here. The pile
    // itself stays untouched, as the sent message is checked against its order below.
    std::vector<int32_t> pile = g_DrawPile;
    std::sort(pile.begin(), pile.end());
    EXPECT_EQ(pile, (std::vector<int32_t>{102, 104, 110})) << "103 had no return flag";
    Run(57, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kHandReturnChannel);
    // The message holds the card count at byte 8 and the ids as 16-bit values from byte 10 on, so
    // card i stands at 10 + 2 * i.
    ASSERT_EQ(SentShort(8), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SentShort(10 + 2 * i), g_DrawPile[size_t(i)]);
    EXPECT_EQ(RunToEnd(57), 151);
}

TEST_F(EffectBoard, APileBeyondTheMessageIsCutAtTheSenderAndAClientRefusesALongerCount)
{
    // One card more than the 291 that a message takes, so the cut has to drop exactly one.
    g_DrawPile.assign(292, 102);
    Start(57, 0);
    Run(57, 1);
    EXPECT_EQ(SentShort(8), 291);
    EXPECT_EQ(g_DrawPile.size(), 291u) << "the host keeps what it sent";
    EXPECT_NE(Log().find("the draw pile holds 292 cards, only 291 are sent"), std::string::npos);

    // From here the pile comes from the host's message, and a small pile of one card makes any
    // change by a refused message visible.
    BecomeClient();
    g_DrawPile = {110};
    Start(57, 0);
    SGamePacket m = Match_MakeGameMessage(kHandReturnType);
    Match_PutMessageShort(m, 8, 292);
    HostSends(m, kHandReturnChannel);
    Run(57, 1);
    EXPECT_FALSE(Active(57));
    EXPECT_EQ(g_DrawPile, std::vector<int32_t>{110});
    // The same packet is used again with a count of 2 and ids at bytes 10 and 12. It replaces the
    // client's pile as a whole, in the order sent.
    Start(57, 0);
    Match_PutMessageShort(m, 8, 2);
    Match_PutMessageShort(m, 10, 104);
    Match_PutMessageShort(m, 12, 110);
    HostSends(m, kHandReturnChannel);
    Run(57, 1);
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{104, 110}));
}

TEST_F(EffectBoard, GiftsPayTheGiverAtTheStartAndABossReceiverGetsNothing)
{
    // The fixture's four players are extended by a fifth record, index 4, which plays the boss
    // among the receivers.
    while (g_Players.size() < 5)
        g_Players.emplace_back();
    g_Players[4].playerIndex = 4;
    g_Players[4].hp = 5;
    SPlayerEvent e;
    e.kind = 59;
    e.player = 0;
    const int16_t receivers[5] = {1, 4, 2, -1, -1};
    for (int i = 0; i < 5; ++i) {
        const uint16_t v = uint16_t(receivers[i]);
        // Two receivers share one parameter, the even index in the low half: 1 and 4 give
        // 0x00040001. The cast to 16 bits keeps a -1 from spreading its sign bits into the other
        // half, and the |= relies on the parameters starting at 0.
        e.param[i / 2] |= int32_t(uint32_t(v) << (16 * (i % 2)));
    }
    e.param[3] = 102;
    e.param[4] = 103;
    e.param[5] = 104;
    const int before = P(0).stars;
    ASSERT_TRUE(View_StartEffectSequence(e));
    // The giver is paid 5 times the weight of all three cards, including 103, which goes to the
    // boss and reaches no hand.
    const int paid = 5 * (Rule_GetCardPickWeight(102) + Rule_GetCardPickWeight(103) + Rule_GetCardPickWeight(104));
    EXPECT_EQ(P(0).stars, before + paid) << "before any card arrives";
    EXPECT_EQ(Run(59, 300), 300);
    EXPECT_TRUE(P(1).hand.empty());
    RunToEnd(59);
    EXPECT_EQ(HandIds(1), std::vector<int32_t>{102});
    EXPECT_EQ(HandIds(2), std::vector<int32_t>{104});
    EXPECT_TRUE(g_Players[4].hand.empty());
    EXPECT_EQ(StatusIds(1), std::vector<int32_t>{137});
}

TEST_F(EffectBoard, TheTossInsertsFourCardsEvenWhenNoneWasCollected)
{
    Start(60, 0);
    // Moving the targets out of reach keeps the items from being collected, so the four insertions
    // cannot depend on a catch.
    for (STossItem& item : g_BombCardToss.items)
        item.target = Board_Vector(9999.0f, 9999.0f, 0.0f); // never reached
    Run(60, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kBombCardTossChannel);
    EXPECT_EQ(SentByte(8), 4);
    // The positions apply one after the other to a pile that grows: the first may be 0 to 6 in the
    // six-card pile, the fourth 0 to 9.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(SentShort(10 + 2 * i), 0);
        EXPECT_LE(SentShort(10 + 2 * i), 6 + i);
    }
    RunToEnd(60);
    EXPECT_EQ(g_DrawPile.size(), 10u);
    EXPECT_EQ(std::count(g_DrawPile.begin(), g_DrawPile.end(), Db_GetCoopCardVariant(141, true)), 4);
}

TEST_F(EffectBoard, AClientRefusesATossPositionBeyondThePile)
{
    BecomeClient();
    Start(60, 0);
    SGamePacket m = Match_MakeGameMessage(kBombCardTossType);
    // Four positions are announced, and the fourth stands at byte 10 + 2 * 3 = 16.
    Match_PutMessageByte(m, 8, 4);
    Match_PutMessageShort(m, 16, 10); // position 3 may reach 6 + 3 at most
    HostSends(m, kBombCardTossChannel);
    Run(60, 1);
    EXPECT_FALSE(Active(60));
    // The pile keeps its six cards, so one bad position refuses the whole message and none of the
    // four cards goes in.
    EXPECT_EQ(g_DrawPile.size(), 6u);
    EXPECT_NE(Log().find("Card toss: refused the host's choice (position 10)"), std::string::npos);
}

TEST_F(EffectBoard, TheTrapSpreeDrawsTrapsAndLaysOnlyKindFourOneEverySixtyUpdates)
{
    const int32_t trapA = CardOfKind(4), trapB = CardOfKind(4, 1), other = 9990;
    ASSERT_NE(trapB, 0);
    // The definition goes into the global card table under an id outside the range CardOfKind
    // searches, and is erased at the end of the test.
    SCardDef kindTen;
    kindTen.kind = 10; // counted with the traps
    g_CardDefs[other] = kindTen;
    // Two traps held (one of kind 10, which counts but is never laid), co-op unlock 34: m = 2.
    P(0).hand = {SHandCard{trapA, 0, 1}, SHandCard{other, 0, 1}};
    g_GameMode = GameModeCoopBoss; // where the unlocks count
    Profile_SetStubCoopUnlocks(0, {34});
    g_DrawPile = {102, trapB, 103, trapA, trapB};
    Start(64, 0);
    Run(64, 1);
    EXPECT_EQ(g_TrapSpree.state, 200);
    // The two traps nearest the front are drawn, the first trapB and trapA. The second trapB
    // stays, and the other cards keep their order.
    EXPECT_EQ(g_DrawPile, (std::vector<int32_t>{102, 103, trapB}));
    // Two held and two drawn make 4, with the kind 10 card counted.
    EXPECT_EQ(g_TrapSpree.trapsLeft, 4);
    Run(64, 1);
    EXPECT_EQ(g_TrapSpree.state, 201);
    EXPECT_EQ(Run(64, 60), 60);
    EXPECT_EQ(P(0).hand.size(), 4u);
    Run(64, 1);
    EXPECT_EQ(P(0).hand.size(), 3u) << "the first lay after 60 updates";
    RunToEnd(64);
    // Four were counted but three laid: the kind 10 card is still in the hand when the effect
    // ends.
    EXPECT_EQ(HandIds(0), std::vector<int32_t>{other});
    // The laid traps have different ids, so they are counted as all panels less those with card 0.
    EXPECT_EQ(int(g_Board.panels.size()) - CountPanelsWithCard(0), 3);
    EXPECT_EQ(P(0).challengeCounters[2], 3);
    Profile_SetStubCoopUnlocks(0, {});
    g_CardDefs.erase(other);
}

TEST_F(EffectBoard, TheTrapSpreeWithoutTrapsLaysOnTheUsersOwnPanelOrMisses)
{
    const int32_t trap = CardOfKind(4);
    g_DrawPile = {trap, 102};
    Start(64, 0);
    RunToEnd(64);
    EXPECT_EQ(g_Board.panels[size_t(P(0).panel)].card.cardId, trap);
    EXPECT_TRUE(P(0).hand.empty());

    g_DrawPile = {102};
    Start(64, 1);
    Run(64, 2);
    EXPECT_EQ(g_TrapSpree.state, 900) << "nothing to lay: the miss";
}

TEST_F(EffectBoard, PiratesLayBackwardsAndTheBossDropLaysForwards)
{
    // 30 valid panels: 2 + trunc(-0.056 + 0.5) = 2 pirates; 70 valid would give the maximum 3.
    Start(67, 0);
    Run(67, 1);
    ASSERT_EQ(g_FlyingPirates.chosen.size(), 2u);
    // A copy, so that the later checks do not depend on what the effect does with its own list.
    const std::vector<int16_t> chosen = g_FlyingPirates.chosen;
    Run(67, 51 + 31);
    EXPECT_EQ(g_Board.panels[size_t(chosen[1])].card.cardId, kPirateCard) << "the last chosen first";
    EXPECT_EQ(g_Board.panels[size_t(chosen[0])].card.cardId, 0);
    RunToEnd(67);
    EXPECT_EQ(g_Board.panels[size_t(chosen[0])].card.cardId, kPirateCard);
    EXPECT_EQ(View_ScalePanelCount(2, 3, 70), 3);

    SPlayerEvent e;
    e.kind = 73;
    e.player = 1;
    e.extra = 207;
    ASSERT_TRUE(View_StartEffectSequence(e));
    Run(73, 1);
    EXPECT_EQ(g_LastSentGameMessage.channel, kBossTrapDropChannel);
    EXPECT_EQ(Match_GetMessageWord(Sent(), 0), 73);
    EXPECT_EQ(SentByte(8), 3);
    // The message has room for five panels at bytes 10 to 18. With three chosen, the last two hold
    // -1, and the card follows at byte 20.
    EXPECT_EQ(SentShort(16), -1);
    EXPECT_EQ(SentShort(18), -1);
    EXPECT_EQ(Match_GetMessageWord(Sent(), 20), 207);
    Run(73, 51 + 60);
    EXPECT_EQ(g_Board.panels[size_t(SentShort(10))].card.cardId, 207) << "the first listed first";
    EXPECT_EQ(g_Board.panels[size_t(SentShort(12))].card.cardId, 0);
    RunToEnd(73);
    EXPECT_EQ(CountPanelsWithCard(207), 3);
}

TEST_F(EffectBoard, TheBossDropWithTwoCandidatesGoesFromTheThirdStepToTheEnd)
{
    int left = 0;
    // The counter moves only for real panels past index 10, because it stands last in the
    // condition. The first two of them stay empty and the others are filled, which rules them out
    // as candidates.
    for (size_t i = 0; i < g_Board.panels.size(); ++i)
        if (g_Board.panels[i].IsPanel() && i > 10 && left++ >= 2)
            g_Board.panels[i].card.cardId = 999;
    for (size_t i = 0; i <= 10; ++i)
        if (i < 7 || i > 10)
            g_Board.panels[i].card.cardId = 999;
    SPlayerEvent e;
    e.kind = 73;
    e.player = 1;
    e.extra = 207;
    ASSERT_TRUE(View_StartEffectSequence(e));
    Run(73, 1);
    EXPECT_EQ(SentByte(8), 2);
    // Counted from the start this is 52 + 60 + 36 + 50 = 198 updates. One has already run, which
    // leaves 197.
    EXPECT_EQ(UpdatesUntilState(73, g_BossTrapDrop, 210), 52 + 60 + 36 + 50 - 1);
    EXPECT_EQ(CountPanelsWithCard(207), 2);
}

TEST_F(EffectBoard, AClientRefusesABossDropOfAnUnknownCardOrPanel)
{
    BecomeClient();
    SPlayerEvent e;
    e.kind = 73;
    e.player = 1;
    e.extra = 207;
    ASSERT_TRUE(View_StartEffectSequence(e));
    SGamePacket m = Match_MakeGameMessage(kBossTrapDropType);
    Match_PutMessageByte(m, 8, 1);
    // The 6 x 6 board has panels 0 to 35, so 36 is the first index outside it.
    Match_PutMessageShort(m, 10, 36);
    Match_PutMessageWord(m, 20, 207);
    HostSends(m, kBossTrapDropChannel);
    Run(73, 1);
    EXPECT_FALSE(Active(73));
    ASSERT_TRUE(View_StartEffectSequence(e));
    // Panel 12 is valid, so this time the refusal can come from the card alone.
    Match_PutMessageShort(m, 10, 12);
    Match_PutMessageWord(m, 20, 65000);
    HostSends(m, kBossTrapDropChannel);
    Run(73, 1);
    EXPECT_FALSE(Active(73));
    EXPECT_EQ(g_Board.panels[12].card.cardId, 0);
    EXPECT_NE(Log().find("Boss trap drop: refused the host's choice (panel 36)"), std::string::npos);
    EXPECT_NE(Log().find("Boss trap drop: refused the host's choice (card 65000)"), std::string::npos);
}

} // namespace
