// The ending on the null device, run by the scene driver.
#include <gtest/gtest.h>

#include "campaign/ending_scene.h"
#include "tests/frontend/scene_fixture.h"

namespace {

using namespace testsupport;

// SetUp stages a non-replay run of stage 106 on normal, with its progress mark at 0. Play sets
// none of these globals again, so a test that plays twice takes what it changed itself into the
// second run.
class Ending : public fetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        g_IsCampaignStage = 1;
        g_CampaignReplay = 0;
        g_CampaignFlowState = 900;
        g_CampaignStageId = 106;
        g_SaveData.StageProgress = {{106, 0}};
        g_SaveData.CampaignDifficulty = CAMPAIGN_DIFFICULTY_NORMAL;
    }
    void TearDown() override
    {
        g_IsCampaignStage = 0;
        g_CampaignReplay = 0;
        SceneTest::TearDown();
    }
    SSceneRun Play(const std::vector<SSceneStep>& script, std::function<int()> probe)
    {
        SSceneRunOptions o;
        o.probe = std::move(probe);
        return RunScene(SCENE_ENDING, script, o);
    }
};

TEST_F(Ending, ShiftAndCtrlRecordTheClearAndTakeAClickSevenTimesAsFast)
{
    // With both keys held the counter gains 7 an update, so 1295 is reached after 1295 / 7 = 185
    // updates; 240 leave room to spare.
    const SSceneRun run = Play({Press(VK_SHIFT), Press(VK_CONTROL), Wait(240)},
                               [] { return g_Ending.recorded ? 1 : 0; });
    EXPECT_NEAR(run.FirstState(1), 185, 1) << "counter 1295";
    EXPECT_EQ(g_SaveData.StageProgress[0].mark, 4) << "cleared on normal";
    // The first click is released near counter 1450, the second near 1550.
    const SSceneRun click = Play(testsupport::Script({{Press(VK_SHIFT), Press(VK_CONTROL), Wait(205)},
                                                      Click(10, 10, VK_LBUTTON), {Wait(12)}, Click(10, 10, VK_LBUTTON),
                                                      {Wait(4)}}),
                                 [] { return g_Ending.state * 100000 + g_Ending.counter; });
    // Each sample packs state * 100000 + counter, so 90001505 reads as state 900 at counter 1505.
    // The split holds while the counter stays below 100000.
    int out = -1, counterAtOut = 0;
    for (size_t i = 0; i < click.states.size() && out < 0; ++i)
        if (click.states[i] / 100000 == 900) {
            out = int(i);
            counterAtOut = click.states[i] % 100000;
        }
    // The first click comes after 205 updates, at about 205 * 7 = 1435, still short of 1500. Had
    // it counted, state 900 would show before sample 210.
    ASSERT_GT(out, 210) << "the first click did nothing";
    EXPECT_GT(counterAtOut, 1500);
}

TEST_F(Ending, AClickCountsOnlyFromCounter1500)
{
    // Without the keys the counter gains 1 an update, so the waits of 1398 and 1499 put the two
    // clicks on either side of 1500.
    const SSceneRun early = Play(testsupport::Script({{Wait(1398)}, Click(10, 10, VK_LBUTTON), {Wait(3)}}),
                                 [] { return g_Ending.state; });
    EXPECT_EQ(early.FirstState(900), -1);
    const SSceneRun late = Play(testsupport::Script({{Wait(1499)}, Click(10, 10, VK_LBUTTON), {Wait(3)}}),
                                [] { return g_Ending.state; });
    EXPECT_GT(late.FirstState(900), 1499);
}

TEST_F(Ending, MusicAndAReplayThatRecordsNothing)
{
    SSceneRun run = Play({Wait(3)}, [] { return 0; });
    EXPECT_TRUE(run.Asked(SOUND_REQUEST_MUSIC, 7));
    g_CampaignStageId = 1901;
    run = Play({Wait(3)}, [] { return 0; });
    EXPECT_FALSE(run.Asked(SOUND_REQUEST_MUSIC, 7)) << "1901 keeps the music that plays";

    g_CampaignStageId = 106;
    g_CampaignReplay = 1;
    // The same 240 fast updates pass counter 1295, where a normal run records, so the missing
    // record is due to the replay flag alone.
    run = Play({Press(VK_SHIFT), Press(VK_CONTROL), Wait(240)}, [] { return g_Ending.recorded; });
    EXPECT_EQ(run.FirstState(1), -1);
    EXPECT_EQ(g_SaveData.StageProgress[0].mark, 0) << "a replay from the gallery clears nothing";
}

TEST(EndingTables, PicturesHeightsAndTheRoll)
{
    EXPECT_EQ(Story_GetEndingPicture(106), "ending/toren");
    EXPECT_EQ(Story_GetEndingPicture(4242), "ending/toren");
    EXPECT_EQ(Story_GetEndingPicture(206), "ending/zib");
    EXPECT_EQ(Story_GetEndingPicture(1806), "ending/dozodazero");
    // The height is 3/4 of the width: 1280 gives 960, 240 rows more than the screen has, while 800
    // gives exactly 600.
    EXPECT_EQ(Story_GetEndingPictureHeight(1280, 720), 960) << "cropped at the top and bottom on 16:9";
    EXPECT_EQ(Story_GetEndingPictureHeight(800, 600), 600);
    EXPECT_EQ(Story_GetRollLine(10, 20000, 720), 720 / 2 - 150) << "the last entry comes to rest";
    EXPECT_EQ(Story_GetRollLine(0, 2000, 720), 720 + 600 - 1000);
}

} // namespace
