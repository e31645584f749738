// Leaving the match scene: the next scene for local and online rooms by leave, normal end and
// drop-out, the records kept online, the wheel zoom kept, every presentation list emptied, and
// the local player's online unit statistics of an online match played to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/pause_menu.h"
#include "match/effect_particles.h"
#include "match/leave_match_scene.h"
#include "match/state/match_camera.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "matchview/star_confetti.h"
#include "frontend/room_state.h"
#include "match/state/online_session.h"
#include "profile/results/results_setup.h"
#include "profile/results/results_state.h"
#include "database/roster.h"
#include "shell/base/save_keys.h"
#include "shell/game_globals.h"
#include "shell/save_data.h"
#include "shell/scene_switch.h"
#include "tests/match/match_test_support.h"
#include "tests/support/test_steam.h"

namespace {

class LeaveMatch : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        wheelZoom_ = g_MatchCamera.wheelZoom;
        savedWheelZoom_ = g_SavedWheelZoom;
    }
    // The camera's wheel zoom back as it was: the tests after these lay the action row out by it.
    void TearDown() override
    {
        g_MatchCamera.wheelZoom = wheelZoom_;
        g_SavedWheelZoom = savedWheelZoom_;
        g_OnlineSession = false;
        g_MatchAbandoned = 0;
        g_MatchEndedFlag = 0;
        g_LocalPlayer = 0;
        MatchTest::TearDown();
    }

private:
    float wheelZoom_ = 0.0f;
    float savedWheelZoom_ = 0.0f;
};

TEST_F(LeaveMatch, TheNextSceneByRoomAndWayOfLeaving)
{
    struct SCase {
        const char* what;
        bool online, leave, ended;
        int autoTurns, local;
        int scene;
        bool init;
        int reason;       // of the ended session, -1 none
        bool recordsKept; // the player records survive
        int prepared;     // the results prepared for, -1 none
    } cases[] = {
        {"local, normal end", false, false, true, 0, 0, SCENE_RESULTS, true, -1, false, 0},
        {"local, pause menu quit", false, true, false, 0, 0, SCENE_ROOM, true, -1, false, -1},
        {"online, normal end", true, false, true, 0, 1, SCENE_RESULTS, true, -1, true, 1},
        {"online, spectator's normal end", true, false, true, 0, 4, SCENE_ROOM, false, -1, true, -1},
        {"online, quit", true, true, false, 0, 2, SCENE_ROOM, true, 4, false, -1},
        {"online, dropped out", true, false, false, 3, 2, SCENE_ROOM, false, 5, false, -1},
        {"online, quit after the end", true, true, true, 0, 2, SCENE_ROOM, false, 3, false, -1},
    };
    for (const SCase& c : cases) {
        SetUp();
        g_OnlineSession = c.online;
        g_MatchAbandoned = c.leave ? 1 : 0;
        g_MatchEndedFlag = c.ended ? 1 : 0;
        g_LocalPlayer = c.local;
        if (c.local < 4)
            P(c.local).autoTurns = c.autoTurns;
        g_Room.leaveReason = -1;
        g_Results.localPlayer = -1;
        g_Game.sceneId = SCENE_MATCH;
        Match_LeaveMatchScene();
        EXPECT_EQ(g_Game.sceneId, c.scene) << c.what;
        EXPECT_EQ(g_Game.sceneInit != 0, c.init) << c.what;
        EXPECT_EQ(g_Game.previousSceneId, SCENE_MATCH) << c.what;
        EXPECT_EQ(g_Room.leaveReason, c.reason) << c.what;
        EXPECT_EQ(!g_Players.empty(), c.recordsKept) << c.what;
        EXPECT_EQ(g_Results.localPlayer, c.prepared) << c.what;
        EXPECT_EQ(g_MatchAbandoned, 0) << c.what;
        TearDown();
    }
}

TEST_F(LeaveMatch, ThePresentationIsEmptiedAndTheWheelZoomKept)
{
    View_AddMessagePopup(0, 3, 0, Board_Vector(0.0f, 0.0f, 0.0f), 1, 200, false);
    View_SpawnPickupSprite(100, 0, 10.0f, 10.0f, 0);
    View_SpawnStarConfetti(20);
    View_ShowGameMessage(313, 100, 100, 0, true);
    g_MatchCamera.wheelZoom = 0.37f;
    Match_LeaveMatchScene();
    EXPECT_TRUE(g_MessagePopups.empty());
    EXPECT_TRUE(g_PickupSprites.empty());
    EXPECT_TRUE(g_StarConfetti.empty());
    EXPECT_FALSE(g_MessageBubble.visible);
    EXPECT_FLOAT_EQ(g_SavedWheelZoom, 0.37f);
    EXPECT_TRUE(g_DrawPile.empty() && g_DiscardPile.empty());
}

// The online unit statistics of the local player (unit 100: win 41, play 26; unit 101: win 44,
// play 29, its extra pair 215 / 214 once statistic 3 is above 49), 62 or 63 for a win by the final
// goal type, after an online match played to its end with a remote human still seated; nothing
// for a local match, with no remote human left, for a given-up match or outside the standard mode.
TEST_F(LeaveMatch, TheOnlineUnitStatisticsOfAWonAndALostMatch)
{
    const std::vector<int32_t> watched = {26, 29, 41, 44, 62, 63, 214, 215};
    struct SCase {
        const char* what;
        int32_t unit, placing, normaType, stat3, gameMode;
        bool online;
        int32_t remoteHumans;
        bool givenUp;
        std::vector<int32_t> raised;
    } cases[] = {
        {"won, goal type 3", 100, 0, 3, 0, 0, true, 1, false, {26, 41, 62}},
        {"won, goal type 5", 100, 0, 5, 0, 0, true, 2, false, {26, 41, 62}},
        {"lost", 100, 2, 3, 0, 0, true, 1, false, {26}},
        {"won, goal type 11, extra statistics", 101, 0, 11, 50, 0, true, 1, false, {29, 44, 63, 214, 215}},
        {"lost, extra statistics", 101, 1, 11, 50, 0, true, 1, false, {29, 214}},
        {"statistic 3 at 49", 101, 3, 1, 49, 0, true, 1, false, {29}},
        {"a local match", 100, 0, 3, 0, 0, false, 0, false, {}},
        {"no remote human left", 100, 0, 3, 0, 0, true, 0, false, {}},
        {"given up", 100, 0, 3, 0, 0, true, 1, true, {}},
        {"co-op", 100, 0, 3, 0, 3, true, 1, false, {}},
    };
    for (const SCase& c : cases) {
        SetUp();
        for (int32_t n : watched)
            testsupport::SetTestStat(n, 0);
        testsupport::SetTestStat(3, c.stat3);
        g_GameMode = c.gameMode;
        g_OnlineSession = c.online;
        g_MatchState.tallies.remotePlayerCounters[0] = c.remoteHumans;
        P(0).unitId = c.unit;
        P(0).placing = c.placing;
        P(0).normaType = c.normaType;
        g_MatchAbandoned = c.givenUp ? 1 : 0;
        g_MatchEndedFlag = c.givenUp ? 0 : 1;
        Match_LeaveMatchScene();
        for (int32_t n : watched) {
            const bool raised = std::find(c.raised.begin(), c.raised.end(), n) != c.raised.end();
            EXPECT_EQ(Net_GetStat(n), raised ? 1 : 0) << c.what << ": statistic " << n;
        }
        g_GameMode = 0;
        TearDown();
    }
}

// Nine knock-outs by unit 20005 in hat 8 (the save's counter) unlock its hair colour 8 when the
// results of a finished match start, shown as the figure of reward slot 8.
TEST_F(LeaveMatch, TheSavesKnockOutCounterUnlocksTheHairColourAtTheResults)
{
    const int r = Text_GetUnitRosterIndex(20005);
    ASSERT_GE(r, 0);
    for (const int32_t count : {8, 9}) {
        SetUp();
        g_SaveData.HairColourUnlocks[r][8] = 0;
        g_SaveData.KnockoutCount = count;
        g_MatchEndedFlag = 1;
        Match_LeaveMatchScene();
        Results_Init();
        EXPECT_EQ(g_SaveData.HairColourUnlocks[r][8] == savemark::kHair, count >= 9) << count;
        EXPECT_EQ(g_Results.rewardSlots[8], count >= 9 ? 0 : -1) << count;
        EXPECT_EQ(g_Results.figureCount, count >= 9 ? 1 : 0) << count;
        TearDown();
    }
    g_SaveData.KnockoutCount = 0;
}

} // namespace

namespace {

// A client takes the next session id the host announced when it leaves the match, once: the
// next match starts with nothing pending, so its host can be timed out again.
TEST_F(LeaveMatch, AClientTakesThePendingSessionIdOnce)
{
    g_OnlineSession = true;
    g_IsMatchHost = 0;
    g_LocalPlayer = 1;
    g_MatchEndedFlag = 1;
    g_SessionId = 0x1111;
    g_PendingSessionId = 0x2222;
    Match_LeaveMatchScene();
    EXPECT_EQ(g_SessionId, 0x2222);
    EXPECT_EQ(g_PendingSessionId, 0);
    g_IsMatchHost = 1;
}

} // namespace
