// A survey, not a check: run by hand (--gtest_also_run_disabled_tests) to list, per room seed,
// the person's first card of a room match (the draw pile's first card, the person being seat 0)
// with its area range and star cost; the person plays unit 102, as the process tests' new save
// does. It helps pick seeds for process tests that need a hand of a kind.
#include <cstdio>
#include <string>
#include <vector>

#include "board/field_info.h"
#include "database/card_def.h"
#include "frontend/menu_character.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/save_slot_load.h"
#include "match/match_setup.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "match/state/room_match_setup_stub.h"
#include "platform/win32/program_options.h"
#include "room/room_scene_stub.h"
#include "shell/game_globals.h"
#include "frontend/room_flags_stub.h"
#include "frontend/screen_records.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/cpu_match.h"

namespace {

using namespace testsupport;

class RoomSeedSurvey : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        Db_BuildCardTable(); // the decks are dealt from the card table
        m_Options = Win32_GetProgramOptions();
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        Game_FinishSaveSlotLoad();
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
        g_RoomSeats.clear();
        g_MainMenuCharacter.Clear();
        Menu_ClearSharedCharacterFigures();
        fetest::SceneTest::TearDown();
    }
    SProgramOptions m_Options;
};

TEST_F(RoomSeedSurvey, DISABLED_ThePersonsFirstCardPerSeed)
{
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SProgramOptions o = m_Options;
        o.roomSeeded = true;
        o.roomSeed = seed;
        o.roomField = 0;
        Win32_ApplyProgramOptions(o);
        g_RoomSeats.clear();
        g_ProfileUnitId = 102;
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        SSceneRunOptions options;
        options.enter = true;
        RunScene(SCENE_ROOM, {Wait(60)}, options);
        ASSERT_TRUE(Room_StartLocalMatch());
        const std::vector<int32_t> pile = Match_BuildDrawPile();
        const SCardDef* def = Db_FindCard(pile[0]);
        std::printf("seed %u: units %d %d %d %d, first card %d area %d cost %d, next %d %d %d\n", seed,
                    g_Players[0].unitId, g_Players[1].unitId, g_Players[2].unitId, g_Players[3].unitId, pile[0],
                    def ? def->areaRadius : -9, def ? def->starCost : -9, pile[1], pile[2], pile[3]);
    }
}

} // namespace

namespace {

// Per official field: each home's distance in steps to the nearest panel where the road meets
// three or more others (a fork), along the road.
TEST(RoomFieldSurvey, DISABLED_TheStepsFromEachHomeToTheNearestFork)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    for (size_t f = 0; f < g_FieldList.size(); ++f) {
        const SFieldInfo& field = g_FieldList[f];
        const int w = field.width, h = field.height;
        const auto panel = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && size_t(y * w + x) < field.panels.size() &&
                   field.panels[size_t(y * w + x)].IsPanel();
        };
        const auto ways = [&](int n) {
            const int x = n % w, y = n / w;
            return int(panel(x - 1, y)) + int(panel(x + 1, y)) + int(panel(x, y - 1)) + int(panel(x, y + 1));
        };
        std::string homes;
        for (int n = 0; n < w * h && size_t(n) < field.panels.size(); ++n) {
            if (field.panels[size_t(n)].GetBaseKind() != PanelHome)
                continue;
            std::vector<int> dist(size_t(w * h), -1);
            std::vector<int> queue = {n};
            dist[size_t(n)] = 0;
            int found = -1;
            for (size_t q = 0; q < queue.size() && found < 0; ++q) {
                const int at = queue[q];
                if (ways(at) >= 3) {
                    found = dist[size_t(at)];
                    break;
                }
                const int x = at % w, y = at / w;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (panel(x + dx, y + dy) && dist[size_t((y + dy) * w + x + dx)] < 0) {
                        dist[size_t((y + dy) * w + x + dx)] = dist[size_t(at)] + 1;
                        queue.push_back((y + dy) * w + x + dx);
                    }
            }
            homes += " " + std::to_string(found);
        }
        std::printf("field %zu (%dx%d, error %d): forks at%s\n", f, w, h, int(field.loadError), homes.c_str());
    }
}

} // namespace
