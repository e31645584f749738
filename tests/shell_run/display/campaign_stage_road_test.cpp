// A campaign stage started by a person, as a process: the built program under Xvfb with a new
// Toren save (its first stage, 101, open), the main menu's Campaign, Toren's figure on the map at
// its logged point, the extreme difficulty, stage 101 in the stage list, the opening story (a click goes on, a right click skips; the story line's frame with the field in
// the band and the portraits), and the room seating the stage's hero and opponents on its deck
// page; and a won first stage: its match, results and closing story, the clear recorded and the
// next stage open. Frames go to build/frames/CampaignStageRoad.*.png.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/shell_run/display/road_run.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/campaign_figure_log.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"

namespace {

// At 1280 x 720: the main menu's Campaign item; the stage list's entry k at (200, 240 + 60 k); the
// story's click point.
constexpr int kCampaignX = 702, kCampaignY = 224;
constexpr int kEntryX = 200, kEntryY0 = 240, kEntryStep = 60;
constexpr int kStoryX = 640, kStoryY = 600;

struct SWindowFrame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    uint32_t Rgb(int x, int y) const
    {
        const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
        return uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2];
    }
};

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance)
            return false;
    }
    return true;
}

// A story line while the lower slot speaks: the upper bar dimmed, the lower one bright, the band
// showing the stage's field (neither the dark fill nor one flat colour), the upper slot's portrait
// drawn on the cream screen.
bool ShowsStoryLineOfLowerSlot(const SWindowFrame& f)
{
    const int w = f.w, h = f.h;
    if (!Near(f.Rgb(w - 4, h / 2 - 200), 0xC09C68, 4) || !Near(f.Rgb(4, h / 2 + 200), 0xFFCF8A, 4))
        return false;
    int dark = 0, cream = 0, kinds = 0;
    uint32_t last = 0;
    for (int x = 8; x < w - 8; x += 16) {
        const uint32_t c = f.Rgb(x, h / 2);
        dark += Near(c, 0x141414, 3);
        cream += Near(c, 0xFFE0B3, 3);
        kinds += c != last;
        last = c;
    }
    const bool portrait = !Near(f.Rgb(w / 2 + 250, h / 2 - 200), 0xFFE0B3, 6) &&
                          !Near(f.Rgb(w / 2 + 250, h / 2 - 200), 0xC09C68, 6);
    return dark < 4 && cream < 4 && kinds > 10 && portrait;
}

class CampaignStageRoad : public road::CRoadTest {
protected:
    CampaignStageRoad() : road::CRoadTest("CampaignStageRoad") {}
    // A new Toren save in slot 0, remembered as the last slot; the match ends after chapter 1.
    void Start(const std::string& endMatch, const std::vector<int32_t>& cards = {})
    {
        testsupport::SFixtureSlot slot;
        slot.unit = 103;
        slot.savedDeck = cards;
        ASSERT_NO_FATAL_FAILURE(road::MakeSavedFolder(dir, "road", slot));
        StartCopy("road", {"--steam=off", "--audio=null", "--match-speed=10", "--end-match=" + endMatch});
    }
    // On the campaign list: the campaign's figure, the difficulty (0..3), then entry k of its
    // stage list. The difficulty row starts 200 px left of figure 4's screen position and 360 px
    // above it, 140 px a button.
    void OpenStage(int campaign, int difficulty, size_t entry, int stage)
    {
        int x = 0, y = 0, x4 = 0, y4 = 0;
        ASSERT_TRUE(testsupport::CampaignFigurePoint(Log(), campaign, x, y)) << Log();
        ASSERT_TRUE(testsupport::CampaignFigurePoint(Log(), 4, x4, y4)) << Log();
        ASSERT_TRUE(driver.ClickUntilLog(x, y, "Campaign select: campaign " + std::to_string(campaign) + " chosen\n", 1))
            << Log();
        ASSERT_TRUE(driver.WaitForLog("Campaign select: takes clicks\n", 2)) << Log();
        Capture("stages");
        const int tx = x4 - 200 + 140 * difficulty, ty = y4 + 50 - 360;
        ASSERT_TRUE(driver.ClickUntilLog(tx, ty, "Campaign select: difficulty " + std::to_string(difficulty) + "\n", 1))
            << Log();
        ASSERT_TRUE(driver.ClickUntilLog(kEntryX, kEntryY0 + kEntryStep * int(entry),
                                         "Campaign select: stage " + std::to_string(stage) + " starts\n", 1))
            << Log();
    }
    // The story's first step is typed; a click once it is typed out goes on to the next step.
    void SeeStory(int story, const std::string& frame)
    {
        const std::string id = "Story " + std::to_string(story) + ": ";
        ASSERT_TRUE(driver.WaitForLog(id + "step 1 of ", 1, 120000)) << Log();
        Capture(frame);
    }
    // Grabs the window until `shows` holds for its frame (up to a minute); the last frame is saved.
    template <typename Shows>
    bool CaptureUntil(const std::string& name, Shows shows)
    {
        SWindowFrame f;
        const bool seen = road::CRoadDriver::PollFor(60000, [&] {
            return testsupport::CaptureXWindow(driver.window, f.rgba, f.w, f.h) && f.w > 0 && shows(f);
        });
        if (!f.rgba.empty())
            testsupport::SaveFramePng("CampaignStageRoad." + name, f.w, f.h, f.rgba);
        return seen;
    }
};

TEST_F(CampaignStageRoad, TheFirstTorenStagesStoryPlaysAndTheRoomSeatsItsUnits)
{
    Start("1:local");
    // The remembered slot: the splash's click leads to the main menu, then the campaign select.
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kCampaignX, kCampaignY, "Campaign select: takes clicks\n")) << Log();
    Capture("map");
    OpenStage(0, 3, 0, 101);
    // The opening story: a click goes on once the line is typed out, a right click skips the rest.
    SeeStory(100, "story100");
    ASSERT_TRUE(driver.ClickUntilLog(kStoryX, kStoryY, "Story 100: step 2 of ", 1)) << Log();
    EXPECT_TRUE(CaptureUntil("StoryLine", ShowsStoryLineOfLowerSlot)) << "the story line's frame";
    ASSERT_TRUE(driver.ActUntil(
        [&] { driver.Command("xdotool mousemove --window " + std::to_string(driver.window) + " 640 600 click 3"); },
        [&] { return driver.LogCount("Story 100: skipped\n") > 0; }))
        << Log();
    const size_t steps = driver.LogCount("Story 100: step ");
    EXPECT_LT(steps, 10u) << "a right click skips the rest";
    // The room seats the stage's hero and its three opponents on the stage's field.
    ASSERT_TRUE(driver.WaitForLog("Room: stage 101 seats units 103, 10000, 10002, 107, field 1\n")) << Log();
    EXPECT_EQ(driver.LogCount("Story 100: step "), steps) << "the skip left the other steps out";
    ASSERT_TRUE(driver.WaitForLog("Room: the deck page takes clicks\n")) << Log();
}

// The stage won: its deck from the collection, the match (ended after its first chapter for the
// local side), the winner's ranking and the results, then the closing story, and the campaign
// select again with the clear recorded in the save and stage 102 in the stage list.
TEST_F(CampaignStageRoad, AWonFirstStageIsClearedAndOpensTheNext)
{
    Start("1:local", {250, 162, 163, 163, 151, 202, 202, 201, 201, 150});
    ASSERT_TRUE(driver.ClickUntilLog(640, 360, "Main menu: shown\n", 1)) << Log();
    ASSERT_TRUE(driver.ClickUntilMoreLog(kCampaignX, kCampaignY, "Campaign select: takes clicks\n")) << Log();
    OpenStage(0, 3, 0, 101);
    ASSERT_TRUE(driver.WaitForLog("Story 100: step 1 of ", 1, 120000)) << Log();
    ASSERT_TRUE(driver.ActUntil(
        [&] { driver.Command("xdotool mousemove --window " + std::to_string(driver.window) + " 640 600 click 3"); },
        [&] { return driver.LogCount("Story 100: skipped\n") > 0; }))
        << Log();
    ASSERT_TRUE(driver.WaitForLog("Room: the deck page takes clicks\n")) << Log();
    ASSERT_TRUE(driver.FillTheDeck()) << Log();
    ASSERT_TRUE(driver.StartTheMatch()) << Log();
    // The winner's ranking goes on by clicks to the closing story, its lines one click each, then
    // the results (the clear recorded, the next stage opened) and back to Toren's stage list.
    // The clicks also roll the person's dice through the first chapter, which on a loaded machine
    // takes far longer than a screen's answer to one click: they go on for up to 300 s.
    const int attempts = driver.pace.attempts;
    driver.pace.attempts = 200;
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Story 101: step 1 of ", 1)) << Log();
    driver.pace.attempts = attempts;
    Capture("story101");
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Story 101: ends\n", 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Scene 11\n", 1)) << Log();
    EXPECT_TRUE(driver.WaitForLog("  Results: stage 101 cleared, mark 7\n", 1)) << Log();
    EXPECT_EQ(driver.LogCount("  Results: stage 102 opens\n"), 1u) << Log();
    Capture("results");
    ASSERT_TRUE(driver.ClickUntilLog(640, 600, "Campaign select: takes clicks\n", 3)) << Log();
    Capture("after");
    ASSERT_TRUE(driver.ClickUntilLog(kEntryX, kEntryY0 + kEntryStep, "Campaign select: stage 102 starts\n", 1))
        << Log();
}

} // namespace
