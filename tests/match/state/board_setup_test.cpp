/*
 * Checks the helpers that prepare a match: grid arithmetic, panel exits, weighted dice, the table
 * of neutral units, random card lists, names and player records. Most of these helpers read or
 * write global tables, so the fixture builds the outfit, unit and card tables and empties the
 * player, neutral and board-event lists before a test starts. A test then fills in the few globals
 * its helper looks at, calls it and compares the result. Where a helper draws at random, the test
 * either leaves one possible answer or checks properties that hold for every draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/field_info.h"
#include "database/card_def.h"
#include "match/state/card_id_mappings.h"
#include "database/outfits.h"
#include "database/unit_def.h"
#include "match/state/match_globals.h"
#include "match/state/player_queries.h"
#include "online/steam/steam_services.h"
#include "shell/default_game_mode.h"
#include "shell/profile_voices.h"
#include "tests/support/test_steam.h"
#include "rules/field_effects.h"
#include "match/state/board_setup_utils.h"
#include "shell/community_flags.h"
#include "match/state/player_records.h"
#include "text/text_format.h"

namespace {

class BoardSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected values below come from real rows, such as the max HP of unit 10000, so the
        // tables have to exist before a test body runs.
        Db_BuildOutfitTables();
        Db_BuildUnitTable();
        Db_BuildCardTable();
        g_Players.clear();
        g_FieldNpcs.clear();
        g_ActiveBoardEvents.clear();
        testsupport::StopTestSteam();
    }
    void TearDown() override
    {
        g_Players.clear();
        g_Board = SFieldInfo();
        testsupport::StopTestSteam();
    }
    // A board of w x h panels of kind 1, each given its arrows.
    void MakeBoard(int w, int h)
    {
        // A fresh record drops the panels of an earlier board before the new size is set. Panels
        // lie row by row, so on a 3 x 3 board panel 4 is the centre, 1 is above it and 5 is to its
        // right.
        g_Board = SFieldInfo();
        g_Board.width = w;
        g_Board.height = h;
        g_Board.panels.resize(size_t(w * h));
        for (CPanel& p : g_Board.panels)
            p.SetBaseKind(1);
    }
};

TEST_F(BoardSetup, GridArithmetic)
{
    // The index is row * width + column, here 4 * 3 + 2 = 14. A column of 3 on a board 3 wide must
    // give -1, because the bare formula would return 3, a real panel in the next row.
    EXPECT_EQ(Game_GridIndex(3, 0, 3, 5), -1);
    EXPECT_EQ(Game_GridIndex(2, 4, 3, 5), 14);
    EXPECT_EQ(Game_GridIndex(-1, 0, 3, 5), -1);
    EXPECT_EQ(Game_GridIndex(0, 5, 3, 5), -1);
    EXPECT_EQ(Game_GridColumn(14, 3), 2);
    EXPECT_EQ(Game_GridRow(14, 3), 4);
    // A width of 0 gives row 0 instead of a division by zero.
    EXPECT_EQ(Game_GridRow(14, 0), 0);
}

TEST_F(BoardSetup, PanelExits)
{
    MakeBoard(3, 3);
    // The top row never has an upward exit.
    g_Board.panels[1].arrows = kArrowForwardUp | kArrowBackUp;
    // The second argument picks the set of arrows: false asks for the forward ones, true for the
    // backward ones.
    EXPECT_FALSE(Game_PanelHasExit(1, false));
    EXPECT_FALSE(Game_PanelHasExit(1, true));
    // An upward arrow towards a real panel: forwards only.
    g_Board.panels[4].arrows = kArrowForwardUp;
    EXPECT_TRUE(Game_PanelHasExit(4, false));
    EXPECT_FALSE(Game_PanelHasExit(4, true));
    // Towards a hole there is no exit.
    g_Board.panels[1].SetBaseKind(0);
    // Panel 1, the one above panel 4, now has kind 0, so the arrow that counted a moment ago leads
    // nowhere.
    EXPECT_FALSE(Game_PanelHasExit(4, false));
    g_Board.panels[4].arrows = kArrowBackRight;
    EXPECT_TRUE(Game_PanelHasExit(4, true));
    // Panel 5 is the last of its row. Index 6 exists but starts the next row, so the edge has to
    // be tested by column and not by index.
    g_Board.panels[5].arrows = kArrowForwardRight; // off the right edge
    EXPECT_FALSE(Game_PanelHasExit(5, false));
    EXPECT_FALSE(Game_PanelHasExit(99, false));
    EXPECT_FALSE(Game_PanelHasExit(-1, false));
}

TEST_F(BoardSetup, RandomDestinationPanels)
{
    MakeBoard(3, 3);
    // With no candidate the panel passed in comes back, so a caller gets a valid panel but no sign
    // that nothing was found.
    EXPECT_EQ(Game_PickRandomDestinationPanel(4, 0), 4); // no panel of kinds 7, 23, 24
    g_Board.panels[0].SetBaseKind(7);
    g_Board.panels[0].arrows = kArrowForwardRight;
    g_Board.panels[8].SetBaseKind(23);
    g_Board.panels[8].arrows = kArrowBackLeft;
    // Both special panels have a fitting kind, but only panel 0 has a forward exit. That leaves
    // one candidate and makes the random pick predictable.
    EXPECT_EQ(Game_PickRandomDestinationPanel(4, 0), 0);
    EXPECT_EQ(Game_PickRandomDestinationPanel(0, 0), 0); // the current panel is never a candidate
    g_ActiveBoardEvents = {SBoardEventEntry{10, 1}}; // board event 10 reverses the direction
    // With the backward arrows in force panel 8 has an exit, to panel 7, and panel 0 has none.
    EXPECT_EQ(Game_PickRandomDestinationPanel(4, 0), 8);
}

TEST_F(BoardSetup, WeightedDice)
{
    // The first argument is the bias and the second the number of faces. Bias 1 favours low faces
    // steeply and 2 more gently, 5 and 4 mirror them, and 3 weighs the faces equally.
    EXPECT_EQ(Game_GetWeightedDieWeights(1, 6), (std::vector<int>{110, 90, 70, 50, 30, 10}));
    EXPECT_EQ(Game_GetWeightedDieWeights(5, 6), (std::vector<int>{10, 30, 50, 70, 90, 110}));
    EXPECT_EQ(Game_GetWeightedDieWeights(2, 3), (std::vector<int>{15, 10, 5}));
    EXPECT_EQ(Game_GetWeightedDieWeights(4, 3), (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(Game_GetWeightedDieWeights(3, 6), std::vector<int>(6, 10));
    // A die with one face or none still rolls 1.
    EXPECT_EQ(Game_RollWeightedDie(1, 1), 1);
    EXPECT_EQ(Game_RollWeightedDie(1, 0), 1);
    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[Game_RollWeightedDie(1, 6)];
    EXPECT_EQ(counts.size(), 6u);
    // The weights add up to 360, so 6000 rolls give about 1833 ones and 167 sixes. Asking for a
    // factor of 4 where 11 is expected keeps chance from failing the test.
    EXPECT_GT(counts[1], counts[6] * 4); // 110 against 10
    for (int i = 0; i < 500; ++i) {
        int r = Game_RollWeightedDie(3, 6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
    }
}

TEST_F(BoardSetup, NeutralUnitTable)
{
    Game_CreatePlayerRecords(4);
    // Unit 20027 is what brings unit 30002 into the table, linked to this player and wearing a
    // copy of the player's first look.
    g_Players[1].unitId = 20027;
    g_Players[1].looks[0] = SUnitLook{2, 3, 4, 0, 0};
    g_Players[2].turnSlot = 2;
    Game_BuildFieldNpcs(g_FieldNpcs, 2, 0, 0);
    // Three standard neutrals, one entry for each of the four players and the boss last. The entry
    // of player p is therefore at 3 + p, and the boss at index 7.
    ASSERT_EQ(g_FieldNpcs.size(), 3u + 4u + 1u);
    EXPECT_EQ(g_FieldNpcs[0].unitId, 10000);
    EXPECT_EQ(g_FieldNpcs[0].hp, Db_FindUnit(10000)->maxHp);
    EXPECT_EQ(g_FieldNpcs[0].look, (SUnitLook{0, -1, -1, 0, 0}));
    EXPECT_EQ(g_FieldNpcs[4].unitId, 30002);
    EXPECT_EQ(g_FieldNpcs[4].linkedPlayer, 1);
    EXPECT_EQ(g_FieldNpcs[4].look, (SUnitLook{2, 3, 4, 0, 0}));
    EXPECT_EQ(g_FieldNpcs[5].look, (SUnitLook{3, -1, -1, 0, 0})); // player slot 2 + 1
    // The list holds indices into the table. Only player 1's linked unit joins the standard three;
    // the other player entries and the boss exist without being active.
    EXPECT_EQ(g_ActiveFieldNpcs, (std::vector<int32_t>{0, 1, 2, 4}));
    EXPECT_EQ(g_FieldNpcs.back().unitId, 10016); // board kind 2
    EXPECT_EQ(g_FieldNpcs.back().isBoss, 1);
    EXPECT_EQ(g_FieldNpcs.back().hp, 0);
    EXPECT_EQ(g_SpecialNpcIndex, 7);
    // Both the unit id and the linked player have to match, otherwise the result is -1.
    EXPECT_EQ(Game_FindMatchObject(30002, 1), 4);
    EXPECT_EQ(Game_FindMatchObject(30002, 9), -1);
    for (const SFieldNpc& npc : g_FieldNpcs)
        EXPECT_TRUE(npc.graphics.loaded);

    // Co-op bosses mode: the standard neutrals stay out of the active list; the event hat and
    // chip-mode colour show on them.
    testsupport::StartTestSteam();
    // The stat has to be in place before the table is rebuilt, as the hats are chosen during the
    // build.
    testsupport::SetTestGlobalStat(STAT_STATUS_INFO4, 1);
    Game_BuildFieldNpcs(g_FieldNpcs, 1, 3, 3);
    EXPECT_EQ(std::count(g_ActiveFieldNpcs.begin(), g_ActiveFieldNpcs.end(), 0), 0);
    EXPECT_EQ(g_FieldNpcs[0].look.hat, 9);
    EXPECT_EQ(g_FieldNpcs[3].unitId, 10003);
    EXPECT_EQ(g_FieldNpcs[5].look, (SUnitLook{2, -1, 10, 0, 0}));
    EXPECT_EQ(g_FieldNpcs.back().unitId, 10025);
    Game_BuildFieldNpcs(g_FieldNpcs, 1, 0, 1);
    EXPECT_EQ(g_FieldNpcs[0].look, (SUnitLook{17, -1, 9, 0, 0}));
    EXPECT_EQ(g_FieldNpcs.back().unitId, 10015);

    EXPECT_TRUE(Game_ClearFieldNpcs(g_FieldNpcs));
    EXPECT_TRUE(g_FieldNpcs.empty());
}

TEST_F(BoardSetup, RandomHyperCards)
{
    std::vector<int32_t> standard = Game_ListRandomHyperCards(0, nullptr);
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(standard.empty());
    for (int32_t id : standard) {
        const SCardDef* card = Db_FindCard(id);
        EXPECT_EQ(card->cardClass, CARD_CLASS_HYPER);
        EXPECT_TRUE(card->useTiming >= 1 && card->useTiming <= 3);
        EXPECT_FALSE(id >= 2646 && id <= 2650);
        EXPECT_NE(id, 118);
    }
    EXPECT_TRUE(std::is_sorted(standard.begin(), standard.end()));
    // In co-op mode the base cards that have a counterpart give way to it.
    std::vector<int32_t> coop = Game_ListRandomHyperCards(3, nullptr);
    bool anyCoopCard = false;
    for (int32_t id : coop) {
        // A card that is its own co-op variant has nothing left to give way to.
        EXPECT_EQ(Db_GetCoopCardVariant(id, false), id) << id;
        anyCoopCard = anyCoopCard || (id >= 2602 && id <= 2645);
    }
    EXPECT_TRUE(anyCoopCard);
    for (int32_t id : standard)
        EXPECT_FALSE(id >= 2602 && id <= 2650 && Db_GetCoopCardVariant(id, false) == id) << id;
    // Excluding all but the first card leaves one choice, so the random pick can be compared
    // exactly. With nothing left the result is 0.
    std::vector<int32_t> excluded(standard.begin() + 1, standard.end());
    EXPECT_EQ(Game_PickRandomHyperCard(0, excluded), standard.front());
    EXPECT_EQ(Game_PickRandomHyperCard(0, standard), 0);
}

TEST_F(BoardSetup, VoicesAndGameMode)
{
    EXPECT_EQ(Game_ReloadProfileUnitVoices(false, false), 0);
    g_ProfileVoicesReload = true;
    // A pending request makes the call return 1 and is used up by it. With both arguments true the
    // call returns 1 without a request.
    EXPECT_EQ(Game_ReloadProfileUnitVoices(false, false), 1);
    EXPECT_FALSE(g_ProfileVoicesReload);
    EXPECT_EQ(Game_ReloadProfileUnitVoices(true, true), 1);
    EXPECT_EQ(Game_GetDefaultGameMode(), 0);
}

TEST_F(BoardSetup, PlayerNamesAndRecords)
{
    uint8_t name[10];
    Game_ClearEncodedName(name);
    EXPECT_EQ(std::count(name, name + 10, kNameCodeBlank), 10);
    Game_SetSlotDefaultName(7, name);
    EXPECT_EQ(std::count(name, name + 10, kNameCodePad), 10);
    for (int kind = 0; kind < 4; ++kind) {
        Game_SetSlotDefaultName(kind, name);
        int n = Text_GetNameCodeLength(name);
        EXPECT_GT(n, 0);
        // Codes 10 to 99 are the range the small letter glyphs are looked up with further down.
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(name[i] >= 10 && name[i] <= 99);
    }
    for (int32_t unit : {100, 20002, 101, 104, 20023, 106, 20030}) {
        Game_SetCpuPlayerName(unit, name);
        EXPECT_GT(Text_GetNameCodeLength(name), 0) << unit;
        EXPECT_EQ(name[9], kNameCodePad);
    }
    uint8_t a[10], b[10];
    Game_SetCpuPlayerName(100, a);
    Game_SetCpuPlayerName(20002, b);
    EXPECT_TRUE(std::equal(a, a + 10, b));

    // The outputs start with junk so that the failing call is seen to reset them to null and 0.
    CTexture* texture = reinterpret_cast<CTexture*>(1);
    int cell = -1;
    EXPECT_FALSE(Game_GetLetterGlyph(9, &texture, &cell));
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(cell, 0);
    EXPECT_FALSE(Game_GetSmallLetterGlyph(100, &texture, &cell));
    EXPECT_TRUE(Game_GetLetterGlyph(10, &texture, &cell));
    EXPECT_EQ(cell, 0);
    EXPECT_TRUE(Game_GetSmallLetterGlyph(99, &texture, &cell));
    // The cell is the code less 10, so codes 10 and 99 give cells 0 and 89.
    EXPECT_EQ(cell, 89);
    EXPECT_EQ(texture, g_SmallLetterTexture);

    EXPECT_TRUE(Game_CreatePlayerRecords(7));
    ASSERT_EQ(g_Players.size(), 7u);
    EXPECT_EQ(g_Players[3].panel, -1);
    EXPECT_EQ(Text_DecodePlayerName(g_Players[3].encodedName), ""); // an empty name
    g_Players[2].turnSlot = 3;
    // The search goes by turn slot and returns the record's index. A miss also returns 0, which
    // looks the same as finding the first record.
    EXPECT_EQ(Game_FindPlayerIndexById(3), 2);
    for (CInGamePlayer& p : g_Players)
        p.turnSlot = 0;
    EXPECT_EQ(Game_FindPlayerIndexById(2), 0); // none: the first record
    Game_ShufflePlayerSlots();
    std::vector<int32_t> slots;
    for (size_t i = 0; i < 4; ++i)
        slots.push_back(g_Players[i].turnSlot);
    std::sort(slots.begin(), slots.end());
    // The first four records share out slots 0 to 3 in any order, hence the sort. Record 5 had its
    // slot zeroed above, so the 5 checked next was written by the shuffle.
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(g_Players[5].turnSlot, 5);
    EXPECT_EQ(g_Players[5].homeSlot, 4);

    g_Players[0].hand.push_back(SHandCard());
    // Without the flag the list is cut to four records and their hands are emptied, and a second
    // call changes nothing. With the flag the records go as well.
    Game_ReleasePlayerRecords(g_Players, false);
    EXPECT_EQ(g_Players.size(), 4u);
    EXPECT_TRUE(g_Players[0].hand.empty());
    Game_ReleasePlayerRecords(g_Players, false);
    EXPECT_EQ(g_Players.size(), 4u);
    Game_ReleasePlayerRecords(g_Players, true);
    EXPECT_TRUE(g_Players.empty());

    uint8_t order[12];
    Game_MakeRandomByteOrder(order, 12);
    // Sorting a shuffled order must give 0 to 11, each exactly once.
    std::sort(order, order + 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(order[i], i);
}

} // namespace
