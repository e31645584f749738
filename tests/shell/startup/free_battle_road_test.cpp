// The roads into the room through the scene table, headless: the campaign select's free-battle
// figure opens the local rules page, its back and a right click return to the main menu, and the
// main menu's free battle opens the online lobby list.
#include "campaign/campaign_select.h"
#include "engine/archive/qza_file_op.h"
#include "frontend/room_state.h"
#include "match/state/match_globals.h"
#include "room/room_scene.h"
#include "shell/game_globals.h"
#include "shell/scene_switch.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_paths.h"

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
        // The map's figures stand (and take clicks) only with their pictures loaded.
        QZAFileOp files;
        files.Init();
        files.Mount(testsupport::GameDir() + "/data/units.pak", "units/", false);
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
        QZAFileOp().Deinit();
        fetest::SceneTest::TearDown();
    }
    // Where the free battle's figure stands once the map was drawn at this screen size.
    static void FigurePoint(int& x, int& y)
    {
        RunScene(SCENE_CAMPAIGN_SELECT, {Wait(100)});
        Story_GetCampaignFigureClickPoint(kCampaignFreeBattleFigure, x, y);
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
    int x = 0, y = 0;
    FigurePoint(x, y);
    const auto run = RunScene(SCENE_CAMPAIGN_SELECT, Script({{Wait(400)}, Click(x, y, VK_LBUTTON), {Wait(900)}}), Probed());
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
    // The back button's box at 1280 x 720 is (1134, 656)-(1254, 706).
    const int keys[] = {VK_LBUTTON, VK_RBUTTON};
    for (const int key : keys) {
        SCOPED_TRACE(key);
        const int x = key == VK_LBUTTON ? 1194 : 40;
        const auto run = RunScene(SCENE_CAMPAIGN_SELECT, Script({{Wait(400)}, Click(x, 680, key), {Wait(200)}}));
        EXPECT_EQ(run.nextScene, SCENE_MAIN_MENU);
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2));
        EXPECT_FALSE(run.Asked(SOUND_REQUEST_EFFECT, 20));
        EXPECT_EQ(g_LocalRoomFlag, 0);
    }
}

TEST_F(FreeBattleRoad, AClickBeforeTheFadeEndsOrBesideTheFigureStays)
{
    int x = 0, y = 0;
    FigurePoint(x, y);
    // The hit box reaches 80 px to either side of the figure's centre.
    const auto run = RunScene(SCENE_CAMPAIGN_SELECT, Script({Click(x, y, VK_LBUTTON), {Wait(400)},
                                                             Click(x - 90, y, VK_LBUTTON), {Wait(200)}}));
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
