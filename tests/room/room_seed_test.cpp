// The room's test settings: with a room seed the computer seats' units, the turn order, the homes,
// the draw pile's order and the field of the room's match are the seed's, alike on every visit;
// a room field fixes the field, and an unplayable one keeps the person in the room.
#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/save_slot_load.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "match/state/room_match_setup_stub.h"
#include "platform/win32/program_options.h"
#include "room/room_scene_stub.h"
#include "frontend/room_flags_stub.h"
#include "frontend/screen_records.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

// What a room's match was started with.
struct SStarted {
    std::vector<int32_t> units, turns, homes;
    std::vector<uint8_t> order;
    int field = -1;
    bool operator==(const SStarted&) const = default;
};

class RoomSeed : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        m_Options = Win32_GetProgramOptions();
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        Game_FinishSaveSlotLoad();
        SFieldInfo field;
        field.width = field.height = 1;
        field.panels.assign(1, CPanel());
        field.loadError = FieldLoadOk;
        g_FieldList.assign(6, field); // six playable fields
    }
    void TearDown() override
    {
        Win32_ApplyProgramOptions(m_Options);
        g_FieldList.clear();
        g_Players.clear();
        g_RoomSeats.clear();
        g_MainMenuCharacter.Clear();
        Menu_ClearSharedCharacterFigures();
        fetest::SceneTest::TearDown();
    }
    void Use(uint32_t seed, int field = -1)
    {
        SProgramOptions o = m_Options;
        o.roomSeeded = true;
        o.roomSeed = seed;
        o.roomField = field;
        Win32_ApplyProgramOptions(o);
    }
    // A visit from the main menu: the room fills its seats and BEGIN starts the match.
    SStarted Visit()
    {
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        SSceneRunOptions options;
        options.enter = true;
        RunScene(SCENE_ROOM, {Wait(60)}, options);
        EXPECT_TRUE(Room_StartLocalMatch());
        SStarted s;
        for (const CInGamePlayer& p : g_Players) {
            s.units.push_back(p.unitId);
            s.turns.push_back(p.turnSlot);
            s.homes.push_back(p.homeSlot);
        }
        s.order.assign(g_MatchCardOrder, g_MatchCardOrder + 48);
        s.field = g_MatchFieldNumber;
        return s;
    }

    SProgramOptions m_Options;
};

TEST_F(RoomSeed, TheSameSeedStartsTheSameMatchOnEveryVisit)
{
    Use(42);
    const SStarted first = Visit();
    ASSERT_EQ(first.units.size(), 4u);
    EXPECT_EQ(first.units[0], 100) << "the save's unit stays the person's";
    std::vector<int32_t> units = first.units, turns = first.turns, homes = first.homes;
    std::sort(units.begin(), units.end());
    EXPECT_EQ(std::unique(units.begin(), units.end()), units.end()) << "four different units";
    std::sort(turns.begin(), turns.end());
    std::sort(homes.begin(), homes.end());
    EXPECT_EQ(turns, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(homes, (std::vector<int32_t>{0, 1, 2, 3}));
    std::vector<uint8_t> order = first.order;
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < order.size(); ++i)
        ASSERT_EQ(order[i], i) << "the card order is a permutation";

    EXPECT_TRUE(Visit() == first);
    Use(43);
    const SStarted other = Visit();
    EXPECT_NE(other.order, first.order) << "another seed, another draw pile";
}

TEST_F(RoomSeed, TheRoomFieldIsPlayedAndAnUnplayableOneKeepsThePersonInTheRoom)
{
    for (int field : {0, 4}) {
        Use(7, field);
        EXPECT_EQ(Visit().field, field);
    }
    g_FieldList[5].loadError = FieldLoadUnreadable;
    Use(7, 5);
    g_Game.previousSceneId = SCENE_MAIN_MENU;
    SSceneRunOptions options;
    options.enter = true;
    RunScene(SCENE_ROOM, {Wait(60)}, options);
    EXPECT_FALSE(Room_StartLocalMatch());
}

} // namespace
