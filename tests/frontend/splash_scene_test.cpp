// The splash scene driven by input records: its states and jingles, the skip, and where it leads.
#include "frontend/splash_scene.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

class Splash : public fetest::SceneTest {
protected:
    SSceneRun Run(const std::vector<SSceneStep>& script)
    {
        SSceneRunOptions options;
        // The probe stores the scene's state for each update, so an index into run.states is an
        // update number and the difference of two is a duration.
        options.probe = [] { return g_Splash.state; };
        return RunScene(0, script, options);
    }
};

TEST_F(Splash, TheTwoLogosInTurn)
{
    const SSceneRun run = Run({Wait(800)});
    const int first = run.FirstState(SPLASH_FIRST_LOGO);
    // FirstState gives -1 for a state that was not reached, so this has to stop the test before
    // states[first - 1] is read.
    ASSERT_GT(first, 10); // after the opening screen fade
    EXPECT_EQ(SPLASH_OPENING, run.states[size_t(first - 1)]);
    EXPECT_EQ(first, run.FirstAsked(SOUND_REQUEST_EFFECT, 78));
    const int out = run.FirstState(SPLASH_FIRST_OUT);
    EXPECT_EQ(first + 261, out); // the first logo for 261 updates
    const int second = run.FirstState(SPLASH_SECOND_IN);
    // The first jingle is stopped in the very update that starts the second, so the two do not
    // overlap.
    EXPECT_EQ(second, run.FirstAsked(SOUND_REQUEST_STOP_VOICE, 78));
    EXPECT_EQ(second, run.FirstAsked(SOUND_REQUEST_EFFECT, 77));
    const int shown = run.FirstState(SPLASH_SECOND_LOGO);
    EXPECT_EQ(shown + 101, run.FirstState(SPLASH_CLOSING)); // the second for 101
    EXPECT_EQ(SCENE_TITLE, run.nextScene);
    EXPECT_EQ(0, g_Game.sceneSubState);
    EXPECT_EQ(nullptr, g_Splash.logos[0]); // released on leaving
}

TEST_F(Splash, AClickSkipsOnlyOnceTheOpeningFadeIsOver)
{
    struct Case {
        int clickAt;
        bool skips;
    };
    // Clicks after 2 and 12 updates fall into the fade and are dropped, not kept for later: the 60
    // updates that follow show no closing state.
    const Case cases[] = {{2, false}, {12, false}, {60, true}, {400, true}};
    for (const Case& c : cases) {
        // The cases share one SetUp, so a fade left over from the previous case could shift the
        // timing of this one.
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        const SSceneRun run = Run(Script({{Wait(c.clickAt)}, Click(500, 300, VK_LBUTTON), {Wait(60)}}));
        // Updates count from 0 and the click takes one step before its press: after a wait of 60
        // the press is update 61.
        const int pressed = c.clickAt + 1; // the press's update
        if (c.skips) {
            EXPECT_EQ(SPLASH_CLOSING, run.states[size_t(pressed)]) << c.clickAt;
            EXPECT_EQ(SCENE_TITLE, run.nextScene) << c.clickAt;
        } else {
            EXPECT_NE(SPLASH_CLOSING, run.states[size_t(pressed)]) << c.clickAt;
            EXPECT_EQ(-1, run.FirstState(SPLASH_CLOSING)) << c.clickAt;
            EXPECT_EQ(SCENE_SPLASH, run.nextScene) << c.clickAt;
        }
    }
}

TEST_F(Splash, TheLastLoadableSlotLeadsToTheMainMenu)
{
    struct Case {
        const char* name;
        int lastSlot; // -2: no save file
        int scene;
    };
    // The slot numbers index FixtureSlots(): 1 is its unused entry, 2 the one with unit 20018.
    const Case cases[] = {{"no file", -2, SCENE_TITLE},
                          {"no slot used last", -1, SCENE_TITLE},
                          {"an empty slot", 1, SCENE_TITLE},
                          {"a used slot", 2, SCENE_MAIN_MENU}};
    for (const Case& c : cases) {
        std::filesystem::remove("user.dat");
        if (c.lastSlot != -2)
            WriteFixtureSave(c.lastSlot);
        // Cleared so that a slot loaded by an earlier case cannot satisfy the checks below.
        g_SaveData = SSaveData();
        g_ScreenFade = SFadeLayer();
        g_TransitionFade = SFadeLayer();
        const SSceneRun run = Run(Script({{Wait(40)}, Click(10, 10, VK_LBUTTON), {Wait(40)}}));
        EXPECT_EQ(c.scene, run.nextScene) << c.name;
        if (c.scene == SCENE_MAIN_MENU) {
            // The slot has been loaded as well as chosen: its unit is already the profile's.
            EXPECT_EQ(2, g_SaveData.SlotIndex);
            EXPECT_EQ(20018, g_ProfileUnitId);
        }
    }
}

} // namespace
