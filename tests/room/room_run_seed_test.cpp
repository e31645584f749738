// The program's room settings on the room's match start: with a room seed the computer players'
// units, the turn order, the homes, the draw pile's order and a random field are the seed's, alike
// on every start; a room field fixes the field, and one that cannot be played leaves the room's
// choice.
#include <algorithm>
#include <vector>

#include "board/field_info.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "platform/win32/program_options.h"
#include "room/room_figures.h"
#include "room/room_match_start.h"
#include "room/room_random.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "tests/frontend/scene_fixture.h"

namespace {

// What a room's match was started with.
struct SStarted {
    std::vector<int32_t> units, turns, homes;
    std::vector<uint8_t> order;
    int field = -2;
    bool operator==(const SStarted&) const = default;
};

class RoomRunSeed : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        m_Options = Win32_GetProgramOptions();
        g_OnlineSession = false;
        g_IsMatchHost = 1;
        g_IsCampaignStage = 0;
        g_GameMode = GameModeStandard;
        g_SaveData.ObtainedCards.push_back(SObtainedCard{20, 1}); // fields 0 and 1 open
        SFieldInfo field;
        field.width = field.height = 1;
        field.panels.assign(1, CPanel());
        field.loadError = FieldLoadOk;
        g_FieldList.assign(6, field);
    }
    void TearDown() override
    {
        Win32_ApplyProgramOptions(m_Options);
        g_FieldList.clear();
        g_Players.clear();
        Room_ClearMemberFigures(); // the seats' figures a test showed go with the device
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
    // A start from the deck page: the local human with unit 100, three computer seats, a random
    // field; the room's own draws begin elsewhere each time, as on another visit.
    SStarted Start(uint32_t roomDraws)
    {
        Room_SeedRandom(roomDraws);
        g_Players.clear();
        g_Players.resize(4);
        g_Players[0].controllerKind = kControllerLocalHuman;
        g_Players[0].unitId = 100;
        for (size_t i = 1; i < 4; ++i)
            g_Players[i].controllerKind = kControllerLocalCpu;
        g_LocalPlayer = 0;
        g_MatchFieldNumber = -1;
        g_RoomRandomFieldFlag = 0;
        g_Room.state = ROOM_DECK;
        Room_StartMatch();
        EXPECT_EQ(g_Room.state, ROOM_MATCH_STARTED);
        SStarted s;
        for (const CInGamePlayer& p : g_Players) {
            s.units.push_back(p.unitId);
            s.turns.push_back(p.turnSlot);
            s.homes.push_back(p.homeSlot);
        }
        s.order.assign(g_Room.drawPileOrder, g_Room.drawPileOrder + 48);
        s.field = g_MatchFieldNumber;
        return s;
    }

    SProgramOptions m_Options;
};

TEST_F(RoomRunSeed, TheSameSeedStartsTheSameMatchEveryTime)
{
    Use(42);
    const SStarted first = Start(1);
    ASSERT_EQ(first.units.size(), 4u);
    EXPECT_EQ(first.units[0], 100) << "the human keeps the unit";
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
        ASSERT_EQ(order[i], i) << "the draw pile's order is a permutation";
    EXPECT_GE(first.field, 0) << "the random field is drawn";

    EXPECT_TRUE(Start(2) == first) << "the seed, not the room's earlier draws, decides";
    Use(43);
    EXPECT_NE(Start(1).order, first.order) << "another seed, another draw pile";
}

TEST_F(RoomRunSeed, TheRoomFieldIsPlayedAndAnUnplayableOneLeavesTheRoomsChoice)
{
    for (int field : {0, 4}) {
        Use(7, field);
        EXPECT_EQ(Start(1).field, field);
    }
    g_FieldList[5].loadError = FieldLoadUnreadable;
    Use(7);
    const int drawn = Start(1).field;
    Use(7, 5);
    EXPECT_EQ(Start(1).field, drawn);
}

} // namespace
