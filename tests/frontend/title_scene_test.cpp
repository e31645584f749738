// The title scene and its backdrop: strip and corner zones, the hand-over to each strip's scene,
// the corner badge with and without Steam, one frame per frame under fast-forward, the bubbles,
// the logo's zoom and the click line.
#include "engine/random.h"
#include "frontend/title_backdrop.h"
#include "frontend/title_scene.h"
#include "online/steam/steam_services.h"
#include "platform/steam/service_core.h"
#include "platform/steam/steam_test_hooks.h"
#include "tests/frontend/scene_fixture.h"
#include "tests/support/test_steam.h"

namespace {

using namespace testsupport;

class Title : public fetest::SceneTest {
protected:
    // Steam and the corner page outlive a single test, so both are put back here before the base
    // fixture takes down the device and the window.
    void TearDown() override
    {
        testsupport::StopTestSteam();
        g_TitleCornerPage.clear();
        SceneTest::TearDown();
    }
    // With enter false the run carries on in the scene the previous run left, which is how a test
    // clicks in a menu that OpenMenu has opened.
    SSceneRun Run(const std::vector<SSceneStep>& script, bool enter = true, int perFrame = 1)
    {
        SSceneRunOptions options;
        options.enter = enter;
        options.updatesPerFrame = perFrame;
        options.probe = [] { return g_Title.state; };
        return RunScene(1, script, options);
    }
    // Into the menu: the fade-in, then a click.
    void OpenMenu()
    {
        // The point (10, 400) lies outside the strips and the corner, so this click opens the menu
        // without choosing anything in it.
        const SSceneRun run = Run(Script({{Wait(30)}, Click(10, 400, VK_LBUTTON)}));
        ASSERT_EQ(TITLE_MENU, run.states.back());
        ASSERT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 10));
    }
};

TEST_F(Title, StripBandsAreOpenAndTheCornerZoneWidensAbove900)
{
    const int W = 1280, H = 720, cx = W / 2, cy = H / 2;
    // Strip i is centred on cy + 100 x i - 150 and reaches less than 40 up or down and less than
    // 200 sideways: strip 0 takes -189 to -111, while -190 and -110 belong to none.
    const struct {
        int x, y, strip;
    } strips[] = {{cx, cy - 190, -1}, {cx, cy - 189, 0}, {cx, cy - 111, 0}, {cx, cy - 110, -1},
                  {cx, cy - 90, -1},  {cx, cy - 89, 1},  {cx, cy + 50, 2},  {cx, cy + 189, 3},
                  {cx, cy + 190, -1}, {cx - 200, cy, -1}, {cx - 199, cy + 50, 2}, {cx + 199, cy + 150, 3}};
    for (const auto& c : strips)
        EXPECT_EQ(c.strip, Menu_TitleStripAt(c.x, c.y)) << c.x << "," << c.y;

    // The zone begins right of width - 200 at a width of 900 and right of width - 260 above that:
    // 700 is out and 701 in at 900, 641 is out and 642 in at 901. Row 0 and row 240 are both
    // outside it.
    const struct {
        int width, x, y;
        bool inside;
    } corners[] = {{900, 700, 100, false},  {900, 701, 100, true},  {901, 641, 100, false},
                   {901, 642, 100, true},   {1280, 1279, 239, true}, {1280, 1279, 240, false},
                   {1280, 1100, 0, false},  {1280, 1280, 50, false}};
    for (const auto& c : corners) {
        fetest::SetScreen(c.width, 720);
        EXPECT_EQ(c.inside, Menu_TitleCornerAt(c.x, c.y)) << c.width << ": " << c.x << "," << c.y;
    }
}

TEST_F(Title, EachStripHandsOverToItsScene)
{
    const int expected[4] = {SCENE_CHARACTER_SELECT, SCENE_SAVE_SELECT, SCENE_SETTINGS, SCENE_EXIT};
    for (int i = 0; i < 4; ++i) {
        // The previous round ended in a hand-over, whose fade could otherwise still be there when
        // the menu is opened again.
        g_ScreenFade = SFadeLayer();
        OpenMenu();
        const int y = Cy() + 100 * i - 150;
        const SSceneRun run = Run(Script({Click(Cx(), y, VK_LBUTTON), {Wait(25)}}), false);
        EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 1)) << i;
        EXPECT_EQ(expected[i], run.nextScene) << i;
        EXPECT_EQ(SCENE_TITLE, g_Game.previousSceneId) << i;
        EXPECT_TRUE(g_TitleBubbleList.empty()) << i;
    }
}

TEST_F(Title, EntryAsksForSilenceAndTheAnnouncer)
{
    const SSceneRun run = Run({Wait(2)});
    EXPECT_EQ(0, run.FirstAsked(SOUND_REQUEST_MUSIC, 0));
    EXPECT_EQ(1, run.sounds[0].restart);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_STOP_VOICE, 78));
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 74));
    EXPECT_EQ(TITLE_FADE_IN, run.states[0]);
}

TEST_F(Title, TheCornerBadgeNeedsSteamAndTheOverlay)
{
    OpenMenu();
    const int x = 1280 - 100, y = 100;
    SSceneRun run = Run(Click(x, y, VK_LBUTTON), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 2)); // no Steam
    // The click leaves the scene in its menu, so the later runs can go on from here without
    // entering it again.
    EXPECT_EQ(TITLE_MENU, run.states.back());

    // With Steam and its overlay: the confirm sound, and the page (a setting, empty by default)
    // opens in the overlay when there is one.
    testsupport::StartTestSteam();
    run = Run(Click(x, y, VK_LBUTTON), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 1));
    // An empty page is not handed to the overlay, although the confirm sound is the same.
    EXPECT_TRUE(SteamTest_Core()->OverlayRecords().empty());
    g_TitleCornerPage = "https://example.invalid/page";
    run = Run(Click(x, y, VK_LBUTTON), false);
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_EFFECT, 1));
    ASSERT_EQ(1u, SteamTest_Core()->OverlayRecords().size());
    EXPECT_EQ(g_TitleCornerPage, SteamTest_Core()->OverlayRecords()[0].url);
    EXPECT_EQ(TITLE_MENU, run.states.back());
}

TEST_F(Title, FastForwardDrawsOneFramePerFrame)
{
    const SSceneRun one = Run({Wait(30)});
    EXPECT_EQ(30, one.framesPresented);
    const SSceneRun three = Run({Wait(30)}, true, 3);
    // At three updates per frame, 30 updates make 30 / 3 = 10 frames.
    EXPECT_EQ(10, three.framesPresented);
}

TEST_F(Title, BubblesByScreenSize)
{
    struct Case {
        int w, h;
        size_t count;
        bool doubled;
    };
    // The count is the height divided by 6 in whole numbers: 600 gives 100, 5 gives 0. The
    // doubling limit 900 - W / 2 is 260 at a width of 1280, more than the 120 bubbles there are,
    // and -60 at 1920, so there no bubble is doubled.
    const Case cases[] = {{800, 600, 100, true}, {1280, 720, 120, true}, {1920, 1080, 180, false},
                          {800, 5, 0, true}};
    for (const Case& c : cases) {
        fetest::SetScreen(c.w, c.h);
        g_Random.Seed(3);
        Menu_InitTitleBubbles();
        ASSERT_EQ(c.count, g_TitleBubbleList.size()) << c.w;
        // Spins are [1, 2.5) x 0.005, doubled for every bubble below 900 - W / 2.
        bool slowOne = false;
        for (const STitleBubble& b : g_TitleBubbleList) {
            if (c.doubled)
                EXPECT_GE(b.spinX, 0.01f) << c.w;
            else
                EXPECT_LT(b.spinX, 0.0125f) << c.w;
            // Doubled spins start at 0.01 and plain ones at 0.005, so a single value under 0.01
            // proves that plain spins occur.
            slowOne = slowOne || b.spinX < 0.01f;
            EXPECT_GE(b.model, 0);
            EXPECT_LT(b.model, 4);
            EXPECT_GE(b.x, -float(c.w / 2) - 100.0f);
            EXPECT_LT(b.x, float(c.w / 2) + 1100.0f);
        }
        EXPECT_EQ(!c.doubled, slowOne) << c.w;
    }
    Menu_UpdateTitleBubbles(); // an empty list does nothing

    // A bubble that leaves the top comes back below, keeping its model and its turn.
    fetest::SetScreen(1280, 720);
    Menu_InitTitleBubbles();
    STitleBubble& b = g_TitleBubbleList[0];
    // The update takes riseSpeed off z, so the bubble arrives at -601, just past the limit of
    // -600.
    b.z = -600.0f + b.riseSpeed - 1.0f; // below -500 x 720 / 600 after this update
    const int model = b.model;
    const float turn = b.rotationY + b.spinY;
    Menu_UpdateTitleBubbles();
    EXPECT_EQ(model, b.model);
    EXPECT_FLOAT_EQ(turn, b.rotationY);
    EXPECT_GT(b.z, 0.0f);
    EXPECT_GE(b.scale, 0.5f);
    EXPECT_LT(b.scale, 2.0f);
}

TEST_F(Title, LogoZoomAndClickLine)
{
    EXPECT_EQ(750, Menu_GetTitleLogoHalfSize(0, 700));
    EXPECT_EQ(700 + 100 - 50, Menu_GetTitleLogoHalfSize(25, 700));
    // The zoom settles at half the given size, 700 / 2 = 350, and still holds there at 5000.
    EXPECT_EQ(350, Menu_GetTitleLogoHalfSize(200, 700));
    EXPECT_EQ(350, Menu_GetTitleLogoHalfSize(5000, 700));
    int low = 255, high = 0;
    for (int t = 0; t < 100; ++t) {
        low = std::min(low, Menu_GetClickLineAlpha(t));
        high = std::max(high, Menu_GetClickLineAlpha(t));
    }
    // The line dims but does not vanish within these 100 steps.
    EXPECT_EQ(71, low);
    EXPECT_EQ(255, high);
}

} // namespace
