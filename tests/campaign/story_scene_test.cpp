// The story dialogue scene on the null device, run by the scene driver.
#include <gtest/gtest.h>

#include "campaign/dialogue_logo.h"
#include "campaign/scenario_dispatch.h"
#include "campaign/story_scene.h"
#include "engine/graphics/camera.h"
#include "shell/base/frame_globals.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

// Runs the story scene with prepared steps and scripted input and counts the updates between
// events. Load puts the steps into the globals, Play hands SCENE_STORY to RunScene, and a probe
// condenses the scene into one number as the run goes on. FirstState gives the first update that
// showed a number, and most timings are differences between two such updates, so the length of the
// opening fade drops out. The tests at the end call the portrait, slot image and logo code
// directly, without the driver.
SStoryStep Line(const std::string& text, int speaker = 0, int music = 68)
{
    SStoryStep s;
    s.portraitId[0] = 103;
    s.expression[0] = 0;
    s.portraitId[1] = 107;
    s.expression[1] = 1;
    s.slotFrame[0] = s.slotFrame[1] = 1;
    s.speakerSlot = speaker;
    s.music = music;
    s.line.text = text;
    return s;
}

class StoryScene : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        g_IsCampaignStage = 0;
        g_CampaignStageField = 0;
        g_CampaignFlowState = 0;
        g_StoryOpeningMusic = 0;
    }
    // What a run left in the scene goes before the device it was made on.
    void TearDown() override
    {
        SStoryScene& s = g_StoryScene;
        for (auto* sets : {&s.portraits, &s.alternatePortraits}) {
            for (auto& entry : *sets)
                Db_ReleaseUnitGraphics(entry.second);
            sets->clear();
        }
        if (s.camera)
            s.camera->Release();
        // g_StoryScene is a global and outlives the test, so the released pointer must not stay in
        // it for the next one.
        s.camera = nullptr;
        s.logo.reset();
        g_StorySteps.clear();
        SceneTest::TearDown();
    }
    void Load(std::vector<SStoryStep> steps, int32_t scenario = 100)
    {
        g_StoryScenarioId = scenario;
        g_StorySteps = std::move(steps);
    }
    // The step shown (its index + 1) in the thousands, the bytes typed below.
    static int Progress() { return g_StoryScene.nextStep * 1000 + g_StoryScene.typedLength; }
    // Load has to come first, as the scene runs on the globals it fills. With the default probe
    // 1100 means step one with 100 bytes typed; the two parts stay apart while a line is shorter
    // than 1000 bytes.
    SSceneRun Play(const std::vector<SSceneStep>& script, std::function<int()> probe = Progress, float frameMs = 16.0f)
    {
        SSceneRunOptions o;
        o.probe = std::move(probe);
        o.frameMs = frameMs;
        return RunScene(SCENE_STORY, script, o);
    }
};

const std::string k100(100, 'a');

TEST_F(StoryScene, TypingTakesOneCharacterAnUpdateAndThreeWithShiftAndCtrl)
{
    Load({Line(k100), Line("next")});
    SSceneRun run = Play({Wait(200)});
    const int begun = run.FirstState(1000);
    ASSERT_GT(begun, 0) << "the first step follows the fade from black";
    EXPECT_EQ(run.FirstState(1100) - begun, 100);

    Load({Line(k100), Line("next")});
    run = Play({Press(VK_SHIFT), Press(VK_CONTROL), Wait(200)});
    // At three characters an update, 33 updates type 99 and the 34th finishes the line. Step two
    // begins in that same update, without a click, so 1100 is not there to be seen and the
    // difference is taken to 2000.
    EXPECT_EQ(run.FirstState(2000) - run.FirstState(1000), 34) << "the next line in the update the line is done";
}

TEST_F(StoryScene, AClickWhileTypingIsIgnoredTheNextOneAdvances)
{
    Load({Line(k100), Line("next")});
    const int mid = g_ResolutionWidth / 2;
    // The line begins after update 0 and needs 100 updates, so the click after 60 meets it
    // unfinished. The two waits alone make 180, so an advance later than that belongs to the
    // second click.
    const SSceneRun run = Play(testsupport::Script({{Wait(60)}, Click(mid, 300, VK_LBUTTON), {Wait(120)}, Click(mid, 300, VK_LBUTTON),
                                            {Wait(5)}}));
    const int begun = run.FirstState(1000);
    const int advanced = run.FirstState(2000);
    EXPECT_GT(run.FirstState(1100), 60) << "typing went on after the first click";
    EXPECT_GT(advanced, 180);
    EXPECT_GT(begun, 0);
}

TEST_F(StoryScene, AStepLeftAloneAndTheLastStep)
{
    Load({Line("a"), Line("b")});
    // The probe adds the state to the step, so 2900 is step two in state 900. The run of 1300
    // updates has room for both waits, 1001 + 101 = 1102, and for the opening fade.
    const SSceneRun run = Play({Wait(1300)}, [] { return g_StoryScene.nextStep * 1000 + g_StoryScene.state; });
    const int first = run.FirstState(1100), second = run.FirstState(2100), ending = run.FirstState(2900);
    EXPECT_EQ(second - first, 1001);
    EXPECT_EQ(ending - second, 101);
}

TEST_F(StoryScene, AutoAdvanceByFrameTimeAndNever)
{
    SStoryStep timed = Line("a");
    timed.autoAdvanceMs = 2000.0f;
    Load({timed, Line("b"), Line("c")});
    SSceneRun run = Play({Press(VK_SHIFT), Wait(300)});
    ASSERT_GT(run.FirstState(1000), 0);
    // 16 ms x 125 is exactly 2000, so it is the 0.01 that carries the sum past the limit in update
    // 125 and not in 126. The count depends on Play's default frame time.
    EXPECT_EQ(run.FirstState(2000) - run.FirstState(1000), 125)
        << "0.01 + 16 ms x 125 passes 2000 ms; Shift does not shorten it";

    SStoryStep never = Line("a");
    never.autoAdvanceMs = -1.0f;
    Load({never, Line("b")});
    // 1200 updates are more than the 1001 after which an untouched step moves on, so the -1 below,
    // for a number not seen, shows that this step does not fall back to that wait.
    run = Play({Wait(1200)});
    EXPECT_EQ(run.FirstState(2000), -1);
    Load({never, Line("b")});
    run = Play(testsupport::Script({{Wait(60)}, Click(10, 10, VK_RBUTTON), {Wait(5)}}),
               [] { return g_StoryScene.state; });
    EXPECT_GT(run.FirstState(STORY_STATE_ENDING), 60);
}

TEST_F(StoryScene, RightClickSkipsAndScenario1901AsksForItsTrack)
{
    Load({Line("a"), Line("b")}, 1901);
    const SSceneRun run = Play(testsupport::Script({{Wait(40)}, Click(10, 10, VK_RBUTTON), {Wait(60)}}),
                               [] { return g_StoryScene.state; });
    const int skipped = run.FirstState(STORY_STATE_ENDING);
    ASSERT_GT(skipped, 40);
    // The track is asked for in the very update in which the skip starts the ending.
    EXPECT_EQ(run.FirstAsked(SOUND_REQUEST_MUSIC, 61), skipped);
}

TEST_F(StoryScene, MusicKeepsOn68AndTheOpeningTrackWins)
{
    g_StoryOpeningMusic = 3;
    // The first step asks for 9 and the opening track follows with 3, so 3 plays on through the 68
    // of the second step until the third asks for 9 again.
    Load({Line("a", 0, 9), Line("b", 0, 68), Line("c", 0, 9)});
    const SSceneRun run = Play(testsupport::Script({{Wait(40)}, Click(10, 10, VK_LBUTTON), {Wait(3)}, Click(10, 10, VK_LBUTTON),
                                            {Wait(3)}}));
    std::vector<int> music;
    for (const SSoundAsked& s : run.sounds)
        if (s.kind == SOUND_REQUEST_MUSIC)
            music.push_back(s.value);
    EXPECT_EQ(music, (std::vector<int>{9, 3, 9})) << "68 asks for nothing; a repeat of a track restarts it";
}

TEST_F(StoryScene, PresentPick)
{
    SStoryStep pick = Line("");
    pick.kind = STORY_STEP_PICK_ITEM;
    Load({pick, Line("after")});
    const int w = g_ResolutionWidth / 2, h = g_ResolutionHeight / 2;
    int reachedMiddle = -1;
    SSceneRunOptions o;
    // The kind changes while nextStep stays 1, so 13 and 14 are two phases of the first step, and
    // 20 is the second step with its plain kind 0.
    o.probe = [] { return g_StoryScene.nextStep * 10 + g_StoryScene.kind; };
    o.afterUpdate = [&](int update) {
        // The probe does not carry the present's position, so its arrival is caught here; the test
        // for a negative value keeps the first update.
        if (reachedMiddle < 0 && g_StoryScene.kind == STORY_STEP_CENTRE_PICK && g_StoryScene.chosenPresentX == w)
            reachedMiddle = update;
    };
    // Box 3, then a right click in the question (back to the pick), box 3 again and yes.
    const SSceneRun run = RunScene(SCENE_STORY,
                                   testsupport::Script({{Wait(40)}, Click(w - 154, h + 30, VK_LBUTTON), {Wait(3)},
                                                Click(w - 100, h + 200, VK_RBUTTON), {Wait(3)},
                                                Click(w - 154, h + 30, VK_LBUTTON), {Wait(3)},
                                                Click(w - 100, h + 70, VK_LBUTTON), {Wait(500)}}),
                                   o);
    EXPECT_EQ(g_StoryScene.chosenPresent, 3);
    const int centre = run.FirstState(13);
    ASSERT_GT(centre, 0);
    EXPECT_EQ(reachedMiddle - centre, 77);
    // The present is in the middle after 77 of these 101 updates, which leaves 24 before the next
    // phase. That phase lasts 301, and 101 + 301 = 402 fits into the closing wait of 500.
    EXPECT_EQ(run.FirstState(14) - centre, 101);
    EXPECT_EQ(run.FirstState(20) - run.FirstState(14), 301);
    // The cancel sound of the right click, after the first pick's decision sound.
    EXPECT_GT(run.FirstAsked(SOUND_REQUEST_EFFECT, 2), run.FirstAsked(SOUND_REQUEST_EFFECT, 1));
}

TEST(StoryTables, PortraitVariantsAndGroups)
{
    struct SCase {
        int32_t scenario, unit, variant, alternate;
    };
    // The variant depends on scenario and unit together: 110 has variant 1 in 1500 but 0 in 2000.
    // An alternate of -1 means there is none, as for 103 in 100, while the same unit has alternate
    // 1 in 2000.
    const SCase cases[] = {
        {100, 103, 0, -1},    {1500, 110, 1, -1},  {1500, 103, 0, -1}, {1601, 103, 2, -1},
        {1700, 20019, 1, -1}, {2101, 100, 2, -1},  {2101, 102, 3, -1}, {2200, 100, 3, 4},
        {2200, 106, 1, 1},    {2000, 110, 0, 3},   {2001, 102, 0, 2},  {2000, 103, 0, 1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Story_GetPortraitVariant(c.scenario, c.unit), c.variant) << c.scenario << " " << c.unit;
        EXPECT_EQ(Story_GetAlternatePortraitVariant(c.scenario, c.unit), c.alternate) << c.scenario << " " << c.unit;
    }
    EXPECT_EQ(Story_GetGroupMembers(31006), (std::vector<int32_t>{102, 110, 20000}));
    // 31009 is no group in spite of its neighbouring id: it has no members and draws a portrait of
    // its own.
    EXPECT_TRUE(Story_GetGroupMembers(31009).empty());
    EXPECT_TRUE(Story_HasOwnPortrait(31009));
    EXPECT_FALSE(Story_HasOwnPortrait(31007));
    EXPECT_FALSE(Story_HasOwnPortrait(20036));
}

// A slot's two images over its transition: a new unit slides 100 px and cross-fades at full
// width; a new expression squeezes the old pose to nothing by a = 0.5 and opens the new one after.
TEST(StorySlotImages, HalfWidthsOverTheTransition)
{
    struct SCase {
        float a;
        int unitOffset, unitAlpha, leavingWidth, currentWidth;
    };
    // The widths do not shrink linearly: at a = 0.25 the old pose has 90 and not 64, which matches
    // 128 x cos(45 degrees) = 90.5 cut to a whole number. Alphas are cut too, 0.25 x 255 = 63.75
    // to 63.
    const SCase cases[] = {
        {0.0f, 0, 0, 128, 0}, {0.25f, 25, 63, 90, 0}, {0.5f, 50, 127, 0, 0}, {0.75f, 75, 191, 0, 90},
        {1.0f, 100, 255, 0, 128},
    };
    for (const SCase& c : cases) {
        const SStorySlotImages unit = Story_GetSlotImages(true, false, c.a);
        EXPECT_EQ(unit.leavingOffset, c.unitOffset) << c.a;
        // The two units move together, so their offsets add up to 100 at each point of the slide.
        EXPECT_EQ(unit.currentOffset, 100 - c.unitOffset) << c.a;
        EXPECT_EQ(unit.currentAlpha, c.unitAlpha) << c.a;
        EXPECT_EQ(unit.leavingAlpha, int((1.0f - c.a) * 255.0f)) << c.a;
        EXPECT_EQ(unit.leavingHalfWidth, 128) << c.a;
        EXPECT_EQ(unit.currentHalfWidth, 128) << c.a;

        const SStorySlotImages turn = Story_GetSlotImages(false, true, c.a);
        EXPECT_EQ(turn.leavingHalfWidth, c.leavingWidth) << c.a;
        EXPECT_EQ(turn.currentHalfWidth, c.currentWidth) << c.a;
        EXPECT_EQ(turn.currentOffset, 0);
        EXPECT_EQ(turn.currentAlpha, 255);

        EXPECT_EQ(Story_GetSlotImages(false, false, c.a).currentHalfWidth, 128) << "the same pose stays whole";
    }
}

TEST(DialogueLogo, ZoomHoldAndFade)
{
    g_FrameDeltaMs = 1000.0f / 60.0f;
    CTexture* none = nullptr;
    CXmas2018DialogueLogo logo(none);
    int ticks = 0, zoomEnd = -1, holdEnd = -1;
    // The limit of 2000 ticks ends the loop even if the logo does not finish.
    while (!logo.IsFinished() && ticks < 2000) {
        logo.Tick();
        ++ticks;
        // Compares exactly, so the zoom must end on 1.0 itself; a scale that stopped just short
        // would leave zoomEnd at -1 and fail the check below.
        if (zoomEnd < 0 && logo.scale == 1.0f)
            zoomEnd = ticks;
        if (holdEnd < 0 && logo.currentState == 2)
            holdEnd = ticks;
    }
    EXPECT_NEAR(zoomEnd, 101, 1) << "100 ticks of zoom after the first tick that enters the state";
    const int fade = ticks - holdEnd;
    EXPECT_NEAR(fade, 86, 1) << "85 ticks of fade-out";
    EXPECT_TRUE(logo.IsFinished());
    const int before = ticks;
    logo.Tick();
    EXPECT_TRUE(logo.IsFinished());
    EXPECT_EQ(before + 1, ticks + 1);
}

} // namespace
