// The heads-up display of a running match in the built program's window: the pointer rests on the
// first player's window, then on the info tab, and the window's frames (build/frames/HudRun_*.png)
// show the player info window, then the match-info panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/shell_run/display/screen_grab.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

struct SFrame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // The share of the rectangle's pixels in the light cream of the HUD's panels.
    double Cream(int l, int t, int r, int b) const
    {
        int n = 0, all = 0;
        for (int y = std::max(t, 0); y < std::min(b, h); ++y)
            for (int x = std::max(l, 0); x < std::min(r, w); ++x) {
                const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                n += p[0] > 200 && p[1] > 195 && p[2] > 185 && p[0] >= p[2];
                ++all;
            }
        return all ? double(n) / all : 0.0;
    }
};

// The pointer to (x, y) of the window; then a second for the match to show it, and the window's
// pixels.
SFrame PointAndGrab(void* display, const std::string& window, int x, int y)
{
    std::system(("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " + std::to_string(x) +
                 " " + std::to_string(y))
                    .c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SFrame f;
    f.rgba = screengrab::Grab(display, std::stoul(window), f.w, f.h);
    return f;
}

TEST(HudRun, ThePointerOnAPlayerWindowAndOnTheInfoTabOpensTheirPanels)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "game",
                          {"--audio=null", "--seed=7", "--field=0", "--seats=auto,auto,auto,auto", "--updates=1000000"}));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Match run: seed", 60000))
        << testsupport::ReadTextFile(run.stderrFile);
    const std::string window = screengrab::ProgramWindow(run.process.Pid());
    ASSERT_FALSE(window.empty());
    void* display = screengrab::OpenDisplay();
    ASSERT_NE(display, nullptr);
    std::this_thread::sleep_for(std::chrono::seconds(3)); // the match's first frames

    const SFrame board = PointAndGrab(display, window, 640, 30);
    ASSERT_FALSE(board.rgba.empty());
    const int W = board.w, H = board.h;
    const SFrame hovered = PointAndGrab(display, window, 55, 90);
    const SFrame tab = PointAndGrab(display, window, W - 10, 240);
    screengrab::CloseDisplay(display);
    run.process.Signal(SIGKILL);
    run.process.Wait(5000);
    ASSERT_FALSE(hovered.rgba.empty());
    ASSERT_FALSE(tab.rgba.empty());
    testsupport::SaveFramePng("HudRun_board", W, H, board.rgba);
    testsupport::SaveFramePng("HudRun_window", W, H, hovered.rgba);
    testsupport::SaveFramePng("HudRun_tab", W, H, tab.rgba);

    // The info window: its light panel left of the centre, at the window scale of this width.
    const float a = std::min(1.0f, float((W - 740) / 2) / 180.0f * 0.5f + 0.5f);
    const int e = int(360.0f * a), L = W / 2 - (2 * e + 360) / 2;
    EXPECT_GT(hovered.Cream(L + 10, H / 2 + 20, L + 350, H / 2 + 130), 0.6) << "the player info window";
    EXPECT_LT(board.Cream(L + 10, H / 2 + 20, L + 350, H / 2 + 130), 0.3) << "no window before the pointer came";
    // The match-info panel over the screen's centre.
    EXPECT_GT(tab.Cream(W / 2 - 170, H / 2 + 60, W / 2 + 170, H / 2 + 130), 0.6) << "the match-info panel";
    EXPECT_LT(board.Cream(W / 2 - 170, H / 2 + 60, W / 2 + 170, H / 2 + 130), 0.3);
}

} // namespace
