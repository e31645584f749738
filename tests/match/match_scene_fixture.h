// The match scene's tests: the match set-up of the match tests, the scene entered afresh at one
// update a frame with no online notice and no pause, player 0's turn, and updates of the scene.
#pragma once

#include "match/match_scene.h"
#include "match/pause_menu.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "tests/match/match_test_support.h"

namespace matchtest {

class MatchSceneTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_Game.sceneInit = 0;
        g_UpdatesPerFrame = 1;
        g_UpdateCounter = 0;
        g_OnlineMatchNotice = SOnlineMatchNotice();
        g_PauseMenu = SPauseMenu();
        g_CurrentPlayer = 0;
        g_MatchPhaseTimer = 0;
    }
    // n updates of the match scene, the update counter moving on as the frame loop moves it.
    void Update(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            Match_UpdateMatchScene();
            g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        }
    }
};

} // namespace matchtest
