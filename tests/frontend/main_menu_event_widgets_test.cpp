// The main menu's event widgets with chosen global statistics: the boss bar's hit points and
// milestone (strictly below, never negative or above full, also through the menu's entry), its
// bar never overfilled and drawn once per listed boss, the pumpkin counter's frames and label,
// the labels hidden while the introduction, a notice or the banner covers the menu, and the
// outlined digits keeping the places of other characters.
#include <algorithm>

#include "frontend/main_menu_event_widgets.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/ui/mouse_pointer.h"
#include "match/state/match_globals.h"
#include "platform/steam/steam_platform.h"
#include "seasonal/coop_boss_controller.h"
#include "seasonal/event_banner_strip.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/interface_sheets.h"
#include "frontend/screen_records.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

using namespace testsupport;

class EventWidgets : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        g_MainMenu = SMainMenu();
        Season_InitEventBannerStrip(g_MainMenuBanner);
        g_MascotSequence = SMascotSequence();
        g_EventCounter = SEventCounter();
        g_BossHpBar = SBossHpBar();
        g_BossHpBar.bossPictureTried = 1; // no archive here: the bar draws without its plate
        g_CoopBossController = CCoopBossController();
        m_SavedMode = g_GameMode;
        m_SavedCandy = Season_GetEventById(4);
    }
    void TearDown() override
    {
        g_GameMode = m_SavedMode;
        g_CoopBossController = CCoopBossController();
        g_BattleSheet = nullptr;
        g_EventCounter = SEventCounter();
        g_BossHpBar = SBossHpBar();
        Season_SetStubEvent(4, m_SavedCandy);
        StopTestSteam();
        Steam_SwitchOff(false);
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        fetest::SceneTest::TearDown();
    }
    // Steam with the boss's switch on and `damage` dealt to it by the community.
    void BossSteam(int64_t damage)
    {
        StartTestSteam();
        SetTestGlobalStat(STAT_EVT_11A, 1);
        SetTestGlobalStat(STAT_EVT_11B, damage);
    }
    template <typename F>
    std::vector<fetest::SQuad> Record(F&& draw)
    {
        return fetest::RecordQuads(std::forward<F>(draw));
    }
    static int CountColour(const std::vector<fetest::SQuad>& quads, uint32_t colour)
    {
        return int(std::count_if(quads.begin(), quads.end(), [&](const fetest::SQuad& q) { return q.colour == colour; }));
    }
    // The message box's middle piece: a quad 56 high whose top is `top`.
    static bool BoxAt(const std::vector<fetest::SQuad>& quads, float top)
    {
        return std::any_of(quads.begin(), quads.end(),
                           [&](const fetest::SQuad& q) { return q.Top() == top && q.Bottom() - q.Top() == 56.0f; });
    }

    int32_t m_SavedMode = 0;
    CQZAEvent* m_SavedCandy = nullptr;
};

TEST_F(EventWidgets, TheBossMilestoneIsTheLargestStrictlyBelowItsHitPoints)
{
    const struct {
        int64_t damage;
        int32_t remaining, milestone;
    } cases[] = {
        {0, 3002766, 2500000},       // full: the first milestone below
        {502766, 2500000, 2000000},  // on a milestone: the next one
        {502767, 2499999, 2000000},
        {2502766, 500000, 0},
        {3002765, 1, 0},
        {3002766, 0, 0},             // beaten
        {9000000, 0, 0},             // past the goal: never negative
        {-5, 3002766, 2500000},      // a bad value never lifts it above full
        {-2147483648LL, 3002766, 2500000}, // nor one at the bottom of the range (no wrap-around)
    };
    for (const auto& c : cases) {
        BossSteam(c.damage);
        Menu_InitBossHpBar();
        EXPECT_EQ(g_BossHpBar.shown, 1) << c.damage;
        EXPECT_EQ(g_BossHpBar.remaining, c.remaining) << c.damage;
        EXPECT_EQ(g_EventCounter.hpString, std::to_string(c.remaining)) << c.damage;
        const std::string& label = g_EventCounter.labelString;
        EXPECT_EQ(label.substr(label.rfind(' ') + 1), std::to_string(c.milestone)) << c.damage;
        StopTestSteam();
    }
}

TEST_F(EventWidgets, TheMenuEntryReadsTheBarAndRefreshesItEveryTwentySeconds)
{
    WriteFixtureSave();
    ASSERT_TRUE(Game_LoadSaveSlot(0));
    BossSteam(1000000);
    // The summer event runs now: past its opening story, so that the menu stays.
    Season_GetEventById(3)->SetProgress(0);
    g_Game.previousSceneId = SCENE_SAVE_SELECT;
    SSceneRunOptions options;
    options.frameMs = 20.0f;
    RunScene(SCENE_MAIN_MENU, {Wait(5)}, options);
    EXPECT_EQ(g_BossHpBar.remaining, 2002766);
    // The community deals more; the bar shows it at the next refresh, after 20 s of frames.
    SetTestGlobalStat(STAT_EVT_11B, 2000000);
    options.enter = false;
    RunScene(SCENE_MAIN_MENU, {Wait(990)}, options);
    EXPECT_EQ(g_BossHpBar.remaining, 2002766);
    RunScene(SCENE_MAIN_MENU, {Wait(10)}, options);
    EXPECT_EQ(g_BossHpBar.remaining, 1002766);
    // Without Steam the switch is off: nothing shows.
    StopTestSteam();
    Menu_InitBossHpBar();
    EXPECT_EQ(g_BossHpBar.shown, 0);
    g_CoopBossController.bossPlayers = {4};
    EXPECT_TRUE(Record([] { Menu_DrawBossHpBar(500, 300); }).empty());
}

TEST_F(EventWidgets, TheBarIsNeverOverfilledAndDrawsOncePerBoss)
{
    const uint32_t ground = 0xFF5E6566u, fill = 0xFF95E782u;
    auto fillWidths = [&](int64_t damage) {
        BossSteam(damage);
        Menu_InitBossHpBar();
        std::vector<float> widths;
        for (const fetest::SQuad& q : Record([] { Menu_DrawBossHpBar(500, 300); }))
            if (q.colour == fill)
                widths.push_back(q.Right() - q.Left());
        StopTestSteam();
        return widths;
    };
    // No boss listed: nothing at all.
    EXPECT_TRUE(fillWidths(0).empty());
    g_CoopBossController.bossPlayers = {4};
    EXPECT_EQ(fillWidths(0), std::vector<float>{115.0f});
    EXPECT_EQ(fillWidths(-1), std::vector<float>{115.0f});
    EXPECT_EQ(fillWidths(1501383), std::vector<float>{57.0f});
    const std::vector<float> beaten = fillWidths(5000000);
    EXPECT_TRUE(beaten.empty() || beaten == std::vector<float>{0.0f});
    g_CoopBossController.bossPlayers = {4, 5};
    BossSteam(0);
    Menu_InitBossHpBar();
    EXPECT_EQ(CountColour(Record([] { Menu_DrawBossHpBar(500, 300); }), ground), 2);
}

TEST_F(EventWidgets, ThePumpkinCounterAdvancesEveryFiveHundredAndStopsAtItsLastFrame)
{
    const struct {
        int32_t count, frame;
    } cases[] = {{-1, 0}, {0, 0}, {499, 0}, {500, 1}, {999, 1}, {1000, 2}, {1499, 2}, {1500, 3}, {2000, 3}, {90000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Menu_GetPumpkinFrame(c.count), c.frame) << c.count;

    // Drawn: the frame's column of the 1024-pixel sheet, and nothing outside event 4's mode.
    CQZAEvent candy;
    candy.eventId = 4;
    Season_SetStubEvent(4, &candy);
    CTexture* sheet = CTexture::CreateRenderTarget(1024, 256, true);
    g_EventCounter.pumpkinPicture = sheet;
    g_GameMode = 0;
    EXPECT_TRUE(Record([] { Menu_DrawPumpkinCounter(400, 300); }).empty());
    g_GameMode = 4;
    for (int32_t count : {499, 500, 2500}) {
        candy.words[0] = count;
        const std::vector<fetest::SQuad> quads = Record([] { Menu_DrawPumpkinCounter(400, 300); });
        ASSERT_FALSE(quads.empty());
        EXPECT_FLOAT_EQ(quads[0].u[0] * 1024.0f, 256.0f * float(Menu_GetPumpkinFrame(count))) << count;
        EXPECT_LE(quads[0].u[2], 1.0f + 1e-4f) << count;
        EXPECT_NEAR(quads[0].Left(), 400.0f - 89.6f, 0.01f);
        EXPECT_NEAR(quads[0].Top(), 337.0f - 89.6f, 0.01f);
    }
}

TEST_F(EventWidgets, LabelsShowOnlyOverAnUncoveredMenu)
{
    CQZAEvent candy;
    candy.eventId = 4;
    candy.words[0] = 1500;
    Season_SetStubEvent(4, &candy);
    g_EventCounter.pumpkinPicture = CTexture::CreateRenderTarget(1024, 256, true);
    g_GameMode = 4;
    g_PointerX = 400;
    g_PointerY = 337;
    const struct {
        int opacity;
        int popup;
        bool banner;
        bool shown;
    } cases[] = {{0, 0, false, true}, {6, 0, false, false}, {0, 1, false, false}, {0, 0, true, false}};
    for (const auto& c : cases) {
        g_MainMenu.introOpacity = c.opacity;
        g_UnlockPopupActive = c.popup;
        g_MainMenuBanner.open = c.banner;
        g_EventCounter.labelString.clear();
        EXPECT_EQ(BoxAt(Record([] { Menu_DrawPumpkinCounter(400, 300); }), 230.0f), c.shown) << c.opacity << c.popup;
        EXPECT_EQ(g_EventCounter.labelString, c.shown ? "1500/1500" : "") << c.opacity << c.popup;
    }
    g_UnlockPopupActive = 0;
    g_MainMenuBanner.open = false;
    g_MainMenu.introOpacity = 0;
    // Away from the picture: no label either.
    g_PointerX = 100;
    EXPECT_FALSE(BoxAt(Record([] { Menu_DrawPumpkinCounter(400, 300); }), 230.0f));
    EXPECT_FALSE(Menu_IsEventCounterHovered());
}

TEST_F(EventWidgets, DigitStringsKeepThePlaceOfOtherCharacters)
{
    g_BattleSheet = CTexture::CreateRenderTarget(512, 64, true);
    const uint32_t colour = 0xFFFFFFFFu;
    const std::vector<fetest::SQuad> quads = Record([] { Menu_DrawDigitString("12a4", 200, 100, true, 0xFFFFFFFFu); });
    // Nine outline copies and the digit itself for each of the three digits.
    ASSERT_EQ(quads.size(), 30u);
    std::vector<float> centres, sources;
    for (const fetest::SQuad& q : quads)
        if (q.colour == colour) {
            centres.push_back((q.Left() + q.Right()) / 2.0f);
            sources.push_back(q.u[0] * 512.0f);
        }
    // Characters 0, 1 and 3 of a centred string of four: x + 5 + 23 i - 42.5.
    EXPECT_EQ(centres, (std::vector<float>{162.5f, 185.5f, 231.5f}));
    EXPECT_EQ(sources, (std::vector<float>{50.0f, 100.0f, 200.0f}));
    // The outline is black at a quarter of the colour's alpha.
    EXPECT_EQ(CountColour(quads, 0x3F000000u), 27);
    EXPECT_EQ(CountColour(Record([] { Menu_DrawDigitString("7", 0, 0, false, 0x80FFFFFFu); }), 0x20000000u), 9);
}

} // namespace
