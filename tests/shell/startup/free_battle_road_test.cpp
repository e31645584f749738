// The roads into the room through the scene table, headless: the campaign select's free-battle
// figure opens the local rules page, its back and a right click return to the main menu, and the
// main menu's free battle opens the online lobby list.
#include "campaign/campaign_select_stub.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "room/room_scene.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using testsupport::Click;
using testsupport::RunScene;
using testsupport::Script;
using testsupport::SSceneRunOptions;
using testsupport::Wait;

class FreeBattleRoad : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        WriteFixtureSave();
        g_Game.previousSceneId = SCENE_MAIN_MENU;
        g_LocalRoomFlag = 0;
        g_IsCampaignStage = 1;
    }
    void TearDown() override
    {
        if (g_Game.sceneId == SCENE_ROOM)
            Room_Leave(); // the room's windows go with the device
        g_Players.clear();
        g_LocalRoomFlag = 0;
        g_IsCampaignStage = 0;
        fetest::SceneTest::TearDown();
    }
    static SSceneRunOptions Probed()
    {
        SSceneRunOptions o;
        o.probe = [] { return g_Game.sceneId == SCENE_ROOM ? g_Room.state : -1; };
        return o;
    }
};

TEST_F(FreeBattleRoad, TheCampaignSelectsFigureOpensTheLocalRulesPage)
{
    const SCampaignSelectBox fig = Story_GetFreeBattleFigureBox();
    const auto run = RunScene(SCENE_CAMPAIGN_SELECT,
                              Script({{Wait(400)}, Click((fig.left + fig.right) / 2, (fig.top + fig.bottom) / 2, VK_LBUTTON),
                                      {Wait(900)}}),
                              Probed());
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 20));
    EXPECT_EQ(run.nextScene, SCENE_ROOM);
    EXPECT_EQ(g_LocalRoomFlag, 1);
    EXPECT_EQ(g_IsCampaignStage, 0);
    // Through the fresh rules page's fade to the page that takes clicks.
    const int enter = run.FirstState(ROOM_RULES_ENTER), rules = run.FirstState(ROOM_RULES);
    EXPECT_GE(enter, 0);
    EXPECT_GT(rules, enter);
}

TEST_F(FreeBattleRoad, BackOrARightClickReturnsToTheMainMenu)
{
    const SCampaignSelectBox back = Story_GetCampaignBackBox();
    const int keys[] = {VK_LBUTTON, VK_RBUTTON};
    for (const int key : keys) {
        SCOPED_TRACE(key);
        const int x = key == VK_LBUTTON ? (back.left + back.right) / 2 : 40;
        const auto run = RunScene(SCENE_CAMPAIGN_SELECT, Script({{Wait(400)}, Click(x, back.top + 10, key), {Wait(200)}}));
        EXPECT_EQ(run.nextScene, SCENE_MAIN_MENU);
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
        EXPECT_FALSE(run.Asked(SOUND_REQUEST_EFFECT, 20));
        EXPECT_EQ(g_LocalRoomFlag, 0);
    }
}

TEST_F(FreeBattleRoad, AClickBeforeTheFadeEndsOrBesideTheFigureStays)
{
    const SCampaignSelectBox fig = Story_GetFreeBattleFigureBox();
    const auto run = RunScene(SCENE_CAMPAIGN_SELECT,
                              Script({Click((fig.left + fig.right) / 2, fig.top + 20, VK_LBUTTON),
                                      {Wait(400)}, Click(fig.left - 30, fig.top + 20, VK_LBUTTON), {Wait(200)}}));
    EXPECT_EQ(run.nextScene, SCENE_CAMPAIGN_SELECT);
    EXPECT_EQ(g_LocalRoomFlag, 0);
}

TEST_F(FreeBattleRoad, TheMainMenusFreeBattleOpensTheLobbyList)
{
    g_LocalRoomFlag = 0;
    g_IsCampaignStage = 0;
    const auto run = RunScene(SCENE_ROOM, {Wait(400)}, Probed());
    EXPECT_GE(run.FirstState(ROOM_LOBBY_LIST), 0);
    EXPECT_EQ(run.FirstState(ROOM_RULES), -1);
}

} // namespace
