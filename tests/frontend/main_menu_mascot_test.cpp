// The main menu's mascot mode with chosen statistics and save marks, through the menu's update:
// the stage chosen from the marks, the gauge of stage 1 at 150 and at 0 points, stages 2 and 3
// chained in one visit (the leap, the reveal in the new colour, its 2000 ms guard and the right
// button held during it), the marks written without a frame being drawn, and the window's title
// and icon swapped on entry and given back when the mode is off.
#include <cstdint>

#include "engine/app_shell.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"
#include "platform/win32/icon.h"
#include "platform/win32/window.h"
#include "seasonal/event_banner_strip.h"
#include "shell/community_flags.h"
#include "shell/base/save_keys.h"
#include "frontend/screen_records.h"
#include "shell/base/window_titles.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"
#include "text/language.h"

namespace {

using namespace testsupport;

constexpr int8_t kMark = savemark::kUnit107;

class Mascot : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        Season_InitEventBannerStrip(g_MainMenuBanner);
        g_Win32IconFolder = GameDir() + "/icons";
        WriteFixtureSave();
        ASSERT_TRUE(Game_LoadSaveSlot(0));
    }
    void TearDown() override
    {
        Menu_ReleaseMascotLook();
        g_MascotSequence = SMascotSequence();
        g_MascotLookApplied = 0;
        StopTestSteam();
        Steam_SwitchOff(false);
        g_StatusInfo4Flag = 0;
        g_Win32IconFolder = "icons";
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        fetest::SceneTest::TearDown();
    }
    // Steam with the mascot's switch on and stage 1's points.
    void MascotSteam(int32_t points, int32_t skin = 0)
    {
        StartTestSteam();
        SetTestGlobalStat(STAT_STATUS_INFO4, 1);
        SetTestStat(168, points);
        SetTestStat(167, skin);
    }
    // Enters from the shop (no slide-in) and runs `updates`.
    SSceneRun Enter(int updates, const std::vector<SSceneStep>& more = {})
    {
        g_Game.previousSceneId = SCENE_SHOP;
        std::vector<SSceneStep> script = {Wait(updates)};
        script.insert(script.end(), more.begin(), more.end());
        return Run(script, true);
    }
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = false)
    {
        SSceneRunOptions options;
        options.enter = enter;
        if (!enter) // the frame tick goes on from where the last run left it
            options.tickStart = g_FrameTickCount + uint64_t(options.frameMs);
        options.probe = [] { return g_MascotSequence.state; };
        return RunScene(SCENE_MAIN_MENU, script, options);
    }
    static int32_t Colour()
    {
        const int32_t f = g_MascotSequence.figure;
        return f >= 0 ? kMascotColours[f] : -1;
    }
};

TEST_F(Mascot, TheStageComesFromTheSavedMarksAndTheStatistic)
{
    const struct {
        int32_t skin;
        int16_t colour13;
        int8_t colour16;
        int32_t stage, colour;
    } cases[] = {
        {0, 0, 0, 1, 0},
        {0, kMark, kMark, 1, 0}, // the statistic comes first
        {1, 0, 0, 2, 9},
        {1, 5, kMark, 2, 9},     // a value that is not the mark is not set
        {1, kMark, 0, 4, 14},    // stage 3 is never chosen on entry
        {1, kMark, kMark, 5, 16},
    };
    for (const auto& c : cases) {
        MascotSteam(0, c.skin);
        g_SaveData.UnlockWord2 = c.colour13;
        g_SaveData.UnlockMark9 = c.colour16;
        Enter(1);
        EXPECT_EQ(g_MascotSequence.stage, c.stage) << c.skin << " " << c.colour13 << " " << int(c.colour16);
        EXPECT_EQ(Colour(), c.colour) << c.stage;
        StopTestSteam();
    }
    // Stage 5 rests in colour 16 without a gauge.
    MascotSteam(0, 1);
    Enter(30);
    EXPECT_EQ(g_MascotSequence.state, MASCOT_REST);
}

TEST_F(Mascot, EachStageMeasuresItsOwnCounterOrMark)
{
    const struct {
        int32_t stage;
        int16_t colour9;
        int8_t colour14;
        int32_t knockouts, measured;
    } cases[] = {
        {2, -3, 0, 0, 0},   {2, 4, 0, 0, 88},   {2, 8, 0, 0, 176},  {2, 9, 0, 0, 200},   {2, 300, 0, 0, 200},
        {3, 0, 5, 0, 0},    {3, 0, kMark, 0, 200},
        {4, 0, 0, -1, 0},   {4, 0, 0, INT32_MIN, 0}, {4, 0, 0, 3, 60}, {4, 0, 0, 10, 200}, {4, 0, 0, INT32_MAX, 200},
    };
    for (const auto& c : cases) {
        g_SaveData.UnlockWord1 = c.colour9;
        g_SaveData.UnlockMark8 = c.colour14;
        g_SaveData.KnockoutPoints = c.knockouts;
        EXPECT_EQ(Menu_MeasureMascotStage(c.stage), c.measured)
            << c.stage << " " << c.colour9 << " " << int(c.colour14) << " " << c.knockouts;
    }
}

TEST_F(Mascot, StageOneFillsItsGaugeByThePoints)
{
    const struct {
        int32_t points;
        int fill;
        int sound;
        bool short_;
    } cases[] = {{150, 51, 14, true}, {0, 0, 29, false}, {-1, 0, 29, false}};
    for (const auto& c : cases) {
        MascotSteam(c.points);
        const SSceneRun run = Enter(400);
        EXPECT_EQ(g_MascotSequence.state, MASCOT_REST) << c.points;
        EXPECT_EQ(int(g_MascotSequence.fill), c.fill) << c.points;
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, c.sound)) << c.points;
        // Short of the goal: sound 19 and the short state before the rest; none at 0.
        EXPECT_EQ(run.FirstState(MASCOT_SHORT) >= 0, c.short_) << c.points;
        EXPECT_EQ(run.Asked(SOUND_REQUEST_EFFECT, 19), c.short_) << c.points;
        EXPECT_LT(run.FirstState(MASCOT_REVEAL), 0) << c.points;
        StopTestSteam();
    }
    // 150 points pour over 300 frames.
    MascotSteam(150);
    const SSceneRun run = Enter(400);
    EXPECT_EQ(run.FirstState(MASCOT_JUDGE) - run.FirstState(MASCOT_POUR), 300);
}

TEST_F(Mascot, StagesTwoAndThreeChainInOneVisit)
{
    MascotSteam(0, 1);
    g_SaveData.UnlockWord1 = 9;        // stage 2's counter: a full gauge
    g_SaveData.UnlockMark8 = kMark;    // stage 3's mark, left by the results
    SSceneRun run = Enter(400);
    ASSERT_EQ(g_MascotSequence.stage, 2);
    ASSERT_GE(run.FirstState(MASCOT_LEAP), 0);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 27));
    EXPECT_EQ(g_MascotSequence.state, MASCOT_REVEAL);
    EXPECT_EQ(Colour(), 13);
    EXPECT_EQ(g_SaveData.UnlockWord2, kMark);
    // During the first 2000 ms of the reveal a click does nothing and the right button stays.
    run = Run(Script({Click(640, 360, VK_LBUTTON), Click(640, 360, VK_RBUTTON), {Wait(30)}}));
    EXPECT_EQ(g_MascotSequence.state, MASCOT_REVEAL);
    EXPECT_EQ(g_MainMenu.state, MAIN_MENU_ITEMS);
    EXPECT_FALSE(run.Asked(SOUND_REQUEST_EFFECT, 1));
    // After it the click goes on to stage 3, which leaps and rests in colour 14 without a reveal.
    run = Run(Script({{Wait(130)}, Click(640, 360, VK_LBUTTON), {Wait(400)}}));
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 1));
    EXPECT_EQ(g_MascotSequence.stage, 3);
    EXPECT_EQ(g_MascotSequence.state, MASCOT_REST);
    EXPECT_EQ(Colour(), 14);
    const int reveal = run.FirstState(MASCOT_REVEAL), leap = run.FirstState(MASCOT_LEAP);
    ASSERT_GE(leap, 0);
    for (size_t i = size_t(leap); i < run.states.size(); ++i)
        EXPECT_NE(run.states[i], MASCOT_REVEAL) << i << " " << reveal;
    // The next visit starts from the marks: stage 4.
    Enter(1);
    EXPECT_EQ(g_MascotSequence.stage, 4);
}

TEST_F(Mascot, StageOnesSuccessAddsTheStatisticFromTheUpdate)
{
    MascotSteam(200);
    Enter(400);
    EXPECT_EQ(g_MascotSequence.state, MASCOT_REVEAL);
    EXPECT_EQ(Colour(), 9);
    EXPECT_EQ(Net_GetStat(167), 1);
}

TEST_F(Mascot, TheWindowTakesTheAlternativeTitleAndIconAndGetsThemBack)
{
    HWND window = Eng_GetWindowHandle();
    ASSERT_NE(window, nullptr);
    const int configured = Text_GetConfiguredLanguage(), language = configured > 6 ? 0 : configured;
    std::vector<uint32_t> alternative, normal;
    int w = 0, h = 0;
    MascotSteam(0);
    Enter(1);
    EXPECT_EQ(Win32_GetWindowTitle(window), g_WindowTitles[1][language]);
    ASSERT_TRUE(Win32_GetWindowIcon(window, &w, &h, &alternative));
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(g_MascotLookApplied, 1);
    // The mode off: the next entry gives the window its own title and icon back.
    StopTestSteam();
    g_StatusInfo4Flag = 0;
    Enter(1);
    EXPECT_EQ(Win32_GetWindowTitle(window), g_WindowTitles[0][language]);
    ASSERT_TRUE(Win32_GetWindowIcon(window, &w, &h, &normal));
    EXPECT_EQ(w, 48);
    EXPECT_NE(normal, alternative);
    EXPECT_EQ(g_MascotLookApplied, 0);
    EXPECT_LT(g_MascotSequence.figure, 0); // the profile figure is shown again
    // Off again: nothing is undone twice.
    Win32_SetWindowTitle(window, "unchanged");
    Enter(1);
    EXPECT_EQ(Win32_GetWindowTitle(window), "unchanged");
}

} // namespace
