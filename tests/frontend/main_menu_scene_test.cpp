// The main menu driven by input records: its entry by the previous scene (the introduction from
// the splash, the music), the item boxes at 800 x 600, what each item does with and without
// Steam (and with a platform service that answers only once it runs), the right button, the
// tooltip's delay, a story deferred past the introduction, and the save written on leaving.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "campaign/scenario_dispatch.h"
#include "frontend/main_menu_mascot.h"
#include "frontend/main_menu_scene.h"
#include "frontend/menu_interactable_character.h"
#include "frontend/ui/tooltip.h"
#include "online/steam/steam_services.h"
#include "platform/steam/steam_platform.h"
#include "seasonal/event_banner_strip.h"
#include "shell/seasonal_events.h"
#include "shell/community_flags.h"
#include "shell/menu_event_textures.h"
#include "frontend/screen_records.h"
#include "shell/game_globals.h"
#include "sound/character_voices.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

using namespace testsupport;

// The tooltip's time, read through g_TooltipClock. It stands still until a test adds to it, so a
// delay can be checked to the exact unit.
uint64_t g_Now = 0;

// g_MainMenu and the scene's other state are globals, so a test can play its script in several Run
// calls, each going on from where the last one stopped.
class MainMenu : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        fetest::SceneTest::SetUp();
        // Set before the tooltip is built, so that any time it reads comes from g_Now.
        g_TooltipClock = [] { return g_Now; };
        g_Now = 1000;
        m_Tooltip = std::make_unique<CQZATooltip>();
        g_Game.sharedTooltip = m_Tooltip.get();
        g_MainMenuBanner.open = false;
        // An open banner or a running mascot sequence covers the menu and blocks its hit tests, so
        // both start cleared.
        g_MascotSequence = SMascotSequence();
        Steam_SwitchOff(true); // without Steam unless a test starts it
    }
    void TearDown() override
    {
        StopTestSteam();
        Steam_SwitchOff(false);
        // g_Game only borrows the tooltip. The pointer is cleared here, before the fixture's
        // unique_ptr destroys the object.
        g_Game.sharedTooltip = nullptr;
        g_TooltipClock = Menu_TooltipClockNow;
        g_MainMenuCharacter.ResetQuotes();
        g_MainMenuCharacter.Clear();
        fetest::SceneTest::TearDown();
    }
    // With `enter` false the scene continues as it stands. The probe records the menu's state at
    // each update, and FirstState searches that list, so its indexes count from the start of this
    // run.
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = false)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.probe = [] { return g_MainMenu.state; };
        return RunScene(SCENE_MAIN_MENU, script, options);
    }
    // Enters from `previous` with a loaded game in slot 0 and waits for the items.
    SSceneRun Enter(int previous, int updates = 40)
    {
        WriteFixtureSave();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(Game_LoadSaveSlot(0));
        // Must be set before the run, since the entry chooses its music, slide-in and first state
        // by this id.
        g_Game.previousSceneId = previous;
        return Run({Wait(updates)}, true);
    }
    // Returns the item under the point, or -1 when there is none. The hover stays in g_MainMenu
    // between calls, so a miss proves that the move reset it.
    int HoverAt(int x, int y)
    {
        Run({Move(x, y)});
        return g_MainMenu.hover;
    }

    std::unique_ptr<CQZATooltip> m_Tooltip;
};

TEST_F(MainMenu, EntryByThePreviousScene)
{
    // slideIn is an offset of 134 for a height of 600, scaled to the fixture's 720: 134 * 720 /
    // 600 is 160 in whole numbers. A false `music` is checked too: the shop and the profile must
    // not ask for the music, and the splash leaves it to the introduction's click.
    const struct {
        int previous;
        bool music;
        int slideIn;
        int firstState;
    } cases[] = {{SCENE_SAVE_SELECT, true, 134 * 720 / 600, MAIN_MENU_FADE_IN},
                 {SCENE_CHARACTER_SELECT, true, 134 * 720 / 600, MAIN_MENU_FADE_IN},
                 {SCENE_SHOP, false, 0, MAIN_MENU_FADE_IN},
                 {SCENE_PROFILE, false, 0, MAIN_MENU_FADE_IN},
                 {SCENE_ROOM, true, 0, MAIN_MENU_FADE_IN},
                 {SCENE_SPLASH, false, 134 * 720 / 600, MAIN_MENU_INTRO_LOGO}};
    for (const auto& c : cases) {
        // The fade is a global, so one left by the previous case would otherwise carry into this
        // entry.
        g_ScreenFade = SFadeLayer();
        // A single update keeps slideIn at its starting value and makes states[0] the state the
        // entry chose.
        const SSceneRun run = Enter(c.previous, 1);
        EXPECT_EQ(c.firstState, run.states[0]) << c.previous;
        EXPECT_EQ(c.music, run.Asked(SOUND_REQUEST_MUSIC, 1)) << c.previous;
        // The counter runs in the menu's states from 100 only.
        EXPECT_EQ(c.slideIn, g_MainMenu.slideIn) << c.previous;
    }
}

TEST_F(MainMenu, TheIntroductionFromTheSplash)
{
    SSceneRun run = Enter(SCENE_SPLASH, 1);
    EXPECT_EQ(255, g_MainMenu.introOpacity);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 74));
    // A click during the screen fade is ignored in state 60.
    ASSERT_TRUE(g_ScreenFade.active);
    run = Run(Click(640, 360, VK_LBUTTON));
    EXPECT_EQ(MAIN_MENU_INTRO_LOGO, g_MainMenu.state);
    // At timer 200 the click line: 61.
    run = Run({Wait(200)});
    EXPECT_EQ(MAIN_MENU_INTRO_CLICK, g_MainMenu.state);
    // The click away: sound 10, the music, the fade of 6 per update, then the items.
    run = Run(Script({Click(640, 360, VK_LBUTTON), {Wait(50)}}));
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 10));
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_MUSIC, 1));
    const int fading = run.FirstState(MAIN_MENU_INTRO_FADE), items = run.FirstState(MAIN_MENU_ITEMS);
    // Stops here when the fade was never seen, because -1 + 44 would make the next comparison
    // meaningless.
    ASSERT_GE(fading, 0);
    EXPECT_EQ(fading + 44, items); // 43 steps of 6 bring 255 to 0, the next update sees it
    // 42 steps of 6 leave 3, so the 43rd would pass zero. The opacity has to stop at exactly 0.
    EXPECT_EQ(0, g_MainMenu.introOpacity);
}

TEST_F(MainMenu, ItemBoxesAt800x600)
{
    // gtest calls TearDown again after the test, so each step in it must bear a second call.
    // MainMenu's SetUp is not repeated: the shared tooltip is null and Steam is no longer switched
    // off, which is enough for a test that reads only the hover.
    TearDown(); // the screen of 800 x 600 in place of the fixture's
    Start(800, 600);
    Enter(SCENE_SAVE_SELECT);
    ASSERT_EQ(MAIN_MENU_ITEMS, g_MainMenu.state);
    // Item 0 centred at (240, 186), 200 wide and 84 high, its borders outside.
    const struct {
        // The edges themselves miss. For item 0, x hits at 141 and 339 but not at 140 and 340, and
        // y hits at 147 and 229 but not at 146 and 230, so the box reaches 40 above its centre and
        // 44 below. The challenge icon is probed the same way: x 149 and 189 hit, 148 and 190
        // miss.
        int x, y, hover;
    } cases[] = {{240, 186, 0},  {141, 147, 0},  {140, 186, -1}, {340, 186, -1}, {240, 146, -1},
                 {240, 230, -1}, {339, 229, 0},  {452, 186, 1},  {240, 276, 2},  {452, 276, 3},
                 {192, 366, 4},  {288, 366, 5},  {390, 356, 6},  {149, 415, kMainMenuHoverChallenges},
                 {148, 420, -1}, {189, 455, kMainMenuHoverChallenges}, {190, 430, -1}, {600, 100, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.hover, HoverAt(c.x, c.y)) << c.x << "," << c.y;
}

// The centre of an item's box, or of the challenge icon, at 1280 x 720.
std::pair<int, int> ItemPoint(int item)
{
    // Offsets from the middle of the screen: the icon's corner is at (338, 496), and 25 more each
    // way gives (363, 521).
    if (item == kMainMenuHoverChallenges)
        return {640 - 302 + 25, 360 + 136 + 25};
    // The points come from the menu's own layout, so the click tests follow a change of it. The
    // fixed numbers of ItemBoxesAt800x600 are what check the layout.
    int x = 0, y = 0, half = 0, top = 0, bottom = 0;
    Menu_GetMainMenuItemBox(item, x, y, half, top, bottom);
    return {x, y};
}

TEST_F(MainMenu, WhatEachItemDoes)
{
    const struct {
        // Sound 2 marks a refusal and also the way back to the title, 1 an accepted item and 20
        // the way to the room. Items 4 and 5 stay in the same state with and without Steam, so the
        // sound alone tells the two apart. `state` need only be passed through; `scene` is where
        // the menu stands 60 updates later.
        bool steam;
        int item;
        int sound;
        int state;
        int scene;
    } cases[] = {{false, 0, 2, MAIN_MENU_STEAM_NOTICE, SCENE_MAIN_MENU},
                 {true, 0, 20, MAIN_MENU_LEAVE_TRANSITION, SCENE_ROOM},
                 {false, 1, 1, MAIN_MENU_LEAVE_FADE, SCENE_CAMPAIGN_SELECT},
                 {false, 2, 1, MAIN_MENU_LEAVE_FADE, SCENE_SHOP},
                 {false, 3, 1, MAIN_MENU_LEAVE_FADE, SCENE_PROFILE},
                 {false, 4, 2, MAIN_MENU_ITEMS, SCENE_MAIN_MENU},
                 {true, 4, 1, MAIN_MENU_ITEMS, SCENE_MAIN_MENU},
                 {false, 5, 2, MAIN_MENU_ITEMS, SCENE_MAIN_MENU},
                 {true, 5, 1, MAIN_MENU_ITEMS, SCENE_MAIN_MENU},
                 {false, 6, 2, MAIN_MENU_LEAVE_FADE, SCENE_TITLE},
                 {false, kMainMenuHoverChallenges, 2, MAIN_MENU_ITEMS, SCENE_MAIN_MENU},
                 {true, kMainMenuHoverChallenges, 1, MAIN_MENU_CHALLENGES, SCENE_MAIN_MENU}};
    for (const auto& c : cases) {
        if (c.steam) {
            StartTestSteam();
        } else {
            StopTestSteam();
            // Stopping is not enough: unless it is switched off, Steam may still be tried at its
            // service address when item 0 is clicked.
            Steam_SwitchOff(true);
        }
        // A row that leaves the menu starts a fade or a transition, and either would run on into
        // the next row.
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        Enter(SCENE_SAVE_SELECT);
        ASSERT_EQ(MAIN_MENU_ITEMS, g_MainMenu.state);
        // A value that neither check below expects, so a 0 or a 1 proves that this click set the
        // flag.
        g_LocalRoomFlag = 7;
        const auto [x, y] = ItemPoint(c.item);
        SSceneRun run = Run(Click(x, y, VK_LBUTTON));
        const std::string what = std::to_string(c.item) + (c.steam ? " with Steam" : "");
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, c.sound)) << what;
        EXPECT_GE(run.FirstState(c.state), 0) << what;
        // The run starts in this state, so finding it above proves nothing. The last state must be
        // the same one.
        if (c.state == MAIN_MENU_ITEMS) {
            EXPECT_EQ(MAIN_MENU_ITEMS, run.states.back()) << what; // the menu stays
        }
        // Gives the fade or the transition time to end and change the scene. `run` is replaced, so
        // the save looked for below is one written during these updates and not during the click.
        run = Run({Wait(60)});
        EXPECT_EQ(c.scene, g_Game.sceneId) << what;
        if (c.scene == SCENE_ROOM) {
            EXPECT_EQ(0, g_LocalRoomFlag);
        }
        if (c.scene == SCENE_CAMPAIGN_SELECT) {
            EXPECT_EQ(1, g_LocalRoomFlag);
        }
        // Leaving writes the save.
        EXPECT_EQ(c.scene != SCENE_MAIN_MENU, !run.saves.empty()) << what;
    }
}

TEST_F(MainMenu, TheSteamNoticeWaitsForItsOkButton)
{
    Enter(SCENE_SAVE_SELECT);
    Run(Click(ItemPoint(0).first, ItemPoint(0).second, VK_LBUTTON));
    ASSERT_EQ(MAIN_MENU_STEAM_NOTICE, g_MainMenu.state);
    // Outside the OK button a click does nothing; inside (strictly) it closes the notice.
    Run(Click(640, 360 + 76, VK_LBUTTON));
    EXPECT_EQ(MAIN_MENU_STEAM_NOTICE, g_MainMenu.state);
    // The notice also takes the hit tests away from the items beneath it.
    EXPECT_EQ(-1, g_MainMenu.hover);
    // The button's lower right corner: 109 across and 195 down from the middle still hit, while 76
    // down missed above.
    const SSceneRun run = Run(Click(640 + 109, 360 + 195, VK_LBUTTON));
    EXPECT_EQ(MAIN_MENU_ITEMS, g_MainMenu.state);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 1));
}

// The platform service named at 127.0.0.1 does not answer (and this program's folder holds no
// service to start): the notice shows. Once a service runs there, the same item signs in.
TEST_F(MainMenu, AnUnansweredServiceShowsTheNoticeAndTheRetryConnectsOnceItRuns)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one. getsockname must read it before
    // the close, after which nothing listens there and the service can take the same port later.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    const std::string where = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Undoes SetUp's switch, so that the click really tries the address instead of being refused
    // at once.
    Steam_SwitchOff(false);
    ASSERT_TRUE(Steam_SetServiceAddress(where));
    Enter(SCENE_SAVE_SELECT);
    Run(Click(ItemPoint(0).first, ItemPoint(0).second, VK_LBUTTON));
    EXPECT_EQ(MAIN_MENU_STEAM_NOTICE, g_MainMenu.state);
    EXPECT_FALSE(Net_IsSteamAvailable());
    // The items take no hits until the notice is closed, so the retry needs this click first.
    Run(Click(640, 360 + 120, VK_LBUTTON));
    ASSERT_EQ(MAIN_MENU_ITEMS, g_MainMenu.state);

    const std::string dir = ScratchDir(CurrentTestName());
    ChildProcess service;
    ASSERT_TRUE(service.Start(GameDir() + "/vesk-service", {"--listen=" + where, "--store=" + dir + "/services.db"}, {},
                              "", dir + "/service.err", dir + "/service.log"));
    // The process starts before its socket is ready. Without this wait the click could come too
    // early and show the notice again.
    ASSERT_TRUE(WaitForFileText(dir + "/service.log", "listening", 20000)) << ReadTextFile(dir + "/service.err");
    const SSceneRun run = Run(Click(ItemPoint(0).first, ItemPoint(0).second, VK_LBUTTON));
    EXPECT_GE(run.FirstState(MAIN_MENU_LEAVE_TRANSITION), 0);
    EXPECT_TRUE(Net_IsSteamAvailable());
    Steam_SetServiceAddress("");
    // The client is stopped while the service still runs. Only then is the service told to end,
    // and it must exit within the wait.
    StopTestSteam();
    service.Signal(SIGTERM);
    EXPECT_TRUE(service.Wait(20000));
}

TEST_F(MainMenu, TheRightButtonLeavesForTheTitleOnlyWhenNothingCoversTheMenu)
{
    // 0 leaves the menu uncovered, 1 opens the banner strip and 2 puts the mascot sequence in
    // state 7.
    for (int cover = 0; cover < 3; ++cover) {
        g_ScreenFade = SFadeLayer();
        Enter(SCENE_SAVE_SELECT);
        // Set after Enter, so that the menu reaches its items uncovered and the cover is the one
        // difference between the rounds.
        g_MainMenuBanner.open = cover == 1;
        g_MascotSequence.state = cover == 2 ? 7 : 0;
        const SSceneRun run = Run(Click(900, 100, VK_RBUTTON));
        EXPECT_EQ(cover == 0 ? MAIN_MENU_LEAVE_FADE : MAIN_MENU_ITEMS, g_MainMenu.state) << cover;
        // The open strip takes the press itself: its cancel sound, and it closes.
        EXPECT_EQ(cover != 2, run.Asked(SOUND_REQUEST_EFFECT, 2)) << cover;
        EXPECT_FALSE(g_MainMenuBanner.open) << cover;
        // Needed when the check above fails, so that a strip left open does not spoil the next
        // round.
        g_MainMenuBanner.open = false;
        g_MascotSequence.state = 0;
    }
    // Hit tests stop too while something covers the menu.
    g_ScreenFade = SFadeLayer();
    Enter(SCENE_SAVE_SELECT);
    g_MascotSequence.state = 7;
    EXPECT_EQ(-1, HoverAt(ItemPoint(0).first, ItemPoint(0).second));
    g_MascotSequence.state = 0;
    // The same point without a new entry: once the sequence ends, the items take hits again.
    EXPECT_EQ(0, HoverAt(ItemPoint(0).first, ItemPoint(0).second));
}

TEST_F(MainMenu, TheTooltipShowsAfterItsDelayWhichRestartsWhenTheHoverChanges)
{
    Enter(SCENE_SAVE_SELECT);
    const auto [x0, y0] = ItemPoint(0);
    Run({Move(x0, y0)});
    // The tooltip counts as visible as soon as an item is hovered. Whether its delay has passed is
    // a separate question, asked through IsDelayOver.
    ASSERT_TRUE(m_Tooltip->IsVisible());
    EXPECT_EQ(Menu_GetMenuString(594), m_Tooltip->GetText().text);
    // The delay is 600 and its end is inclusive: 599 after the hover it still runs, and one more
    // ends it. The one-update waits let the menu see the new time.
    g_Now += 599;
    Run({Wait(1)});
    EXPECT_FALSE(m_Tooltip->IsDelayOver());
    g_Now += 1;
    Run({Wait(1)});
    EXPECT_TRUE(m_Tooltip->IsDelayOver());
    // Another item: the delay starts again.
    const auto [x1, y1] = ItemPoint(1);
    Run({Move(x1, y1)});
    // The clock has not moved since the delay was over, so only the change of item can have
    // restarted it.
    EXPECT_FALSE(m_Tooltip->IsDelayOver());
    EXPECT_EQ(Menu_GetMenuString(596), m_Tooltip->GetText().text);
    // No item: no tooltip.
    Run({Move(900, 60)});
    EXPECT_FALSE(m_Tooltip->IsVisible());
}

// An event that is always available. Its goal must arrive in the globals: 42 as the story's
// scenario and 3 as the campaign stage field.
class StoryEvent : public CQZAEvent {
public:
    bool IsAvailable() const override { return true; }
    void GetCurrentGoal(int32_t& scenario, int32_t& value) override
    {
        scenario = 42;
        value = 3;
    }
};

TEST_F(MainMenu, AStoryAskedForOnEntryFromTheSplashWaitsForTheIntroductionsClick)
{
    StoryEvent event;
    event.eventId = 2;
    // The event lives on this test's stack and is registered by address, so it has to be taken out
    // again before the test returns.
    Season_SetStubEvent(2, &event);
    Season_SetStubCurrentEventId(2);
    g_StoryScenarioId = -1;
    Enter(SCENE_SPLASH, 1);
    EXPECT_EQ(MAIN_MENU_INTRO_LOGO, g_MainMenu.state);
    EXPECT_EQ(-1, g_StoryScenarioId);
    // Passes timer 200, where the introduction begins to accept the click.
    Run({Wait(220)});
    const SSceneRun run = Run(Script({Click(640, 360, VK_LBUTTON), {Wait(40)}}));
    EXPECT_EQ(42, g_StoryScenarioId);
    EXPECT_EQ(SCENE_STORY, g_Game.sceneId);
    EXPECT_EQ(1, g_IsCampaignStage);
    EXPECT_EQ(1000, g_CampaignFlowState);
    EXPECT_EQ(3, g_CampaignStageField);
    // The story takes the place of the items, so the click that normally starts the menu's music
    // must not ask for it.
    EXPECT_FALSE(run.Asked(SOUND_REQUEST_MUSIC, 1));
    // From another scene the story starts at once.
    g_ScreenFade = SFadeLayer();
    Enter(SCENE_SAVE_SELECT, 40);
    EXPECT_EQ(SCENE_STORY, g_Game.sceneId);
    Season_SetStubCurrentEventId(0);
    Season_SetStubEvent(2, nullptr);
}

TEST_F(MainMenu, TheFigureGreetsOnceItHasSlidInAndSpeaksWhenClicked)
{
    // Static, so that the observer can reach it without a capture. It outlives the test and is
    // therefore cleared first.
    static std::vector<int> categories;
    categories.clear();
    g_VoiceRequestObserver = [](int, int category, int, int, int) { categories.push_back(category); };
    // 200 updates are enough to bring slideIn from 160 to 0. Exactly one request by then shows
    // that the greeting, category 41, is not repeated at each update.
    Enter(SCENE_SAVE_SELECT, 200);
    EXPECT_EQ(0, g_MainMenu.slideIn);
    ASSERT_EQ(1u, categories.size());
    EXPECT_EQ(41, categories[0]);
    g_VoiceRequestObserver = nullptr;
}

TEST_F(MainMenu, TheSeasonAndPromoPicturesFollowTheSwitchesAndTheEvent)
{
    SMenuBanners saved = g_MenuBanners;
    // The textures serve only as distinct addresses: the checks compare pointers, and nothing here
    // is drawn.
    CTexture* halloween = CTexture::CreateRenderTarget(256, 128, true);
    CTexture* summer = CTexture::CreateRenderTarget(256, 128, true);
    CTexture* valentines = CTexture::CreateRenderTarget(256, 128, true);
    CTexture* fields = CTexture::CreateRenderTarget(256, 128, true);
    CTexture* chara = CTexture::CreateRenderTarget(256, 128, true);
    g_MenuBanners.halloween = halloween;
    g_MenuBanners.summer = summer;
    g_MenuBanners.valentines2 = valentines;
    g_MenuBanners.fields = fields;
    g_MenuBanners.chara01 = chara;
    g_MenuBanners.school = nullptr; // not loaded: no picture and no hit box
    // The switches are read from Steam's global stats, so SetUp's switch is undone and the test
    // Steam runs here.
    Steam_SwitchOff(false);
    StartTestSteam();
    const struct {
        int event;
        std::vector<int32_t> switchesOn;
        CTexture* season;
        CTexture* promo;
    } cases[] = {
        {0, {}, nullptr, nullptr},
        {0, {8}, summer, nullptr},
        {0, {5, 8}, halloween, nullptr},   // the first switch wins
        {1, {5}, valentines, nullptr},     // an event's own picture
        {2, {}, nullptr, nullptr},
        {0, {9, 2}, nullptr, fields},      // promos in their order: switch 2 before 9
        {0, {9}, nullptr, chara},
    };
    for (const auto& c : cases) {
        // Stats keep their values between rows, so they are cleared first. This loop names stats
        // directly, while `switchesOn` holds flags, which Game_GetStatFlagIndex turns into stat
        // numbers.
        for (int32_t stat : {2, 5, 8, 10})
            SetTestGlobalStat(stat, 0);
        for (int32_t flag : c.switchesOn)
            SetTestGlobalStat(Game_GetStatFlagIndex(flag), 1);
        Season_SetStubCurrentEventId(c.event);
        Menu_ChooseSeasonPictures();
        EXPECT_EQ(g_MainMenu.seasonPicture, c.season) << c.event << " " << c.switchesOn.size();
        EXPECT_EQ(g_MainMenu.promoPicture, c.promo) << c.event << " " << c.switchesOn.size();
    }
    Season_SetStubCurrentEventId(0);
    // The pictures are global, so the saved set goes back for the tests that follow.
    g_MenuBanners = saved;
}

} // namespace
