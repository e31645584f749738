// The deck page's saved decks and copies: loading a saved deck replaces the deck in place, leaves
// out copies over a card's limit, cards the game does not know and cards the collection has no
// free copy of; storing writes the save and leaves saved-deck mode; unit 150 reads 112's decks.
#include <algorithm>

#include "database/card_def.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/room_state.h"
#include "frontend/save_slot_load.h"
#include "match/state/match_globals.h"
#include "room/room_deck_edit.h"
#include "room/room_figures.h"
#include "shell/save_data.h"
#include "tests/frontend/scene_fixture.h"

namespace {

constexpr int32_t kUnit = 100;
constexpr int32_t kLimit2 = 301, kLimit3 = 302, kOther = 303, kUnknown = 987654;

class RoomDeckEdit : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        Game_FinishSaveSlotLoad();
        m_Cards = g_CardDefs;
        for (auto [id, limit] : {std::pair{kLimit2, 2}, std::pair{kLimit3, 3}, std::pair{kOther, 3}}) {
            SCardDef card;
            card.deckLimit = limit;
            g_CardDefs[id] = card;
        }
        g_CardDefs.erase(kUnknown);
        g_GameMode = GameModeStandard;
        g_Players.clear();
        g_Players.resize(1);
        g_LocalPlayer = 0;
        g_Room.units = {SRoomUnitEntry{kUnit, 0, 0, 0, 0, -1}};
        g_Room.unitIndex = 0;
        g_Room.deckSlot = 0;
        g_Room.collection = {{kLimit2, 3}, {kLimit3, 4}, {kOther, 1}};
        // The save's first record (found first) is the unit's, its third deck as a save could hold it.
        std::vector<SUnitDeckRecord>& list = g_SaveData.UnitDecks;
        SUnitDeckRecord record;
        record.unitId = kUnit;
        const int32_t saved[10] = {kLimit2, kLimit2, kLimit2, kUnknown, kOther, kOther, kLimit3, 0, 0, 0};
        std::copy(std::begin(saved), std::end(saved), record.cards[2]);
        if (list.empty())
            list.push_back(record);
        else
            list[0] = record;
        Room_ResetSavedDeckFlags();
    }
    void TearDown() override
    {
        g_CardDefs = m_Cards;
        g_Players.clear();
        g_Room.units.clear();
        g_Room.collection.clear();
        g_MainMenuCharacter.Clear(); // the save's figure goes with the device
        Menu_ClearSharedCharacterFigures();
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    static int32_t FreeCopies(int32_t card)
    {
        SCollectionEntry* e = Room_FindCollectionEntry(g_Room.collection, card);
        return e ? e->freeCopies : -1;
    }
    CardTable m_Cards;
};

TEST_F(RoomDeckEdit, ASavedDeckReplacesTheDeckAndLeavesOutWhatItMayNotHold)
{
    // The deck in place: one copy of the limit-3 card, which goes back first.
    g_Players[0].deck[0] = kLimit3;
    g_Room.collection[1].freeCopies = 3;
    Room_LoadSavedDeck(2);
    const int32_t* deck = g_Players[0].deck;
    // Two of the three limit-2 copies; the unknown card, the second copy of a card with one free
    // copy and the empty slots stay empty.
    EXPECT_EQ(std::vector<int32_t>(deck, deck + 10),
              (std::vector<int32_t>{kLimit2, kLimit2, 0, 0, kOther, 0, kLimit3, 0, 0, 0}));
    EXPECT_EQ(FreeCopies(kLimit2), 1);
    EXPECT_EQ(FreeCopies(kLimit3), 3);
    EXPECT_EQ(FreeCopies(kOther), 0);
    EXPECT_EQ(g_Room.deckSlot, 2);
    EXPECT_EQ(std::vector<uint8_t>(g_Room.savedDeckPresent, g_Room.savedDeckPresent + 5),
              (std::vector<uint8_t>{0, 0, 1, 0, 0}));
    // Loading it again gives the same deck and the same free copies.
    Room_LoadSavedDeck(2);
    EXPECT_EQ(std::vector<int32_t>(deck, deck + 10),
              (std::vector<int32_t>{kLimit2, kLimit2, 0, 0, kOther, 0, kLimit3, 0, 0, 0}));
    EXPECT_EQ(FreeCopies(kLimit2), 1);
    // A number past the five decks changes nothing.
    Room_LoadSavedDeck(5);
    EXPECT_EQ(deck[0], kLimit2);
}

TEST_F(RoomDeckEdit, StoringWritesTheSaveAndLeavesSavedDeckMode)
{
    g_Players[0].deck[0] = kOther;
    g_Room.deckSaveMode = 1;
    Room_StoreSavedDeck(4);
    EXPECT_EQ(g_Room.deckSaveMode, 0);
    EXPECT_EQ(g_Room.savedDeckPresent[4], 1);
    g_SaveData.UnitDecks.clear();
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    Game_FinishSaveSlotLoad();
    const auto it = std::find_if(g_SaveData.UnitDecks.begin(), g_SaveData.UnitDecks.end(),
                                 [](const SUnitDeckRecord& r) { return r.unitId == kUnit; });
    ASSERT_NE(it, g_SaveData.UnitDecks.end());
    EXPECT_EQ(it->cards[4][0], kOther);
}

TEST_F(RoomDeckEdit, Unit150ReadsTheDecksOf112)
{
    g_SaveData.UnitDecks[0].unitId = 112;
    g_Room.units[0].unitId = 150;
    EXPECT_EQ(Room_FindSavedDeckRecord(), &g_SaveData.UnitDecks[0]);
    // Not the other way round: 112 does not read a record of 150.
    g_Room.units[0].unitId = 112;
    g_SaveData.UnitDecks[0].unitId = 150;
    EXPECT_NE(Room_FindSavedDeckRecord(), &g_SaveData.UnitDecks[0]);
}

} // namespace
