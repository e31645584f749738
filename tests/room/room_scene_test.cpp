// The room of a local free battle driven by input records: the seats it fills from the loaded
// save, BEGIN handing them to the match's records, BACK and the right button to the main menu,
// the seats kept when a given-up match comes back, a pool card put into the selected deck slot,
// the character column's labels opening the unit picker and the look editor, the deck the person
// edited kept over a visit to the menu, and READY and BACK only while the unit may be chosen.
#include <algorithm>
#include <set>

#include "board/field_info.h"
#include "board/field_names.h"
#include "database/card_def.h"
#include "frontend/game_mode_button.h"
#include "frontend/look_editor.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/random_filter_window.h"
#include "frontend/room_flags_stub.h"
#include "frontend/save_slot_load.h"
#include "frontend/ui/tooltip.h"
#include "frontend/unit_picker.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "match/state/room_match_setup_stub.h"
#include "room/room_deck_panel.h"
#include "room/room_filter_windows_stub.h"
#include "room/room_scene_stub.h"
#include "rules/starting_decks.h"
#include "shell/unit_availability.h"
#include "frontend/screen_records.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

class Room : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0)); // unit 100 in colour 1
        Game_FinishSaveSlotLoad();
        g_RoomSeats.clear();
        // One playable field: a single panel is enough for the room's draw.
        SFieldInfo field;
        field.width = field.height = 1;
        field.panels.assign(1, CPanel());
        field.loadError = FieldLoadOk;
        g_FieldList.assign(1, field);
        g_Game.previousSceneId = SCENE_MAIN_MENU;
    }
    void TearDown() override
    {
        g_FieldList.clear();
        g_Players.clear();
        g_MainMenuCharacter.Clear();
        Menu_ClearSharedCharacterFigures();
        fetest::SceneTest::TearDown();
    }
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.probe = [] { return g_RoomScene.state; };
        return RunScene(SCENE_ROOM, script, options);
    }
    // Enters and waits for the opening fade.
    void Enter()
    {
        const SSceneRun run = Run({Wait(60)}, true);
        ASSERT_EQ(ROOM_CHOOSE, g_RoomScene.state);
    }
    // Runs the room's own update until it hands over (the driver would run the next scene).
    void RunRoomUntilItLeaves()
    {
        for (int k = 0; k < 200 && g_Game.sceneId == SCENE_ROOM; ++k)
            Room_UpdateRoomScene();
    }
    std::vector<SSceneStep> ClickButton(int button)
    {
        int x = 0, y = 0;
        Room_GetButtonCentre(button, x, y);
        return Click(x, y, VK_LBUTTON);
    }
};

TEST_F(Room, SeatsTheSavesUnitAndThreeOtherComputerUnitsWithTheirStartingDecks)
{
    Enter();
    const std::vector<SRoomPlayer>& seats = g_RoomSeats;
    ASSERT_EQ(4u, seats.size());
    EXPECT_EQ(0, g_RoomLocalSeat);
    EXPECT_EQ(100, seats[0].unitId);
    EXPECT_EQ(kControllerLocalHuman, seats[0].controllerKind);
    ASSERT_FALSE(g_SaveData.UnitLooks.empty());
    EXPECT_TRUE(seats[0].looks[0] == g_SaveData.UnitLooks[0]);
    EXPECT_EQ(1, seats[0].looks[0].colourVariant);
    EXPECT_TRUE(std::equal(std::begin(seats[0].encodedName), std::end(seats[0].encodedName),
                           std::begin(g_SaveData.PlayerName)));
    std::set<int32_t> units;
    for (const SRoomPlayer& seat : seats) {
        units.insert(seat.unitId);
        EXPECT_TRUE(Db_HasUnit(seat.unitId)) << seat.unitId;
        EXPECT_TRUE(std::all_of(std::begin(seat.deck), std::end(seat.deck), [](int32_t c) { return c > 0; }))
            << "unit " << seat.unitId;
    }
    EXPECT_EQ(4u, units.size()) << "four different units";
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(kControllerLocalCpu, seats[size_t(i)].controllerKind);
}

TEST_F(Room, AnUnknownUnitInTheSaveIsSeatedAsTheStartingUnitInTheDefaultLook)
{
    g_ProfileUnitId = 987654;
    g_SaveData.StartingUnit = 101;
    Enter();
    ASSERT_EQ(4u, g_RoomSeats.size());
    EXPECT_EQ(101, g_RoomSeats[0].unitId);
    EXPECT_TRUE(g_RoomSeats[0].looks[0] == SUnitLook());
}

TEST_F(Room, BeginHandsTheSeatsToTheMatchAndSwitchesToIt)
{
    Enter();
    const std::vector<SRoomPlayer> seats = g_RoomSeats;
    const SSceneRun run = Run(ClickButton(kRoomHoverBegin), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 20));
    EXPECT_EQ(ROOM_LEAVE_TO_MATCH, g_RoomScene.state);
    RunRoomUntilItLeaves();
    ASSERT_EQ(SCENE_MATCH, g_Game.sceneId);
    ASSERT_EQ(4u, g_Players.size());
    EXPECT_EQ(0, g_LocalPlayer);
    EXPECT_EQ(0, g_MatchFieldNumber);
    EXPECT_EQ(GameModeStandard, g_GameMode);
    std::set<int32_t> turns, homes, order(g_MatchCardOrder, g_MatchCardOrder + 48);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seats[i].unitId, g_Players[i].unitId);
        EXPECT_EQ(seats[i].controllerKind, g_Players[i].controllerKind);
        EXPECT_TRUE(g_Players[i].looks[0] == seats[i].looks[0]);
        EXPECT_TRUE(std::equal(std::begin(seats[i].deck), std::end(seats[i].deck), std::begin(g_Players[i].deck)));
        turns.insert(g_Players[i].turnSlot);
        homes.insert(g_Players[i].homeSlot);
    }
    EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3}), turns);
    EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3}), homes);
    EXPECT_EQ(48u, order.size()) << "the card order is a permutation";
    EXPECT_EQ(47, *order.rbegin());

    // Giving the match up comes back to the same seats.
    g_RoomSeats[0].unitId = 102;
    g_Game.previousSceneId = SCENE_MATCH;
    Enter();
    EXPECT_EQ(102, g_RoomSeats[0].unitId);
}

TEST_F(Room, BeginWithTheCoopFaceStartsACoopBattle)
{
    g_RoomRememberedGameMode = GameModeCoopBoss;
    Enter();
    ASSERT_NE(0, g_GameModeButton->GetFace());
    const SSceneRun run = Run(ClickButton(kRoomHoverBegin), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 20));
    RunRoomUntilItLeaves();
    ASSERT_EQ(SCENE_MATCH, g_Game.sceneId);
    EXPECT_EQ(GameModeCoopBoss, g_GameMode);
    EXPECT_EQ(4u, g_Players.size());
    g_RoomRememberedGameMode = GameModeStandard;
}

TEST_F(Room, BeginWithoutAPlayableFieldStaysInTheRoom)
{
    Enter();
    g_FieldList.clear();
    Run(ClickButton(kRoomHoverBegin), false);
    RunRoomUntilItLeaves();
    EXPECT_EQ(SCENE_ROOM, g_Game.sceneId);
    EXPECT_EQ(ROOM_CHOOSE, g_RoomScene.state);
}

TEST_F(Room, BackAndTheRightButtonLeaveForTheMainMenu)
{
    for (int way = 0; way < 2; ++way) {
        Enter();
        const SSceneRun run = Run(way == 0 ? ClickButton(kRoomHoverBack) : Click(100, 100, VK_RBUTTON), false);
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2)) << way;
        RunRoomUntilItLeaves();
        EXPECT_EQ(SCENE_MAIN_MENU, g_Game.sceneId) << way;
    }
}

// The buttons' boxes grow with the screen but stop half-way between them: a click near the
// inner edge of either is taken by that button on every screen size.
TEST_F(Room, BeginAndBackTakeTheClicksOnTheirOwnHalfAtEverySize)
{
    const int width = g_ResolutionWidth, height = g_ResolutionHeight;
    const float sx = g_ScaleX, sy = g_ScaleY;
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1600, 900}, std::pair{1920, 1080}}) {
        g_ResolutionWidth = w;
        g_ResolutionHeight = h;
        g_ScaleX = float(w) / 800.0f;
        g_ScaleY = float(h) / 600.0f;
        for (int button : {kRoomHoverBegin, kRoomHoverBack}) {
            Enter();
            int x = 0, y = 0;
            Room_GetButtonCentre(button, x, y);
            x += button == kRoomHoverBegin ? 70 : -70; // towards the other button
            Run(Click(x, y, VK_LBUTTON), false);
            EXPECT_EQ(button == kRoomHoverBegin ? ROOM_LEAVE_TO_MATCH : ROOM_LEAVE_TO_MENU, g_RoomScene.state)
                << w << "x" << h << " button " << button;
            RunRoomUntilItLeaves();
        }
    }
    g_ResolutionWidth = width;
    g_ResolutionHeight = height;
    g_ScaleX = sx;
    g_ScaleY = sy;
}

TEST_F(Room, APoolCardGoesIntoTheSelectedDeckSlot)
{
    Db_BuildCardTable(); // the pool lists the cards of the table
    Enter();
    ASSERT_FALSE(g_RoomPanel.pool.empty());
    int x = 0, y = 0;
    Room_GetDeckSlotCentre(3, x, y);
    Run(Click(x, y, VK_LBUTTON), false);
    EXPECT_EQ(3, g_RoomPanel.selectedSlot);
    const SPoolGrid grid = Room_FitPoolGrid(g_ResolutionWidth, g_ResolutionHeight);
    const int k = std::min(int(g_RoomPanel.pool.size()), grid.perPage) - 1;
    Room_GetPoolCardCentre(grid, k, x, y);
    const SSceneRun run = Run(Click(x, y, VK_LBUTTON), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 10));
    EXPECT_EQ(g_RoomPanel.pool[size_t(k)].cardId, g_RoomSeats[0].deck[3]);
    EXPECT_EQ(4, g_RoomPanel.selectedSlot) << "the next slot is selected";
    // The first page has no page before it.
    int l = 0, t = 0, r = 0, b = 0;
    Room_GetPageButtonRect(0, l, t, r, b);
    EXPECT_TRUE(Run(Click((l + r) / 2, (t + b) / 2, VK_LBUTTON), false).Asked(SOUND_REQUEST_EFFECT, 2));
    EXPECT_EQ(0, g_RoomPanel.page);
    // The match gets the deck as it stands.
    Run(ClickButton(kRoomHoverBegin), false);
    RunRoomUntilItLeaves();
    ASSERT_EQ(4u, g_Players.size());
    EXPECT_EQ(g_RoomSeats[0].deck[3], g_Players[0].deck[3]);
}

// The local deck as the person left it comes back after the main menu; a new unit brings its own
// starting deck, and the computer players' decks are made again.
TEST_F(Room, TheEditedDeckIsKeptWhenThePersonComesBack)
{
    Enter();
    int32_t edited[10] = {};
    std::copy(std::begin(g_RoomSeats[0].deck), std::end(g_RoomSeats[0].deck), edited);
    edited[6] = 160;
    edited[9] = 161;
    std::copy(std::begin(edited), std::end(edited), g_RoomSeats[0].deck);
    Run(ClickButton(kRoomHoverBack), false);
    RunRoomUntilItLeaves();
    ASSERT_EQ(SCENE_MAIN_MENU, g_Game.sceneId);
    for (int visit = 0; visit < 2; ++visit) {
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        Enter();
        EXPECT_TRUE(std::equal(std::begin(edited), std::end(edited), std::begin(g_RoomSeats[0].deck)))
            << "visit " << visit;
    }
    // The save's unit changed meanwhile: its own starting deck.
    g_ProfileUnitId = 101;
    g_Game.previousSceneId = SCENE_MAIN_MENU;
    Enter();
    ASSERT_EQ(101, g_RoomSeats[0].unitId);
    int32_t fresh[10] = {};
    Rule_BuildStartingDeck(101, fresh, 10, -1);
    for (int k = 0; k < 5; ++k) // the fixed part of the starting deck
        EXPECT_EQ(fresh[k], g_RoomSeats[0].deck[k]) << k;
}

// READY and BACK are shown and taken only while the local unit may be chosen; BACK only while one
// of the room's two mode flags is set, READY then standing left of it.
TEST_F(Room, ReadyAndBackOnlyWhileTheUnitMayBeChosen)
{
    Enter();
    EXPECT_TRUE(Room_ShowsReadyButton());
    EXPECT_TRUE(Room_ShowsBackButton());
    g_OnlineRoomFlag = 0;
    g_LocalRoomFlag = 0;
    EXPECT_TRUE(Room_ShowsReadyButton());
    EXPECT_FALSE(Room_ShowsBackButton());
    g_LocalRoomFlag = 1;
    EXPECT_TRUE(Room_ShowsBackButton());
    g_LocalRoomFlag = 0;
    g_OnlineRoomFlag = 1;

    // Where they stand: READY alone at the right; with BACK, READY moves left and BACK takes the
    // right, on the line above the deck row.
    const int height = g_ResolutionHeight;
    struct SCase {
        int height;
        uint8_t flag;
        int readyX, backX, y;
    };
    for (const SCase c : {SCase{720, 0, 710, 0, 140}, SCase{720, 1, 560, 710, 140}, SCase{600, 0, 624, 0, 104},
                          SCase{600, 1, 474, 624, 104}}) {
        g_ResolutionHeight = c.height;
        g_OnlineRoomFlag = c.flag;
        int x = 0, y = 0;
        Room_GetButtonCentre(kRoomHoverBegin, x, y);
        EXPECT_EQ(x, c.readyX) << c.height << " flag " << int(c.flag);
        EXPECT_EQ(y, c.y) << c.height;
        if (c.flag) {
            Room_GetButtonCentre(kRoomHoverBack, x, y);
            EXPECT_EQ(x, c.backX) << c.height;
            EXPECT_EQ(y, c.y) << c.height;
        }
    }
    g_ResolutionHeight = height;
    g_OnlineRoomFlag = 1;

    // A neutral unit of the fields: no player may choose it.
    const int32_t locked = 10015;
    ASSERT_FALSE(Game_IsUnitAvailable({locked, 1, 0, 1}));
    g_RoomSeats[0].unitId = locked;
    EXPECT_FALSE(Room_ShowsReadyButton());
    EXPECT_FALSE(Room_ShowsBackButton());
    Run(ClickButton(kRoomHoverBegin), false);
    EXPECT_EQ(ROOM_CHOOSE, g_RoomScene.state) << "no READY to click";
}

TEST_F(Room, TheCharacterLabelsOpenThePickerAndTheLookEditorWhoseLookTheSaveKeeps)
{
    Enter();
    int cx = 0, py = 0, pickerY = 0, editorY = 0;
    Room_GetCharacterColumn(cx, py, pickerY, editorY);
    Run(Click(cx, pickerY, VK_LBUTTON), false);
    EXPECT_TRUE(Menu_IsUnitPickerOpen());
    Run(Click(10, 10, VK_RBUTTON), false); // cancelled
    EXPECT_FALSE(Menu_IsUnitPickerOpen());
    EXPECT_EQ(ROOM_CHOOSE, g_RoomScene.state);

    Run(Click(cx, editorY, VK_LBUTTON), false);
    ASSERT_TRUE(g_LookEditor.open);
    EXPECT_EQ(100, Menu_GetLookEditorUnit());
    g_RoomSeats[0].looks[0].pose = 0; // what the editor chose
    Run(Click(g_ResolutionWidth / 2, g_ResolutionHeight / 2 + 226, VK_LBUTTON), false); // its OK
    EXPECT_FALSE(g_LookEditor.open);
    ASSERT_EQ(2u, g_SaveData.UnitLooks.size());
    EXPECT_EQ(g_RoomSeats[0].looks[0], g_SaveData.UnitLooks[0]);
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_EQ(g_RoomSeats[0].looks[0], g_SaveData.UnitLooks[0]);
}

TEST_F(Room, TheFieldFilterKeepsItsChoiceInTheSaveAndBeginDrawsWithinIt)
{
    g_FieldList.assign(3, g_FieldList[0]); // three playable fields
    Enter();
    int x = 0, y = 0;
    Room_GetFilterButtonCentre(ROOM_FILTER_FIELDS, x, y);
    Run(Click(x, y, VK_LBUTTON), false);
    RandomFilterWindow* w = Room_GetFilterWindow(ROOM_FILTER_FIELDS);
    ASSERT_TRUE(w && w->IsVisible());
    ASSERT_EQ(3u, w->GetShown().size());
    // Fields 1 and 3 unchecked, then the right button closes the window: the save keeps them.
    for (int i : {0, 2}) {
        w->GetEntryPosition(i, x, y);
        Run(Click(x + 10, y + 10, VK_LBUTTON), false);
    }
    Run(Click(10, 700, VK_RBUTTON), false);
    EXPECT_FALSE(w->IsVisible());
    EXPECT_EQ(ROOM_CHOOSE, g_RoomScene.state) << "the closing click does not leave the room";
    EXPECT_EQ((std::vector<uint16_t>{0, 2}), g_SaveData.RandomFilterFields);
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    EXPECT_EQ((std::vector<uint16_t>{0, 2}), g_SaveData.RandomFilterFields);
    for (int attempt = 0; attempt < 4; ++attempt) {
        g_Game.previousSceneId = SCENE_MATCH;
        Enter();
        Run(ClickButton(kRoomHoverBegin), false);
        RunRoomUntilItLeaves();
        ASSERT_EQ(SCENE_MATCH, g_Game.sceneId);
        EXPECT_EQ(1, g_MatchFieldNumber);
        g_Game.sceneId = SCENE_ROOM;
    }
}

// The field events' window: columns of at most eight, and the hovered event's description in the
// shared tooltip, drawn over the window.
TEST_F(Room, TheFieldEventFilterListsEightARowAndShowsTheHoveredDescription)
{
    const std::vector<SFieldEventListEntry> saved = g_FieldEventList;
    g_FieldEventList.clear();
    for (int n = 1; n <= 10; ++n) {
        SFieldEventListEntry e;
        e.number = n;
        e.selectable = 1;
        e.name = "Event " + std::string(1, char('A' + n));
        e.description = "What event " + std::to_string(n) + " does";
        g_FieldEventList.push_back(e);
    }
    CQZATooltip tip;
    g_SharedTooltip = &tip;
    Enter();
    int x = 0, y = 0;
    Room_GetFilterButtonCentre(ROOM_FILTER_FIELD_EVENTS, x, y);
    Run(Click(x, y, VK_LBUTTON), false);
    RandomFilterWindow* w = Room_GetFilterWindow(ROOM_FILTER_FIELD_EVENTS);
    ASSERT_TRUE(w && w->IsVisible());
    EXPECT_EQ((std::vector<int32_t>{5, 5}), w->GetColumns());
    w->GetEntryPosition(0, x, y);
    Run({Move(x + 10, y + 12), Wait(2)}, false);
    ASSERT_EQ(0, w->GetHovered());
    Room_DrawFilterWindows();
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_EQ("What event 1 does", tip.GetText().text);
    // Moving off the entries takes the tooltip away at the next draw.
    Run({Move(5, 700), Wait(2)}, false);
    Room_DrawFilterWindows();
    EXPECT_FALSE(tip.IsVisible());
    g_SharedTooltip = nullptr;
    Room_ReleaseFilterWindows();
    g_FieldEventList = saved;
}

} // namespace
