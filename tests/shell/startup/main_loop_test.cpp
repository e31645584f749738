/*
 * Checks the frame loop by setting the globals it reads, calling it directly and comparing the
 * globals it leaves behind. The first tests cover how many updates a frame runs and how long a
 * frame counts, and later ones run whole frames, the window message hooks and the resolution and
 * screen mode changes. The fixture puts back the scene table, the settings and the fast-forward
 * flags. A test that alters other global state, such as the program options or the key handler,
 * restores it itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app_shell.h"
#include "platform/win32/program_options.h"
#include "platform/win32/win_messages.h"
#include "shell/game_globals.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/base/window_services.h"
#include "shell/startup/game_startup.h"
#include "shell/base/input_records.h"
#include "shell/startup/main_loop.h"
#include "shell/startup/message_hooks.h"
#include "shell/startup/scene_table.h"
#include "shell/scene_switch.h"
#include "shell/settings_file.h"
#include "shell/startup/system_startup.h"
#include "shop/inventory/steam_inventory.h"
#include "tests/shop/inventory/scripted_services.h"

namespace {

// One number per recorded scene call, the scene id times 100 plus the update index, so 502 is
// scene 5 at update 2 of its frame.
std::vector<int> g_SceneCalls;

void FirstScene()
{
    // Recorded before the switch, so the entry carries the id of the scene that is running.
    g_SceneCalls.push_back(g_Game.sceneId * 100 + g_UpdateIndex);
    Game_SwitchScene(SCENE_MAIN_MENU);
}

void SecondScene()
{
    g_SceneCalls.push_back(g_Game.sceneId * 100 + g_UpdateIndex);
    g_Game.sceneInit = 0;
}

// The loop in its first state, with the settings' defaults and scene functions that record.
class MainLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests overwrite entries of this table, which outlives the fixture object.
        std::copy(std::begin(g_SceneUpdates), std::end(g_SceneUpdates), std::begin(saved));
        g_Settings = Game_DefaultSettings();
        Game_InitSystem();
        g_FastForwardAllowed = 0;
        g_SceneCalls.clear();
    }
    void TearDown() override
    {
        std::copy(std::begin(saved), std::end(saved), std::begin(g_SceneUpdates));
        g_FastForwardAllowed = 0;
        // Left set, a forced count would override the speed calculation in the next test.
        g_ForcedUpdatesActive = 0;
        g_Settings = Game_DefaultSettings();
        Game_ShutdownSystem();
    }
    SceneUpdateFn saved[SCENE_COUNT];
};

} // namespace

TEST_F(MainLoop, UpdatesPerFrameFollowSpeedAndKeysOnlyInAMatch)
{
    // Rows: game speed; columns: no key, Ctrl, Shift, Shift and Ctrl.
    const int expected[4][4] = {{2, 4, 6, 12}, {3, 6, 9, 18}, {4, 8, 12, 24}, {6, 12, 18, 36}};
    // Pairs of Shift and Ctrl factors, multiplied with the speed's own factor: speed 3 has factor
    // 4, so with both keys 4 * 3 * 2 = 24.
    const int keys[4][2] = {{1, 1}, {1, 2}, {3, 1}, {3, 2}};
    for (int speed = 1; speed <= 4; ++speed)
        for (int k = 0; k < 4; ++k) {
            g_Settings.gameSpeed = uint32_t(speed);
            g_FastForwardShift = keys[k][0];
            g_FastForwardCtrl = keys[k][1];
            g_FastForwardAllowed = 1;
            EXPECT_EQ(Game_ComputeUpdatesPerFrame(), expected[speed - 1][k]) << speed << " " << k;
            // The calculation leaves the factor it used here, so this is read before the next
            // call.
            EXPECT_EQ(g_SpeedTableEntry, Game_GetSpeedFactor(speed));
            g_FastForwardAllowed = 0;
            EXPECT_EQ(Game_ComputeUpdatesPerFrame(), 1) << "outside a match";
        }
    // Online, the forced count wins whatever the speed and the keys.
    g_ForcedUpdatesActive = 1;
    // Speed 4 and both key factors are still set from the last pass, so without the forced count
    // the two checks would give 36 and 1.
    g_ForcedUpdates = 4;
    g_FastForwardAllowed = 1;
    EXPECT_EQ(Game_ComputeUpdatesPerFrame(), 4);
    g_FastForwardAllowed = 0;
    EXPECT_EQ(Game_ComputeUpdatesPerFrame(), 4);
    EXPECT_EQ(Game_GetSpeedFactor(0), 0);
    EXPECT_EQ(Game_GetSpeedFactor(5), 6);
    EXPECT_EQ(Game_GetSpeedFactor(6), 0); // outside the table
    EXPECT_EQ(Game_GetSpeedFactor(-1), 0);
}

TEST_F(MainLoop, TheMatchSpeedCountsInAMatchSceneAndTheMenuSpeedElsewhere)
{
    // Hides the fixture's member of the same name. TearDown does not restore the program options,
    // so the test does so at its end, which is reached even if an EXPECT fails.
    const SProgramOptions saved = Win32_GetProgramOptions();
    SProgramOptions o = saved;
    o.menuSpeed = 4;
    o.matchSpeed = 5;
    Win32_ApplyProgramOptions(o);
    g_Game.sceneId = SCENE_MATCH;
    EXPECT_EQ(Game_ComputeUpdatesPerFrame(), 5);
    g_Game.sceneId = SCENE_MAIN_MENU;
    EXPECT_EQ(Game_ComputeUpdatesPerFrame(), 4);
    // An online match's or a match run's forced count still wins.
    g_ForcedUpdatesActive = 1;
    g_ForcedUpdates = 2;
    g_Game.sceneId = SCENE_MATCH;
    EXPECT_EQ(Game_ComputeUpdatesPerFrame(), 2);
    Win32_ApplyProgramOptions(saved);
}

TEST_F(MainLoop, FrameDeltaIsCappedAt25AndNeverNegative)
{
    // Passed by reference: the call measures from it and then stores the new time in it.
    double previous = 100.0;
    EXPECT_FLOAT_EQ(Game_FrameDelta(116.5, previous), 16.5f);
    EXPECT_DOUBLE_EQ(previous, 116.5);
    EXPECT_FLOAT_EQ(Game_FrameDelta(141.5, previous), 25.0f);
    // 4858.5 ms have passed and are cut to 25, but the full 5000 is stored. The next call
    // therefore sees the clock go back by 1 and gives 0; had 166.5 been stored, it would give 25.
    EXPECT_FLOAT_EQ(Game_FrameDelta(5000.0, previous), 25.0f);
    EXPECT_FLOAT_EQ(Game_FrameDelta(4999.0, previous), 0.0f);
}

TEST_F(MainLoop, ASceneSwitchTakesEffectAtTheNextUpdateOfTheSameFrame)
{
    g_SceneUpdates[SCENE_SPLASH] = FirstScene;
    g_SceneUpdates[SCENE_MAIN_MENU] = SecondScene;
    g_ForcedUpdatesActive = 1;
    g_ForcedUpdates = 3;
    // Update 0 runs scene 0 and records 0, then switches. Updates 1 and 2 look the scene up again
    // and record 5 * 100 + 1 and 5 * 100 + 2.
    Game_RunFrame();
    EXPECT_EQ(g_SceneCalls, (std::vector<int>{0, 501, 502}));
    EXPECT_EQ(g_Game.previousSceneId, SCENE_SPLASH);
    EXPECT_EQ(g_UpdateCounter, 3);
    EXPECT_EQ(g_FrameCounter, 1);
    EXPECT_GE(g_FrameDeltaMs, 0.0f);
    EXPECT_LE(g_FrameDeltaMs, 25.0f);

    // An id outside the table calls nothing but still counts.
    g_Game.sceneId = 99;
    g_ForcedUpdates = 2;
    // The counter wraps after 9999, so two more updates take it to 0 and then 1.
    g_UpdateCounter = 9999;
    Game_RunFrame();
    EXPECT_EQ(g_SceneCalls.size(), 3u);
    EXPECT_EQ(g_UpdateCounter, 1);
}

TEST_F(MainLoop, FirstStateStartsTheSplashWithItsInitialisation)
{
    EXPECT_EQ(g_Game.sceneId, SCENE_SPLASH);
    EXPECT_EQ(g_Game.previousSceneId, SCENE_EXIT);
    EXPECT_EQ(g_Game.sceneInit, 1);
    EXPECT_EQ(g_FastForwardShift, 1);
    EXPECT_EQ(g_FastForwardCtrl, 1);
    EXPECT_EQ(g_ForcedUpdates, 1);
    EXPECT_EQ(g_ForcedUpdatesActive, 0);
}

TEST_F(MainLoop, ShiftAndCtrlHooksSetTheFactorsAndFocusLossEndsThem)
{
    // Static so that the lambda, which captures nothing, can still name it. It keeps its contents
    // if the test is repeated in one process, hence the clear.
    static std::vector<uint32_t> handled;
    handled.clear();
    g_KeyHandler = [](uint32_t w, int32_t) { handled.push_back(w); };
    Game_OnKeyDown(VK_SHIFT, 0);
    Game_OnKeyDown(VK_CONTROL, 0);
    // An ordinary key leaves both factors alone but still reaches the handler.
    Game_OnKeyDown('A', 0);
    EXPECT_EQ(g_FastForwardShift, 3);
    EXPECT_EQ(g_FastForwardCtrl, 2);
    EXPECT_EQ(handled, (std::vector<uint32_t>{VK_SHIFT, VK_CONTROL, 'A'}));
    Game_OnKeyUp(VK_CONTROL, 0);
    EXPECT_EQ(g_FastForwardCtrl, 1);
    EXPECT_EQ(g_FastForwardShift, 3);
    // The release of a key held now would go to another window, so the factor has to drop here or
    // it would stay at 3.
    Game_OnKillFocus(0, 0); // Shift still held
    EXPECT_EQ(g_FastForwardShift, 1);
    g_KeyHandler = nullptr;

    g_WindowFlashed = 1;
    Game_OnSetFocus(0, 0);
    EXPECT_EQ(g_WindowFlashed, 0);
    g_MouseActivated = 0;
    Game_OnMouseActivate(0, 0);
    EXPECT_EQ(g_MouseActivated, 1);
}

TEST_F(MainLoop, ResolutionIsRaisedTo800x600AndScreenModesSetTheWindow)
{
    g_Settings.resolutionWidth = 640;
    g_Settings.resolutionHeight = 480;
    // The raised size is written back to the settings, and the scales are relative to 800x600:
    // 1280 / 800 = 1.6 and 720 / 600 = 1.2.
    Game_ApplyResolution();
    EXPECT_EQ(g_Settings.resolutionWidth, 800);
    EXPECT_EQ(g_Settings.resolutionHeight, 600);
    EXPECT_FLOAT_EQ(g_ScaleX, 1.0f);

    g_Settings.resolutionWidth = 1280;
    g_Settings.resolutionHeight = 720;
    Game_ApplyResolution();
    EXPECT_FLOAT_EQ(g_ScaleX, 1.6f);
    EXPECT_FLOAT_EQ(g_ScaleY, 1.2f);
    g_ScreenWidth = 1920;
    g_ScreenHeight = 1080;
    struct Row {
        int mode, width, height, windowed, caption;
    };
    for (Row r : {Row{0, 1280, 720, 0, 1}, Row{1, 1280, 720, 1, 1}, Row{2, 1920, 1080, 1, 0}}) {
        g_ScreenMode = r.mode;
        // Set again before each mode, so that the missing caption in mode 2 comes from the mode
        // itself.
        Eng_SetWindowCaption(1);
        Game_ApplyScreenMode();
        int w = 0, h = 0;
        Eng_GetClientSize(&w, &h);
        EXPECT_EQ(w, r.width) << r.mode;
        EXPECT_EQ(h, r.height) << r.mode;
        EXPECT_EQ(g_Windowed, r.windowed) << r.mode;
        EXPECT_EQ(g_WindowHasCaption, r.caption) << r.mode;
    }
    g_ScreenMode = 0;
}

// A request the services never answer fails after its time at a frame, though nothing else asks.
TEST_F(MainLoop, AFrameFailsAnInventoryRequestLeftUnanswered)
{
    CScriptedServices services;
    CSteamInventory& inventory = Shop_GetSteamInventory();
    inventory.Reset();
    inventory.UseServices(&services);
    inventory.UpdateAvailability();
    services.script.push_back({1, {}, true, false}); // never answers
    std::vector<int32_t> heard;
    ASSERT_NE(inventory.AddPromoItem(930006, [&heard](int32_t r, CInventoryHandle, const std::vector<CInventoryItem>&) {
        heard.push_back(r);
    }), 0);
    // Empty scenes leave the frame itself as the one thing that can notice the timeout.
    for (SceneUpdateFn& f : g_SceneUpdates)
        f = [] {};
    g_ForcedUpdatesActive = 1;
    g_ForcedUpdates = 1;
    // One second short of the limit, where the request must still be waiting; the next step lands
    // exactly on the limit and fails it.
    services.now += kInventoryRequestTimeoutSeconds - 1;
    Game_RunFrame();
    EXPECT_TRUE(heard.empty());
    services.now += 1;
    Game_RunFrame();
    EXPECT_EQ(heard, std::vector<int32_t>{2});
    EXPECT_TRUE(inventory.requests.empty());
    inventory.Reset();
    // The inventory outlives this test's local services, so it must let go of them before they are
    // destroyed.
    inventory.UseServices(nullptr);
}
