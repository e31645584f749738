// The extra story's pet as a person meets it: the built program under Xvfb with the embedded
// platform backend and a save whose six stages 1800-1805 are cleared on extreme. Opening the
// campaign select from the main menu asks the inventory for a drop, shows the wait overlay, and
// when the backend's answer comes in the main loop opens the pet's pop-up; a second run, with the
// pet now in the inventory, asks nothing. Frames go to build/frames/CampaignPetDrop.*.png.
#include <gtest/gtest.h>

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

class CampaignPetDropProcess : public road::CRoadTest {
protected:
    CampaignPetDropProcess() : road::CRoadTest("CampaignPetDrop") {}
    void SetUp() override
    {
        road::CRoadTest::SetUp();
        if (IsSkipped())
            return;
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        for (int32_t s = 1800; s <= 1805; ++s)
            slot.progress.push_back({s, 7});
        road::MakeSavedFolder(dir, "pet", slot);
    }
    void Start() { StartCopy("pet", {"--audio=null"}); }
    void OpenCampaignSelect()
    {
        ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
        ASSERT_TRUE(driver.ClickUntilMoreLog(kCampaignX, kCampaignY, "Campaign select: takes clicks\n")) << Log();
    }
};

TEST_F(CampaignPetDropProcess, SixExtraStagesAtExtremeDropThePetOnce)
{
    Start();
    OpenCampaignSelect();
    ASSERT_TRUE(driver.WaitForLog("Campaign select: a pet drop asked for", 1)) << Log();
    Capture("waiting"); // the wait overlay, unless the answer has come already
    ASSERT_TRUE(driver.WaitForLog("Campaign select: a pop-up of kind 9 opens\n", 1)) << Log();
    // The overlay was drawn while the answer was on its way.
    const std::string log = Log();
    const size_t waited = log.find("Campaign select: waits for the item drop\n");
    ASSERT_NE(waited, std::string::npos) << log;
    EXPECT_LT(waited, log.find("Campaign select: a pop-up of kind 9 opens\n"));
    Capture("popup");
    EXPECT_EQ(driver.LogCount("not asked for"), 0u) << Log();
    EXPECT_EQ(driver.LogCount("got no answer in time"), 0u) << Log();
    Stop();

    Start();
    OpenCampaignSelect();
    ASSERT_TRUE(driver.WaitForLog("Campaign select: figure 0 at ", 1)) << Log();
    EXPECT_EQ(driver.LogCount("Campaign select: a pet drop asked for"), 0u) << Log();
    EXPECT_EQ(driver.LogCount("Campaign select: a pop-up of kind 9"), 0u) << Log();
}

} // namespace
