// The campaign progress rewards as a person meets them: the built program under Xvfb with a save
// whose 29 main stages are all cleared on extreme. Opening the campaign select from the main menu
// shows two pop-ups (the hats for every unit) and rewrites user.dat; a second run of the saved
// file opens no pop-up. Frames go to build/frames/CampaignRewards.*.png.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/shell_run/display/road_run.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

namespace {

constexpr int kCampaignX = 702, kCampaignY = 224;

class CampaignRewardsProcess : public road::CRoadTest {
protected:
    CampaignRewardsProcess() : road::CRoadTest("CampaignRewards") {}
    void SetUp() override
    {
        road::CRoadTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        for (int32_t first : {101, 201, 301, 401})
            for (int32_t s = first; s < first + 6; ++s)
                slot.progress.push_back({s, 7});
        for (int32_t s = 901; s <= 905; ++s)
            slot.progress.push_back({s, 7});
        road::MakeSavedFolder(dir, "rewards", slot);
    }
    void Start() { StartCopy("rewards", {"--steam=off", "--audio=null"}); }
    // From the splash to the campaign select, until its list takes clicks.
    void OpenCampaignSelect()
    {
        ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
        ASSERT_TRUE(driver.ClickUntilMoreLog(kCampaignX, kCampaignY, "Campaign select: takes clicks\n")) << Log();
    }
    std::string Save() const { return testsupport::ReadTextFile(dir + "/rewards/user.dat"); }
};

TEST_F(CampaignRewardsProcess, AllMainStagesAtExtremeGrantBothHatsOnce)
{
    const std::string before = Save();
    Start();
    OpenCampaignSelect();
    ASSERT_TRUE(driver.WaitForLog("Campaign select: a pop-up of kind 1 opens\n", 1)) << Log();
    Capture("popup");
    // The second notice opens once the first is closed by a click (after its guard time).
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Campaign select: a pop-up of kind 1 opens\n", 2)) << Log();
    EXPECT_NE(Save(), before) << "the grants were saved";
    Stop();

    Start();
    OpenCampaignSelect();
    ASSERT_TRUE(driver.WaitForLog("Campaign select: figure 0 at ", 1)) << Log();
    EXPECT_EQ(driver.LogCount("Campaign select: a pop-up of kind"), 0u) << Log();
}

} // namespace
