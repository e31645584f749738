// The deck page: the collection counts copies of a card in one entry (a save's unknown card left
// out), the right button takes the card before the first gap, a collection card put on a full
// slot swaps with it, an empty deck online only sounds, the card preview waits 150 ms and starts
// again while the pointer moves, and the grid and the OK button follow an 800 x 600 screen.
#include <algorithm>
#include <vector>

#include "database/card_def.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/room_state.h"
#include "frontend/save_slot_load.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "room/room_deck_edit.h"
#include "room/room_deck_page.h"
#include "room/room_deck_page_draw.h"
#include "room/room_deck_page_prep.h"
#include "room/room_figures.h"
#include "room/room_random.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/unit_availability.h"
#include "sound/sound_requests.h"
#include "tests/frontend/scene_fixture.h"

namespace {

// SetUp gives kA and kB a definition with a limit of 3 and erases kUnknown from the card table, so
// kUnknown plays a saved card that has no definition.
constexpr int32_t kA = 301, kB = 302, kUnknown = 987654;
// Values of the sound effects requested since the last clear. A test that checks the sound of a
// later step clears the list just before it.
std::vector<int> s_Effects;

// Requests of other kinds are dropped, so a test can compare the whole list with {2} and be sure
// that exactly one effect was asked for.
void RecordSound(ESoundRequest kind, int value, int)
{
    if (kind == SOUND_REQUEST_EFFECT)
        s_Effects.push_back(value);
}

// Drives the deck page through Room_UpdateDeckPage with a made-up pointer and button, then reads
// the result from the globals. One player with an empty deck, one unit and two known cards are the
// starting point that the tests change as they need.
class RoomDeckPage : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0)); // unit 100, which OK needs to be choosable
        Game_FinishSaveSlotLoad();
        // Copied before the test's own definitions go in. g_CardDefs is global and outlives the
        // test, so TearDown puts this copy back.
        m_Cards = g_CardDefs;
        for (int32_t id : {kA, kB}) {
            SCardDef card;
            card.deckLimit = 3;
            g_CardDefs[id] = card;
        }
        g_CardDefs.erase(kUnknown);
        g_GameMode = GameModeStandard;
        g_Players.clear();
        g_Players.resize(1);
        g_LocalPlayer = 0;
        g_LocalRoomFlag = 1;
        g_OnlineSession = false;
        g_Room.state = ROOM_DECK;
        g_Room.units = {SRoomUnitEntry{100, 0, 0, 0, 0, -1}};
        g_Room.unitIndex = 0;
        // An entry is a card id and its free copies, those not in the deck. A test that fills the
        // deck by hand sets these counts to match, as the page does not run for such a change.
        g_Room.collection = {{kA, 2}, {kB, 1}};
        g_Room.collectionPage = 0;
        g_Room.deckSlot = 0;
        g_Room.deckSaveMode = 0;
        g_CardPreview = SCardPreview();
        s_Effects.clear();
        g_SoundRequestHook = RecordSound;
    }
    void TearDown() override
    {
        // Taken out first, so the rest of the teardown cannot add to s_Effects.
        g_SoundRequestHook = nullptr;
        g_CardDefs = m_Cards;
        g_Players.clear();
        g_Room.units.clear();
        g_Room.collection.clear();
        g_Room.unitFilterWindow.reset();
        g_LocalRoomFlag = 0;
        // The figures are cleared while the scene still stands, because the base TearDown ends the
        // device they belong to.
        g_MainMenuCharacter.Clear();
        Menu_ClearSharedCharacterFigures();
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
        fetest::SceneTest::TearDown();
    }
    int32_t* Deck() { return g_Players[0].deck; }
    std::vector<int32_t> DeckList() { return std::vector<int32_t>(Deck(), Deck() + 10); }
    // One update with the pointer at (x, y), moved by `moved` px, and a button pressed.
    void Update(int x, int y, int32_t SInputState::*pressed = nullptr, int moved = 0)
    {
        // A new state for every update, so a button pressed in one update is not still pressed in
        // the next.
        g_Room.input = SInputState();
        g_Room.input.pointerX = x;
        g_Room.input.pointerY = y;
        g_Room.input.mouseMove = moved;
        if (pressed)
            g_Room.input.*pressed = INPUT_PRESSED;
        Room_UpdateDeckPage();
    }
    // Slots stand 70 px apart and their row moves up on screens less than 700 px high. At a height
    // of 720, slot 2 is at (101 + 140, 96 + 139) = (241, 235).
    std::pair<int, int> SlotCentre(int k) const
    {
        const int yo = g_ResolutionHeight >= 700 ? 96 : 60;
        return {101 + 70 * k, yo + 139};
    }
    // Asks the page's own grid code for the place, so the tests still hit the card when the
    // resolution or the grid changes.
    std::pair<int, int> CardCentre(int k) const
    {
        int x = 0, y = 0;
        Room_GetCollectionCardCentre(Room_GetCollectionGrid(g_ResolutionWidth, g_ResolutionHeight), k, x, y);
        return {x, y};
    }
    // The card must have an entry in g_Room.collection, since the pointer found is used at once.
    int FreeCopies(int32_t card) { return Room_FindCollectionEntry(g_Room.collection, card)->freeCopies; }
    CardTable m_Cards;
};

TEST_F(RoomDeckPage, ACardOwnedThreeTimesIsOneEntryOfThreeCopies)
{
    // The copies of kA are not next to each other, so counting only neighbours would give more
    // than one entry for it.
    g_SaveData.OwnedCards = {kA, kB, kA, kUnknown, kA};
    std::vector<SRoomUnitEntry> units;
    std::vector<SCollectionEntry> collection;
    // The deck starts with a kA and must come back empty, which is why the three owned copies are
    // all expected to be free.
    int32_t deck[10] = {kA};
    Room_BuildUnitAndCardLists(units, collection, deck);
    ASSERT_EQ(collection.size(), 2u);
    const auto a = std::find_if(collection.begin(), collection.end(), [](auto& e) { return e.cardId == kA; });
    ASSERT_NE(a, collection.end());
    EXPECT_EQ(a->freeCopies, 3);
    EXPECT_EQ(deck[0], 0);
    // Every unit entry starts without a role and without a pet.
    for (const SRoomUnitEntry& u : units)
        EXPECT_EQ(u.pet, -1);
}

TEST_F(RoomDeckPage, TheRightButtonTakesTheCardBeforeTheFirstGap)
{
    // Slot 2 is the first gap, so kB in slot 1 goes, while the kA behind the gap in slot 3 stays.
    // With no free copies at the start, the 1 for kB can only be the copy given back.
    const int32_t start[10] = {kA, kB, 0, kA, 0, 0, 0, 0, 0, 0};
    std::copy(std::begin(start), std::end(start), Deck());
    g_Room.collection = {{kA, 0}, {kB, 0}};
    Update(5, 5, &SInputState::rightButton);
    EXPECT_EQ(DeckList(), (std::vector<int32_t>{kA, 0, 0, kA, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g_Room.deckSlot, 1);
    EXPECT_EQ(FreeCopies(kB), 1);
    // A full deck loses slot 9.
    std::fill(Deck(), Deck() + 10, kA);
    Update(5, 5, &SInputState::rightButton);
    EXPECT_EQ(Deck()[9], 0);
    EXPECT_EQ(g_Room.deckSlot, 9);
}

TEST_F(RoomDeckPage, AnEmptyDeckOnlineOnlySoundsAndLocallyGoesBack)
{
    // The deck is still empty here, so the right button has no card to take and the kind of room
    // decides what happens.
    g_LocalRoomFlag = 0;
    g_OnlineSession = true;
    Update(5, 5, &SInputState::rightButton);
    EXPECT_EQ(g_Room.state, ROOM_DECK);
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    g_LocalRoomFlag = 1;
    g_OnlineSession = false;
    Update(5, 5, &SInputState::rightButton);
    EXPECT_EQ(g_Room.state, ROOM_DECK_BACK);
}

TEST_F(RoomDeckPage, ACollectionCardOnAFullSlotSwapsWithIt)
{
    Deck()[0] = kB;
    // The one copy of kB is in slot 0 and therefore not free. After the swap kA goes from 2 to 1
    // and kB from 0 to 1, and the chosen slot moves on to 1.
    g_Room.collection = {{kA, 2}, {kB, 0}};
    g_Room.deckSlot = 0;
    const auto [x, y] = CardCentre(0);
    // Checked first, so a changed layout fails here and not as a swap that did not happen.
    ASSERT_EQ(Room_FindDeckPageElement(x, y), DECK_COLLECTION);
    Update(x, y, &SInputState::leftButton);
    EXPECT_EQ(Deck()[0], kA);
    EXPECT_EQ(FreeCopies(kA), 1);
    EXPECT_EQ(FreeCopies(kB), 1);
    EXPECT_EQ(g_Room.deckSlot, 1);
    // No free copy left: refused with sound 2.
    g_Room.collection[0].freeCopies = 0;
    s_Effects.clear();
    Update(x, y, &SInputState::leftButton);
    EXPECT_EQ(s_Effects, std::vector<int>{2});
    EXPECT_EQ(Deck()[1], 0);
}

TEST_F(RoomDeckPage, ThePreviewWaits150MsAndStartsAgainWhileThePointerMoves)
{
    Deck()[2] = kA;
    const auto [x, y] = SlotCentre(2);
    ASSERT_EQ(Room_FindDeckPageElement(x, y), DECK_SLOT + 2);
    // The test sets the clock itself, so the wait does not depend on how fast it runs.
    g_FrameTickCount = 100000;
    Update(x, y);
    EXPECT_FALSE(g_CardPreview.shown);
    g_FrameTickCount += 100;
    Update(x, y, nullptr, 3); // moved: the wait starts again
    g_FrameTickCount += 100;
    Update(x, y, nullptr, 1);
    EXPECT_FALSE(g_CardPreview.shown);
    // The wait began again at 100100. At 100200 it has lasted 100 ms, and here, at 100250, the
    // full 150 ms. The moves of 1 px on the way did not restart it, as the move of 3 px did.
    g_FrameTickCount += 50;
    Update(x, y, nullptr, 1);
    EXPECT_TRUE(g_CardPreview.shown);
    // Another element hides it and waits again.
    Update(SlotCentre(3).first, y);
    EXPECT_FALSE(g_CardPreview.shown);
    Update(600, 10);
    EXPECT_EQ(g_CardPreview.element, -1);
}

TEST_F(RoomDeckPage, At800x600TheGridHasTwoRowsAndOkMovesLeft)
{
    fetest::SetScreen(800, 600);
    g_Room.units[0].unitId = 20005; // a unit every save may choose: OK is there
    const SCollectionGrid g = Room_GetCollectionGrid(800, 600);
    EXPECT_EQ(g.rows, 2);
    EXPECT_LT(g.scale, 0.75f);
    EXPECT_GT(g.columns, 0);
    // Online: OK alone at 554..694; locally BACK there and OK beside it.
    g_LocalRoomFlag = 0;
    EXPECT_EQ(Room_FindDeckPageElement(555, 104), DECK_OK);
    EXPECT_EQ(Room_FindDeckPageElement(693, 104), DECK_OK);
    // The left edge does not belong to the button: 554 misses and 555 hits.
    EXPECT_EQ(Room_FindDeckPageElement(554, 104), -1);
    g_LocalRoomFlag = 1;
    EXPECT_EQ(Room_FindDeckPageElement(600, 104), DECK_BACK);
    EXPECT_EQ(Room_FindDeckPageElement(450, 104), DECK_OK);
    // OK with nine cards: refused.
    std::fill(Deck(), Deck() + 9, kA);
    s_Effects.clear();
    Update(450, 104, &SInputState::leftButton);
    EXPECT_EQ(s_Effects, std::vector<int>{2});
}

// A slot's preview stands 207 px to the right, a collection card's 174 px plus half the card's
// width, 90 * 0.5 = 45. The height is kept between 258 and 720 - 258 = 462. At 950 the preview
// would reach 1157 and is held at 1092; at 1100 it changes to the card's left side, at 876.
TEST_F(RoomDeckPage, TheLargePreviewStandsBesideTheCardAndOnTheScreen)
{
    struct Case {
        const char* what;
        int x0, y0;
        bool collection;
        int x, y;
    };
    // 1280 x 720, a collection card of scale 0.5.
    for (const Case& c : {Case{"a slot", 300, 400, false, 507, 400},
                          Case{"a card", 300, 400, true, 519, 400},
                          Case{"near the top", 300, 200, true, 519, 258},
                          Case{"near the bottom", 300, 600, true, 519, 462},
                          Case{"a little over the right", 950, 400, false, 1092, 400},
                          Case{"far over the right", 1100, 400, true, 1100 + 174 + 45 - 90 - 353, 400}}) {
        int x = 0, y = 0;
        Room_GetCardPreviewPosition(c.x0, c.y0, c.collection, 0.5f, x, y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
    }
}

TEST_F(RoomDeckPage, TheRandomIconDrawsOnlyAUnitTheFilterLetsThrough)
{
    g_Room.units = {SRoomUnitEntry{20001, 0, 0, 0, 0, -1}, SRoomUnitEntry{20003, 0, 0, 0, 0, -1},
                    SRoomUnitEntry{20002, 0, 0, 0, 0, -1}};
    // The filter holds save indexes, not unit ids, and names the units left out. Of the three,
    // 20003 remains, placed in the middle so that neither the first nor the last entry is right by
    // chance.
    g_SaveData.RandomFilterUnits = {uint16_t(Game_GetUnitSaveIndex(20001)), uint16_t(Game_GetUnitSaveIndex(20002))};
    // One draw could land on 20003 by luck even if the filter were ignored, so twelve seeds are
    // tried.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Room_SeedRandom(seed);
        // Back to 20001 before each draw; otherwise the unit picked last time would pass the check
        // without a new pick.
        g_Room.unitIndex = 0;
        Room_PickRandomDeckUnit();
        EXPECT_EQ(Room_GetChosenUnit(), 20003) << "seed " << seed;
    }
}

TEST_F(RoomDeckPage, ALookPresetBringsItsPetWhenItIsOwned)
{
    const int index = Game_GetUnitSaveIndex(100);
    ASSERT_GE(index, 0);
    // The look sets are indexed by the unit's save index, and the save's list may be shorter than
    // that.
    if (int(g_SaveData.UnitLookSets.size()) <= index)
        g_SaveData.UnitLookSets.resize(size_t(index) + 1);
    SUnitLookSet& set = g_SaveData.UnitLookSets[size_t(index)];
    set.pets[1] = 5;
    set.pets[2] = 287; // a pet nobody owns
    int x = -1, y = -1;
    // Searches row by row for the first pixel the hit test gives to preset 1, so no coordinates
    // are fixed here. The outer loop ends once x is set.
    for (int py = 0; py < g_ResolutionHeight && x < 0; ++py)
        for (int px = 0; px < g_ResolutionWidth; ++px)
            if (Room_FindDeckPageElement(px, py) == DECK_PRESET + 1) {
                x = px;
                y = py;
                break;
            }
    ASSERT_GE(x, 0);
    Update(x, y, &SInputState::leftButton);
    EXPECT_EQ(g_Room.units[0].pet, 5);
    Update(x + 30, y, &SInputState::leftButton);
    ASSERT_EQ(Room_FindDeckPageElement(x + 30, y), DECK_PRESET + 2);
    // The pet of the preset before, 5, is not kept either: the unit ends up without one.
    EXPECT_EQ(g_Room.units[0].pet, -1) << "a pet that is not owned is not taken";
}

TEST_F(RoomDeckPage, AMemberWhoseHostFellSilentLeavesTheDeckPage)
{
    g_LocalRoomFlag = 0;
    g_OnlineSession = true;
    g_IsMatchHost = 0;
    g_LocalPlayer = 1;
    g_Players.resize(2);
    g_LobbyMembers.assign(2, SLobbyMember());
    g_HostMemberIndex = 0;
    // Member 0 is the host and the local player is member 1, so this is the entry whose silence
    // counts.
    g_LobbyMembers[0].state = 1;
    g_LobbyMembers[0].lastHeardTime = 1000;
    g_FrameTickCount = 1000 + 39000;
    g_Room.frameCounter = 100;
    Update(5, 5);
    EXPECT_EQ(g_Room.state, ROOM_DECK) << "a host heard 39 s ago is still there";
    // Exactly 40000 ms after the host was last heard is already too long, while 39000 ms was not.
    g_FrameTickCount = 1000 + 40000;
    Update(5, 5);
    EXPECT_NE(g_Room.state, ROOM_DECK);
    // TearDown does not reset these, so the test does it itself. The checks above are EXPECTs,
    // which let it run on to this point even when they fail.
    g_LobbyMembers.clear();
    g_HostMemberIndex = -1;
    g_OnlineSession = false;
    g_IsMatchHost = 1;
}

} // namespace
