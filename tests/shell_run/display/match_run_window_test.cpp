// A seeded match of four auto-play seats shown in the built program's window for two chapters,
// beside the same run without one; and so a co-op battle against the ball. Frames of the screen taken along the way
// (build/frames/MatchRun_<n>.png) show the board, and the units on it move from frame to frame;
// both runs print the same chapter lines (the same state hash at the same update): drawing changes
// no state.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/test_paths.h"

namespace {

// Two whole chapters (one when `more` says --chapters=1), eight updates a frame (but the first
// battle at one a frame); the frame clock is simulated, so the same options give the same run with
// a window or without.
std::vector<std::string> Args(bool window, const std::vector<std::string>& more = {})
{
    std::vector<std::string> args = {"--audio=null", "--seed=7", "--field=0", "--seats=auto,auto,auto,auto", "--speed=8"};
    if (std::find(more.begin(), more.end(), "--chapters=1") == more.end())
        args.push_back("--chapters=2");
    if (!window)
        args.insert(args.begin(), "--video=null");
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> Lines(const SGameRun& run)
{
    std::vector<std::string> lines;
    std::istringstream text(testsupport::ReadTextFile(run.stdoutFile));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Runs the match headless and shown; the shown run's frames are saved as <frames>_<n>.
void RunShownBesideHeadless(const std::vector<std::string>& more, const std::string& framesName,
                            std::vector<std::string>& lines)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun headless;
    ASSERT_TRUE(StartGame(headless, dir, "headless", Args(false, more)));
    ASSERT_TRUE(headless.process.Wait(240000));
    ASSERT_EQ(headless.process.ExitCode(), 0);

    void* display = screengrab::OpenDisplay();
    ASSERT_NE(display, nullptr);
    SGameRun shown;
    ASSERT_TRUE(StartGame(shown, dir, "shown", Args(true, more)));
    // A frame of the screen every second while the match runs.
    std::vector<std::vector<uint8_t>> frames;
    int width = 0, height = 0;
    const auto start = std::chrono::steady_clock::now();
    while (shown.process.Running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(240)) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (!shown.process.Running())
            break;
        std::vector<uint8_t> frame = screengrab::Grab(display, 0, width, height);
        if (!frame.empty() && frames.size() < 40)
            frames.push_back(std::move(frame));
    }
    screengrab::CloseDisplay(display);
    if (shown.process.Running()) {
        shown.process.Signal(SIGKILL);
        shown.process.Wait(5000);
        FAIL() << "the shown match did not end";
    }
    ASSERT_EQ(shown.process.ExitCode(), 0);

    lines = Lines(shown);
    ASSERT_FALSE(lines.empty());
    const auto chapters = std::find(more.begin(), more.end(), "--chapters=1") == more.end() ? 2 : 1;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("chapter=", 0) == 0; }),
              chapters)
        << "the chapters' lines";
    EXPECT_EQ(lines.back().rfind("hash=", 0), 0u) << lines.back();
    EXPECT_EQ(lines, Lines(headless)) << "drawing changed the state";

    // Frames past the start-up (the first seconds may show the black window): the board differs
    // from frame to frame as the units walk and the camera follows them.
    ASSERT_GE(frames.size(), 4u);
    int saved = 0, moved = 0;
    for (size_t i = frames.size() / 4; i < frames.size(); i += std::max<size_t>(1, frames.size() / 6)) {
        testsupport::SaveFramePng(framesName + "_" + std::to_string(saved++), width, height, frames[i]);
        if (i + 1 < frames.size())
            moved += screengrab::ChangedShare(frames[i], frames[i + 1]) > 0.002;
    }
    EXPECT_GE(saved, 3);
    EXPECT_GE(moved, 2);
}


TEST(MatchRunWindow, TheShownMatchMovesItsUnitsAndEndsWhereTheHeadlessOneDoes)
{
    std::vector<std::string> lines;
    RunShownBesideHeadless({}, "MatchRun", lines);
}

// A co-op battle against the ball at level 1, one chapter: the boss and its announced actions drawn
// on the board (CoopRun_<n>), the chapter line with the boss's hit points and stars the same as
// headless.
TEST(MatchRunWindow, TheShownCoopBattleEndsWhereTheHeadlessOneDoes)
{
    std::vector<std::string> lines;
    RunShownBesideHeadless({"--mode=3", "--boss=1:1", "--chapters=1"}, "CoopRun", lines);
    for (const std::string& l : lines)
        if (l.rfind("chapter=", 0) == 0) {
            EXPECT_NE(l.find(" boss="), std::string::npos) << l;
        }
}

} // namespace
