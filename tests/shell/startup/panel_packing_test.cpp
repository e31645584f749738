/*
 * Fixes the byte layout of the packed panel state: kind changes, card objects, placed cards,
 * bombs, placements and chips. Packing is compared with byte lists written out by hand, so a
 * change of field order, width or byte order fails here even if pack and unpack still agree with
 * each other. Unpacking is tried with good and malformed entries, and a refusal has to leave the
 * output as it was where that is checked. The last tests cover which panel indices an entry may
 * name and the reset of the panels before a snapshot is applied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/panel_packing.h"
#include "tests/board/board_test_support.h"

namespace {

using boardtest::BoardTest;

// Turns a fixed array of whatever length into a vector, so it can be compared with a plain byte
// list.
template <size_t N>
std::vector<uint8_t> Bytes(const std::array<uint8_t, N>& a)
{
    return std::vector<uint8_t>(a.begin(), a.end());
}

TEST(PackedKindChange, GoldenBytesAndSignExtension)
{
    EXPECT_EQ(Bytes(Board_PackIntsToBytes(Board_MakeKindChange(25, 99, true))),
              (std::vector<uint8_t>{0x19, 0x63, 0x01}));
    // The preset holds -1 for kind and turns. Unpacking refuses it, so an entry that was never
    // filled in cannot pass for a real change.
    EXPECT_EQ(Bytes(Board_InitPackedKindChange()), (std::vector<uint8_t>{0xFF, 0xFF, 0x00}));
    SPanelKindChange c;
    ASSERT_TRUE(Board_UnpackKindChange({0x03, 0x02, 0x00}, c));
    EXPECT_EQ(c.kind, 3);
    EXPECT_EQ(c.turnsLeft, 2);
    EXPECT_EQ(c.everyTurn, 0);
}

TEST(PackedKindChange, MalformedEntriesAreRefused)
{
    // Kind and turns are read as signed bytes, so 0x80 is -128 and 0xFE is -2. Reading them
    // unsigned would turn the negative turns into 254.
    const SPackedKindChange bad[] = {
        {0xFF, 0xFF, 0x00}, // the receiver's preset
        {0x20, 0x01, 0x00}, // kind 32
        {0x80, 0x01, 0x00}, // kind -128
        {0x05, 0xFE, 0x00}, // negative turns
        {0x05, 0x01, 0x02}, // flag 2
    };
    for (const auto& b : bad) {
        // The 9s are markers: if a refused entry had written its kind before failing, the check
        // below would see it.
        SPanelKindChange c = Board_MakeKindChange(9, 9, false);
        EXPECT_FALSE(Board_UnpackKindChange(b, c));
        EXPECT_EQ(c.kind, 9);
    }
}

TEST(PackedCardObject, GoldenBytesPresetAndRefusals)
{
    SCardObjectEntry e{3507, 1, 0};
    // The card number travels low byte first: 3507 is 0x0DB3, sent as B3 0D. In the same way EE 02
    // below is 0x02EE, which is 750.
    EXPECT_EQ(Bytes(Board_PackCardObject(e)), (std::vector<uint8_t>{0xB3, 0x0D, 0x01, 0x00}));
    EXPECT_EQ(Bytes(Board_InitPackedCardObject()), (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0x00}));
    SCardObjectEntry out;
    ASSERT_TRUE(Board_UnpackCardObject({0xEE, 0x02, 0x03, 0x01}, out));
    EXPECT_EQ(out.cardId, 750);
    EXPECT_EQ(out.turnsLeft, 3);
    EXPECT_EQ(out.everyTurn, 1);
    EXPECT_FALSE(Board_UnpackCardObject(Board_InitPackedCardObject(), out));
    EXPECT_FALSE(Board_UnpackCardObject({0xEE, 0x02, 0x03, 0x07}, out));
}

TEST_F(BoardTest, PackedPlacedCardGoldenBytesWithTwentyExtraCards)
{
    // Owner 3 is accepted only when a fourth player exists, so the players have to be added before
    // unpacking.
    boardtest::AddPlayers(4);
    SPanelCard card;
    card.cardId = 0x0102;
    card.flag = 0x07;
    card.owner = 3;
    card.age = 0x1FF; // travels as its low byte
    card.counter = 9;
    card.extraValue = -1;
    for (int i = 0; i < 22; ++i) // only twenty travel
        card.extraCards.push_back(SHandCard{1000 + i, uint8_t(i & 1), 1});
    SPackedPlacedCard bytes = Board_PackPlacedCard(card);
    // The eight-byte header: card number low byte first, flag, owner, age, counter, extra value
    // (-1 as 0xFF) and the number of extra cards. That number is 20, not 22, so it matches the
    // slots really written.
    std::vector<uint8_t> expected = {0x02, 0x01, 0x07, 0x03, 0xFF, 0x09, 0xFF, 20};
    for (int i = 0; i < 20; ++i) {
        uint16_t id = uint16_t(1000 + i);
        // Four bytes a slot: number low byte first, flipped, then the last field. Card 1000 is
        // 0x03E8 and gives E8 03 00 01. Twenty slots and the header make 88 bytes.
        expected.insert(expected.end(), {uint8_t(id & 0xFF), uint8_t(id >> 8), uint8_t(i & 1), 1});
    }
    EXPECT_EQ(Bytes(bytes), expected);

    SPanelCard back;
    ASSERT_TRUE(Board_UnpackPlacedCard(bytes, back));
    EXPECT_EQ(back.cardId, 0x0102);
    EXPECT_EQ(back.owner, 3);
    EXPECT_EQ(back.extraValue, -1);
    // The round trip loses the high byte: an age of 511 comes back as 255.
    EXPECT_EQ(back.age, 0xFF);
    ASSERT_EQ(back.extraCards.size(), 20u);
    EXPECT_EQ(back.extraCards[19].cardId, 1019);
    EXPECT_EQ(back.extraCards[19].flipped, 1);
}

TEST_F(BoardTest, PackedPlacedCardUnusedSlotsAreZeroAndHoveringCardsHover)
{
    boardtest::AddPlayers(2);
    SPanelCard card;
    card.cardId = 128;
    card.owner = 1;
    card.extraValue = 0;
    card.extraCards.push_back(SHandCard{5, 0, 0});
    SPackedPlacedCard bytes = Board_PackPlacedCard(card);
    // One extra card fills bytes 8 to 11, so from 12 on the slots must be zero and not leftover
    // memory.
    for (size_t i = 12; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    SPanelCard back;
    ASSERT_TRUE(Board_UnpackPlacedCard(bytes, back));
    // The hover state is not among the packed bytes, so unpacking has to set it up itself for a
    // card that hovers, with a starting scale that may vary within the range below.
    EXPECT_EQ(back.hover.countdown, -1);
    EXPECT_EQ(back.hover.grow, 1);
    EXPECT_GE(back.hover.scale, 0.55f);
    EXPECT_LT(back.hover.scale, 0.65f);
    EXPECT_EQ(Bytes(Board_InitPackedPanelEvent()), std::vector<uint8_t>(88, 0));
}

TEST_F(BoardTest, MalformedPlacedCardsAreRefused)
{
    boardtest::AddPlayers(4);
    SPackedPlacedCard tooMany{};
    tooMany[0] = 5;
    tooMany[3] = 0xFF;
    tooMany[6] = 0xFF;
    // Reading 21 cards would run to byte 8 + 21 * 4 = 92, beyond the 88 that arrive. Owner and
    // extra value are set to -1 here so that the count alone is at fault.
    tooMany[7] = 21; // more extra cards than slots
    SPackedPlacedCard badOwner{};
    badOwner[0] = 5;
    badOwner[3] = 4; // no fifth player
    badOwner[6] = 0xFF;
    SPackedPlacedCard badValue{};
    badValue[0] = 5;
    badValue[3] = 0x00;
    badValue[6] = 0xFE; // -2
    for (const auto& b : {tooMany, badOwner, badValue}) {
        SPanelCard out;
        out.cardId = 77;
        EXPECT_FALSE(Board_UnpackPlacedCard(b, out));
        EXPECT_EQ(out.cardId, 77);
    }
    // With no card on the panel the player fields are not read.
    SPackedPlacedCard none{};
    // 127 would be refused as an owner, but card number 0 means an empty panel.
    none[3] = 0x7F;
    SPanelCard out;
    EXPECT_TRUE(Board_UnpackPlacedCard(none, out));
}

TEST(PackedBombPlacementChip, GoldenBytesAndRefusals)
{
    // A bomb's wobble comes from the in-match events through the start-up's hooks.
    Game_InstallLayerHooks();
    SPanelBomb bomb;
    bomb.present = 1;
    bomb.countdown = 0x0103;
    // The countdown is cut to its low byte: 0x0103 goes out as 3. On the way back the byte is
    // unsigned, so 0xC8 is 200 and not -56.
    EXPECT_EQ(Bytes(Board_PackBombState(bomb)), (std::vector<uint8_t>{0x01, 0x03}));
    SPanelBomb b;
    ASSERT_TRUE(Board_UnpackBombState({0x01, 0xC8}, b));
    EXPECT_EQ(b.countdown, 200);
    EXPECT_FLOAT_EQ(b.motion.alpha, 1.0f);
    EXPECT_FALSE(Board_UnpackBombState({0x02, 0x00}, b));

    SPanelPlacement placement;
    placement.present = 1;
    placement.owner = 2;
    placement.value = -2;
    // Bytes 2 and 3 are zero filler, then the value follows as four bytes, low byte first, so -2
    // is FE FF FF FF.
    EXPECT_EQ(Bytes(Board_PackPlacementState(placement)),
              (std::vector<uint8_t>{0x01, 0x02, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(Board_InitPackedIntPair()), std::vector<uint8_t>(8, 0));
    SPanelPlacement p;
    ASSERT_TRUE(Board_UnpackPlacementState({0x01, 0x03, 0, 0, 0x10, 0, 0, 0}, p));
    EXPECT_EQ(p.owner, 3);
    EXPECT_EQ(p.value, 16);
    EXPECT_FALSE(Board_UnpackPlacementState({0x05, 0, 0, 0, 0, 0, 0, 0}, p));

    EXPECT_EQ(Board_PackChip(4), 0x04);
    EXPECT_EQ(Board_InitPackedChip(), 0xFF);
    int32_t variant = -1;
    EXPECT_TRUE(Board_UnpackChip(5, variant));
    EXPECT_EQ(variant, 5);
    // Variant 5 is accepted and 6 is not, and neither refusal may overwrite the 5 already read.
    EXPECT_FALSE(Board_UnpackChip(6, variant));
    EXPECT_FALSE(Board_UnpackChip(0xFF, variant));
    EXPECT_EQ(variant, 5);
}

} // namespace

namespace {

TEST_F(BoardTest, SnapshotEntriesMayNameOnlyRealPanels)
{
    boardtest::MakeBoard(3, 2);
    g_Board.panels[1].SetBaseKind(PanelNone);
    g_Board.panels[2].SetBaseKind(PanelSpecial);
    EXPECT_TRUE(Board_IsSnapshotPanelIndex(0));
    EXPECT_FALSE(Board_IsSnapshotPanelIndex(1));
    EXPECT_FALSE(Board_IsSnapshotPanelIndex(2));
    EXPECT_FALSE(Board_IsSnapshotPanelIndex(-1));
    // Three by two panels have the indices 0 to 5, so 6 is the first one past the end.
    EXPECT_FALSE(Board_IsSnapshotPanelIndex(6));
}

TEST_F(BoardTest, ResettingForASnapshotClearsTheSynchronisedParts)
{
    boardtest::MakeBoard(2, 1);
    CPanel& p = g_Board.panels[0];
    p.card.cardId = 128;
    p.card.extraCards.push_back(SHandCard{});
    p.bomb.present = 1;
    p.PushKindChange(Board_MakeKindChange(3, 2, false));
    p.AddObject(CPanelCardObject(3507, 1, 0, Board_Vector(0, 0, 0)));
    p.SpawnChocolateChip(0, 0.2f);
    p.snow.SetLevel(2);
    p.turnsSinceVisit = 4;
    p.StartHop(0, 0.1f, 0);
    // The reference p is read again afterwards, so the reset has to work on the panels in place.
    Board_ResetPanelsForSnapshot();
    EXPECT_EQ(p.card.cardId, 0);
    EXPECT_EQ(p.card.owner, -1);
    EXPECT_EQ(p.card.extraValue, -1);
    EXPECT_TRUE(p.card.extraCards.empty());
    EXPECT_EQ(p.bomb.present, 0);
    EXPECT_FALSE(p.IsHopping());
    EXPECT_EQ(p.GetCurrentKind(), PanelPlain);
    EXPECT_TRUE(p.GetCardObjects().empty());
    EXPECT_EQ(p.ChipCount(), 0);
    EXPECT_EQ(p.snow.GetLevel(), -1);
    EXPECT_EQ(p.turnsSinceVisit, -1);
}

} // namespace
