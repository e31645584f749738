// A survey, not a check: run by hand (--gtest_also_run_disabled_tests) to list, per room seed,
// the person's first card of a room match (the draw pile's first card, the person being seat 0)
// with its area range and star cost; the person plays unit 102, as the process tests' new save
// does. It helps pick seeds for process tests that need a hand of a kind. A second survey plays
// the room's seeded matches headless with the person seated as another unit (a computer standing
// in for the person) and lists when the person's hand first passes its limit and when an area card
// is first in hand and first usable.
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
#include "match/state/player_resources.h"
#include "match/state/prompt_records.h"
#include "match/state/room_match_setup_stub.h"
#include "platform/win32/program_options.h"
#include "rules/card_use_rules.h"
#include "rules/starting_decks.h"
#include "room/room_scene_stub.h"
#include "shell/game_globals.h"
#include "frontend/room_flags_stub.h"
#include "frontend/screen_records.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/match_run_winner.h"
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

namespace {

// When something first happened to the person (seat 0) of a match: the person's turn (1 the
// first), its chapter and the update; turn 0 when it never did.
struct SFirst {
    int turn = 0, chapter = 0;
    long update = 0;
    void Note(int t, long u)
    {
        if (turn == 0) {
            turn = t;
            chapter = g_ChapterCounter;
            update = u;
        }
    }
    std::string Text() const
    {
        return turn == 0 ? std::string("never")
                         : "turn " + std::to_string(turn) + " (chapter " + std::to_string(chapter) + ", update " +
                               std::to_string(update) + ")";
    }
};

bool IsAreaCard(int32_t card)
{
    const SCardDef* def = Db_FindCard(card);
    return def && def->areaRadius > 0;
}

// The room of a new save (unit 102) on field 0 at goal level 3, as the person plays test's room:
// the person then picks `unit` in the room, which gets its starting deck, and BEGIN starts the
// match. A computer plays the person's seat; the process test's person plays other cards, so the
// later a line's events, the less the process run may follow it ("kept": when the cards the seat
// received would pass the limit had it used none, the process test's keeping person's line). The
// matches one process plays after another are not quite alike from run to run.
TEST(RoomHandSurvey, DISABLED_WhenThePersonsHandFirstPassesItsLimitAndHoldsAnAreaCard)
{
    ASSERT_TRUE(testsupport::LoadOfficialFieldsOnce());
    const SProgramOptions saved = Win32_GetProgramOptions();
    for (int32_t unit : {20003, 20006})
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SProgramOptions o = saved;
            o.roomSeeded = true;
            o.roomSeed = seed;
            o.roomField = 0;
            o.goalLevel = 3;
            Win32_ApplyProgramOptions(o);
            g_RoomSeats.clear();
            g_RoomLocalSeat = -1;
            g_ProfileUnitId = 102;
            Room_FillLocalRoom();
            SRoomPlayer& local = g_RoomSeats[0];
            local.unitId = unit;
            Rule_BuildStartingDeck(unit, local.deck, 10, -1);
            ASSERT_TRUE(Room_StartLocalMatch());
            g_IsMatchHost = 1;
            g_UpdatesPerFrame = 1;
            g_UpdateCounter = 0;
            g_FrameDeltaMs = 1000.0f / 60.0f;
            g_FrameTickCount = 0;
            // `kept`: when the cards received would pass the limit had the person kept them all.
            SFirst over, kept, held, usable;
            int turns = 0, lastSlot = -1, received = 0;
            size_t handBefore = 0;
            long u = 0;
            for (; u < 400000; ++u) {
                if (!g_Players.empty())
                    g_Players[0].controllerKind = kControllerLocalCpu;
                if (!testsupport::UpdateCpuMatch())
                    break;
                const CInGamePlayer& p = g_Players[0];
                if (g_CurrentPlayer != lastSlot && g_CurrentPlayer == p.turnSlot)
                    ++turns;
                lastSlot = g_CurrentPlayer;
                if (g_HandDiscardPrompt.active && g_HandDiscardPrompt.player == 0)
                    over.Note(turns, u);
                received += p.hand.size() > handBefore ? int(p.hand.size() - handBefore) : 0;
                handBefore = p.hand.size();
                if (received > Match_GetHandLimit(p))
                    kept.Note(turns, u);
                for (const SHandCard& h : p.hand)
                    if (IsAreaCard(h.cardId)) {
                        held.Note(turns, u);
                        if ((g_MatchPhase == 200 || g_MatchPhase == 201) && g_CurrentPlayer == p.turnSlot &&
                            Rule_CanUseCard(h.cardId, 0, true, true))
                            usable.Note(turns, u);
                    }
            }
            std::printf("unit %d seed %u: units %d %d %d %d, the hand passes its limit %s (kept, %s); "
                        "an area card in hand %s, usable %s; %d turns, %ld updates, winner %d, the person's level %d\n",
                        unit, seed, g_Players[0].unitId, g_Players[1].unitId, g_Players[2].unitId,
                        g_Players[3].unitId, over.Text().c_str(), kept.Text().c_str(), held.Text().c_str(),
                        usable.Text().c_str(), turns, u, Game_GetMatchRunWinner(), g_Players[0].level);
        }
    Win32_ApplyProgramOptions(saved);
    g_Players.clear();
    g_RoomSeats.clear();
}

} // namespace
