// The main menu with its event pictures on the OpenGL device with the kit's data, at 1280 x 720
// and 800 x 600: the panels of events 1 (the heap, a chocolate and its line), 2 (the bunny put
// together from its parts), 5 (the present box and its count) and 7 (the coin over its
// silhouette), the community chest, the progress button, the boss bar and the pumpkin counter;
// and the mascot mode's gauge half full, its leap through the confetti and the reveal in its new
// colour. Frames go to build/frames/MainMenuEvent_<what>_<width>.png and Mascot_<what>_<width>.png;
// pixel checks look inside each picture's place and just beside it.
#include <filesystem>

#include "frontend/event_banner_services.h"
#include "frontend/main_menu_event_panels.h"
#include "frontend/main_menu_event_widgets.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "match/state/match_globals.h"
#include "matchview/star_confetti.h"
#include "platform/steam/steam_platform.h"
#include "seasonal/coop_boss_controller.h"
#include "seasonal/event_banner_strip.h"
#include "seasonal/event_banners.h"
#include "seasonal/event_pictures.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/event_counter.h"
#include "shell/save_data.h"
#include "shell/save_file.h"
#include "shell/scene_switch.h"
#include "shell/base/user_folder.h"
#include "tests/frontend/display/frontend_display_fixture.h"
#include "tests/support/frame_capture.h"
#include "tests/support/frame_compare.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

constexpr uint32_t kPaper = 0xFFF2DF;

struct SSize {
    int w, h;
};

class MainMenuEvents : public FrontendDisplay, public ::testing::WithParamInterface<SSize> {
protected:
    void SetUp() override
    {
        Open(GetParam().w, GetParam().h);
        QZAFileOp().Mount(testsupport::GameDir() + "/data/events.pak", "events", false);
        m_SavedDir = std::filesystem::current_path().string();
        std::filesystem::current_path(testsupport::ScratchDir(testsupport::CurrentTestName()));
        g_SaveFolder.clear();
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 100;
        slots[0].homeMarks = {18};
        ASSERT_TRUE(testsupport::WriteSaveFile("user.dat", slots, -1));
        ASSERT_TRUE(Game_LoadSaveSlot(0));
        for (int k = 0; k < 5; ++k)
            g_ChocolateMenuPictures[k] = Game_LoadRegistryTexture("qzaadd/val2018_menu_choco0" + std::to_string(k));
        for (int k = 0; k < 6; ++k)
            g_SpringPartPictures[k] = Game_LoadRegistryTexture("qzaadd/spring2018_cipherpart_0" + std::to_string(k));
        g_TreasureChests[2] = Game_LoadRegistryTexture("qzaadd/treasure_chest2");
        g_PresentBoxes[0] = Game_LoadRegistryTexture("qzaadd/presentbox");
        View_LoadStarTextures();
        m_SavedMode = g_GameMode;
    }
    void TearDown() override
    {
        Menu_ReleaseMascotLook();
        g_MascotSequence = SMascotSequence();
        g_MascotLookApplied = 0;
        g_StatusInfo4Flag = 0;
        g_GameMode = m_SavedMode;
        g_CoopBossController = CCoopBossController();
        g_EventProgressButton = SEventProgressButton();
        g_EventCounter = SEventCounter();
        // The menu's window and what the events loaded for it go with this screen: the next
        // case opens another one.
        g_DailyChallengeWindow.reset();
        Season_InitEventBannerStrip(g_MainMenuBanner);
        Menu_ClearEventBannerFigure();
        Season_ReleaseBannerPictures();
        // Pictures loaded at their first use: the engine's shutdown below frees them.
        g_BossHpBar = SBossHpBar();
        g_EventChocolatePicture = nullptr;
        g_CrossoverCurrencyPicture = nullptr;
        Season_SetStubCurrentEventId(0);
        testsupport::StopTestSteam();
        View_ClearStarConfetti();
        View_ReleaseStarTextures();
        Game_ReleaseRegistrySlots(g_ChocolateMenuPictures);
        Game_ReleaseRegistrySlots(g_SpringPartPictures);
        Game_ReleaseRegistrySlot(g_TreasureChests[2]);
        Game_ReleaseRegistrySlot(g_PresentBoxes[0]);
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        std::filesystem::current_path(m_SavedDir);
        Close();
    }
    int W() const { return GetParam().w; }
    int H() const { return GetParam().h; }
    int T(float k) const { return int(k * std::min(float(W()) / 800.0f, float(H()) / 600.0f)); }
    // The menu entered from the shop with the current event, its fade and slide-in over.
    void EnterWith(int eventId)
    {
        // The event runs: its community flag is set, so the entry keeps it current.
        if (eventId > 0)
            testsupport::SetTestGlobalStat(Game_GetStatFlagIndex(Season_GetAvailabilityFlag(eventId)), 1);
        Season_SetStubCurrentEventId(eventId);
        g_Game.previousSceneId = SCENE_SHOP;
        g_Game.sceneInit = 1;
        Menu_EnterMainMenu();
        g_ScreenFade = SFadeLayer();
        g_MainMenu.state = MAIN_MENU_ITEMS;
        g_MainMenu.slideIn = 0;
        g_MainMenu.hover = -1;
    }
    // Two frames drawn (as the menu does every frame), the second kept.
    void Frame(const std::string& name)
    {
        Menu_DrawMainMenu();
        Menu_DrawMainMenu();
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng(name + "_" + std::to_string(W()), frameWidth, frameHeight, frame);
    }
    // Pixels (every second one) of the rectangle that are not the menu's paper.
    int Ink(int l, int t, int r, int b) const
    {
        int n = 0;
        for (int y = std::max(0, t); y < std::min(H(), b); y += 2)
            for (int x = std::max(0, l); x < std::min(W(), r); x += 2)
                n += !Near(Rgb(x, y), kPaper, 16);
        return n;
    }

    std::string m_SavedDir;
    int32_t m_SavedMode = 0;
};

TEST_P(MainMenuEvents, MainMenuEvent)
{
    const int W2 = W() / 2, H2 = H() / 2;
    testsupport::StartTestSteam();
    // The back button's rectangle: the widgets' points.
    int bx = 0, by = 0, half = 0, top = 0, bottom = 0;
    Menu_GetMainMenuItemBox(6, bx, by, half, top, bottom);
    const int wx = bx + half + 85, wy = by - top + 90;

    {
        SCOPED_TRACE("event 1");
        CQZAEvent_Valentine2018& valentine = *dynamic_cast<CQZAEvent_Valentine2018*>(Season_GetEventById(1));
        valentine.progress = 0;
        valentine.words[0] = 13000; // heap stage 3
        EnterWith(1);
        Frame("MainMenuEvent_1");
        // The heap (cx - 256 .. cx + 256 from H/2 + 148) under the figure; the chocolate and its
        // line about (W/2 + 110, H/2 + 148).
        EXPECT_GT(Ink(W2 + 110 - 200, H2 + 170, W2 + 110 + 200, H2 + 260), 800);
        EXPECT_GT(Ink(W2 + 110 - 40, H2 + 148 - 40, W2 + 110 + 40, H2 + 148 + 40), 600);
        EXPECT_TRUE(Near(Rgb(W2 + 110 - 300, H2 + 160), kPaper, 16));
        valentine.progress = -1;
        valentine.words[0] = 0;
    }
    {
        SCOPED_TRACE("event 2");
        CQZAEvent_Spring2018& spring = *dynamic_cast<CQZAEvent_Spring2018*>(Season_GetEventById(2));
        spring.progress = 0;
        spring.words[2] = 0b1111;
        EnterWith(2);
        Frame("MainMenuEvent_2");
        // The bunny: the head about (cx + 3, H/2 + 80), the body below it.
        EXPECT_GT(Ink(W2 + 114 - 40, H2 + 40, W2 + 114 + 40, H2 + 120), 500);
        EXPECT_GT(Ink(W2 + 114 - 25, H2 + 130, W2 + 114 + 25, H2 + 200), 300);
        spring.progress = -1;
        spring.words[2] = 0;
    }
    {
        SCOPED_TRACE("event 5");
        CQZAEvent& presents = *Season_GetEventById(5);
        presents.progress = 0;
        presents.words[0] = 123;
        EnterWith(5);
        Frame("MainMenuEvent_5");
        const int cx = W2 + T(74.0f), cy = H2 + T(98.0f);
        EXPECT_GT(Ink(cx - T(50.0f), cy - T(50.0f), cx + T(50.0f), cy + T(50.0f)), 500);
        EXPECT_GT(Ink(cx - T(60.0f), cy + T(34.0f), cx + T(60.0f), cy + T(50.0f)), 20); // its label
        presents.progress = -1;
        presents.words[0] = 0;
    }
    {
        SCOPED_TRACE("event 7");
        CQZAEvent& crossover = *Season_GetEventById(7);
        crossover.progress = 0;
        for (int r = 0; r < 27; ++r)
            g_SaveData.HatUnlocks[r][18] = -8; // about half the units rewarded
        EnterWith(7);
        Frame("MainMenuEvent_7");
        // The coin about (W/2 + 110, H/2 + 148); its dark silhouette reaches beyond it.
        EXPECT_GT(Ink(W2 + 110 - 40, H2 + 148 - 40, W2 + 110 + 40, H2 + 148 + 40), 700);
        EXPECT_LT(Light(W2 + 110, H2 + 148 - 100), 200);
        crossover.progress = -1;
    }
    {
        SCOPED_TRACE("the community chest");
        testsupport::SetTestGlobalStat(STAT_EVT_9, 1);
        testsupport::SetTestGlobalStat(STAT_EVT_9G, 49990); // 00010 missing
        EnterWith(0);
        Frame("MainMenuEvent_chest");
        EXPECT_GT(Ink(W2 + 30, H2 + 60, W2 + 200, H2 + 210), 1500);
        testsupport::SetTestGlobalStat(STAT_EVT_9, 0);
    }
    {
        SCOPED_TRACE("the progress button");
        EnterWith(0);
        g_EventProgressButton.shown = 1; // its switch has no statistic: shown as while it is on
        g_EventProgressButton.count = 7;
        Menu_SetUpEventProgressPicture();
        Frame("MainMenuEvent_progress");
        const int gx = bx + half + T(50.0f) + T(2.0f), gy = by - top + T(116.0f) - T(36.0f);
        EXPECT_GT(Ink(gx - T(50.0f), gy - T(50.0f), gx + T(50.0f), gy + T(50.0f)), 400);
        g_EventProgressButton.shown = 0;
    }
    {
        SCOPED_TRACE("the boss bar");
        testsupport::SetTestGlobalStat(STAT_EVT_11A, 1);
        testsupport::SetTestGlobalStat(STAT_EVT_11B, 1200000); // 1802766 left: the bar 60 % full
        g_CoopBossController.bossPlayers = {4};
        EnterWith(0);
        Frame("MainMenuEvent_boss");
        // The plate about (wx, wy); the bar's green part from its left end, its grey rest.
        EXPECT_GT(Ink(wx - 80, wy - 50, wx + 80, wy + 50), 800);
        const int x0 = wx - 82 + 39, y0 = wy - 64 + 85;
        EXPECT_TRUE(Near(Rgb(x0 + 20, y0 + 24), 0x95E782, 12)) << std::hex << Rgb(x0 + 20, y0 + 24);
        if (W() == 1280) { // at 800 x 600 the figure's shadow lies over the bar's right end
            EXPECT_TRUE(Near(Rgb(x0 + 105, y0 + 5), 0x5E6566, 12)) << std::hex << Rgb(x0 + 105, y0 + 5);
        }
        testsupport::SetTestGlobalStat(STAT_EVT_11A, 0);
        g_CoopBossController = CCoopBossController();
    }
    {
        SCOPED_TRACE("the pumpkins");
        CQZAEvent& candy = *Season_GetEventById(4);
        candy.words[0] = 1100; // frame 2
        g_GameMode = 4;
        EnterWith(0);
        Frame("MainMenuEvent_pumpkins");
        EXPECT_GT(Ink(wx - 60, wy + 37 - 50, wx + 60, wy + 37 + 50), 800);
        candy.words[0] = 0;
        g_GameMode = m_SavedMode;
    }
}

// The 2019 events' community counters: Spring with its first boss worn below half (two rows, the
// first bar short of full) and Summer's one boss with its heart; the frame grey, the panel in
// (255, 207, 138), the bar's green from its left end. Over a row its milestone shows in a box.
TEST_P(MainMenuEvents, CommunityCounters)
{
    testsupport::StartTestSteam();
    const float s = std::min(float(W()) / 800.0f, float(H()) / 600.0f);
    struct SCase {
        int eventId;
        int32_t stat, value;
        size_t rows;
    };
    for (const SCase& c : {SCase{8, STAT_EVT_13B, 1000653 + 1, 2}, SCase{9, STAT_EVT_14B, 300250, 1}}) {
        SCOPED_TRACE(c.eventId);
        testsupport::SetTestGlobalStat(c.stat, c.value);
        auto* event = dynamic_cast<CQZAEvent_Spring2019*>(Season_GetEventById(c.eventId));
        ASSERT_NE(event, nullptr);
        event->progress = 1;
        EnterWith(c.eventId);
        CQZAEventCounter_Spring2019& counter = event->GetCounterWidget();
        ASSERT_EQ(counter.rows.size(), c.rows);
        g_MainMenu.input.mouseX = g_MainMenu.input.mouseY = -100;
        Frame("CommunityCounters_" + std::to_string(c.eventId));
        ASSERT_GT(counter.draws, 0);
        const float X = float(counter.lastX), Y = float(counter.lastY), n = float(c.rows);
        for (size_t i = 0; i < c.rows; ++i) {
            SCOPED_TRACE(i);
            const float y0 = Y + 46.0f * s * float(i) - 20.0f * s + (3.0f - n) * 21.5f * s;
            const int y = int(y0 + 30.0f * s);
            EXPECT_TRUE(Near(Rgb(int(X + 136.0f * s), int(y0 + 1.0f)), 0x606060, 12))
                << std::hex << Rgb(int(X + 136.0f * s), int(y0 + 1.0f));
            EXPECT_TRUE(Near(Rgb(int(X + 136.0f * s), y), 0xFFCF8A, 12)) << std::hex << Rgb(int(X + 136.0f * s), y);
            const float x1 = X + 50.0f * s, y1 = y0 + 23.0f * s;
            EXPECT_TRUE(Near(Rgb(int(x1 + 5.0f * s), int(y1 + 5.0f * s)), 0xA7E989, 12)) << std::hex << Rgb(int(x1 + 5.0f * s), int(y1 + 5.0f * s));
            // The boss's picture left of the bar.
            EXPECT_FALSE(Near(Rgb(int(X + 25.0f * s), int(y0 + 20.0f * s)), 0xFFCF8A, 12));
        }
        // The first row's bar ends short of its right end: the boss is worn down.
        const float y0 = Y - 20.0f * s + (3.0f - n) * 21.5f * s, x1 = X + 50.0f * s;
        EXPECT_TRUE(Near(Rgb(int(x1 + 78.0f * s), int(y0 + 28.0f * s)), 0x606060, 12)) << std::hex << Rgb(int(x1 + 78.0f * s), int(y0 + 28.0f * s));
        // The pointer over the first row: its milestone in a box above the stack.
        g_MainMenu.input.mouseX = int(X + 60.0f * s);
        g_MainMenu.input.mouseY = int(y0 + 5.0f * s);
        const int boxLeft = int(X + 50.0f * s - 75.0f + 30.0f), boxTop = int(Y - 70.0f);
        const std::vector<uint8_t> before = frame;
        Frame("CommunityCounters_" + std::to_string(c.eventId) + "_milestone");
        EXPECT_GT(testsupport::CountChangedPixels(frame, before, frameWidth, frameHeight, boxLeft, boxTop, boxLeft + 150,
                                                  boxTop + 50),
                  1500);
        testsupport::SetTestGlobalStat(c.stat, 0);
        event->progress = -1;
    }
}

TEST_P(MainMenuEvents, Mascot)
{
    testsupport::StartTestSteam();
    testsupport::SetTestGlobalStat(STAT_STATUS_INFO4, 1);
    testsupport::SetTestStat(168, 100);
    EnterWith(0);
    ASSERT_GE(g_MascotSequence.figure, 0);
    ASSERT_NE(g_MascotSheet, nullptr);
    int x = 0, y = 0;
    Menu_GetMainMenuFigureAnchor(x, y);
    {
        SCOPED_TRACE("the gauge half full");
        g_MascotSequence.state = MASCOT_SHORT;
        g_MascotSequence.fill = 34.0;
        Frame("Mascot_gauge");
        const int gx = x - 70, gy = y + 10;
        // The tube (gx - 30 .. gx + 30, gy - 35 .. gy + 35): its lower half filled, brighter ink
        // than the glass above.
        EXPECT_GT(Ink(gx - 20, gy, gx + 20, gy + 30), 250);
        EXPECT_FALSE(Near(Rgb(gx, gy + 25), Rgb(gx, gy - 20), 30));
        EXPECT_TRUE(Near(Rgb(gx - 45, gy), kPaper, 16)); // nothing left of the tube
        // The mascot in its place.
        EXPECT_GT(Ink(x - T(60.0f), y - T(60.0f), x + T(60.0f), y + T(70.0f)), 1000);
    }
    {
        SCOPED_TRACE("the leap");
        g_MascotSequence.state = MASCOT_LEAP;
        g_MascotSequence.leapAngle = 0.75f;
        g_MascotSequence.startTick = g_FrameTickCount - 120;
        View_SpawnStarConfetti(750);
        for (int i = 0; i < 150; ++i)
            View_UpdateStarConfetti();
        Frame("Mascot_leap");
        // Stars over the whole screen: some ink in each quarter of the upper half.
        EXPECT_GT(Ink(0, 50, W() / 2, H() / 2), 200);
        EXPECT_GT(Ink(W() / 2, 50, W(), H() / 2), 200);
    }
    {
        SCOPED_TRACE("the reveal");
        // The leap's stars fall where their random draws put them: cleared, so that none lands on
        // the points the ribbon is compared at.
        View_ClearStarConfetti();
        g_MascotSequence.state = MASCOT_REVEAL;
        g_MascotSequence.figure = 1; // colour 9
        g_MascotSequence.spinAngle = 6.2831f;
        g_MascotSequence.startTick = g_FrameTickCount - 3000;
        Frame("Mascot_reveal");
        const int W2 = W() / 2, H2 = H() / 2;
        // The veil, the ribbon (W/2 +- 149, H/2 - 149 .. H/2 - 31), the figure and the prompt.
        EXPECT_LT(Light(8, H() - 160), 160);
        EXPECT_GT(Light(W2, H2 - 120), Light(W2 - 170, H2 - 120) + 40);
        EXPECT_GT(Differing(W2 - 60, H2 - 20, W2 + 60, H2 + 60, Rgb(8, H2 + 20), 30), 1500);
        EXPECT_GT(Differing(W2 - 100, H() - 80, W2 + 100, H() - 60, Rgb(W2 - 200, H() - 70), 30), 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainMenuEvents, ::testing::Values(SSize{1280, 720}, SSize{800, 600}),
                         [](const ::testing::TestParamInfo<SSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
