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

// The window's pixels, grabbed until `shows` holds of them (15 s at most: the last grab then).
template <typename Shows>
SFrame GrabUntil(void* display, const std::string& window, Shows shows)
{
    SFrame f;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    do {
        f.rgba = screengrab::Grab(display, std::stoul(window), f.w, f.h);
        if (!f.rgba.empty() && shows(f))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    return f;
}

// The pointer to (x, y) of the window; then the window's pixels once they show what the pointer
// opens there.
template <typename Shows>
SFrame PointAndGrab(void* display, const std::string& window, int x, int y, Shows shows)
{
    std::system(("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " + std::to_string(x) +
                 " " + std::to_string(y))
                    .c_str());
    return GrabUntil(display, window, shows);
}

// The match is drawn: of a grid of points over the window, at least a dozen colours (to 16 levels
// a channel), none of them on more than half the points (not the black of a window not drawn yet
// or a fade from it).
bool ShowsMatch(const SFrame& f)
{
    std::vector<int> count(4096, 0);
    int all = 0;
    for (int y = 0; y < f.h; y += 8)
        for (int x = 0; x < f.w; x += 8) {
            const uint8_t* p = &f.rgba[(size_t(y) * size_t(f.w) + size_t(x)) * 4];
            ++count[size_t((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4))];
            ++all;
        }
    int colours = 0, most = 0;
    for (int n : count) {
        colours += n > 0;
        most = std::max(most, n);
    }
    return colours >= 12 && most * 2 <= all;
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
    // The match's first frames drawn, the pointer away from the HUD.
    const SFrame board = PointAndGrab(display, window, 640, 30, ShowsMatch);
    ASSERT_FALSE(board.rgba.empty());
    ASSERT_TRUE(ShowsMatch(board)) << "the match was not drawn";
    const int W = board.w, H = board.h;
    // The info window: its light panel left of the centre, at the window scale of this width.
    const float a = std::min(1.0f, float((W - 740) / 2) / 180.0f * 0.5f + 0.5f);
    const int e = int(360.0f * a), L = W / 2 - (2 * e + 360) / 2;
    const auto infoWindow = [&](const SFrame& f) { return f.Cream(L + 10, H / 2 + 20, L + 350, H / 2 + 130); };
    const auto infoPanel = [&](const SFrame& f) { return f.Cream(W / 2 - 170, H / 2 + 60, W / 2 + 170, H / 2 + 130); };
    const SFrame hovered = PointAndGrab(display, window, 55, 90, [&](const SFrame& f) { return infoWindow(f) > 0.6; });
    const SFrame tab = PointAndGrab(display, window, W - 10, 240, [&](const SFrame& f) { return infoPanel(f) > 0.6; });
    screengrab::CloseDisplay(display);
    run.process.Signal(SIGKILL);
    run.process.Wait(5000);
    ASSERT_FALSE(hovered.rgba.empty());
    ASSERT_FALSE(tab.rgba.empty());
    testsupport::SaveFramePng("HudRun_board", W, H, board.rgba);
    testsupport::SaveFramePng("HudRun_window", W, H, hovered.rgba);
    testsupport::SaveFramePng("HudRun_tab", W, H, tab.rgba);

    EXPECT_GT(infoWindow(hovered), 0.6) << "the player info window";
    EXPECT_LT(infoWindow(board), 0.3) << "no window before the pointer came";
    // The match-info panel over the screen's centre.
    EXPECT_GT(infoPanel(tab), 0.6) << "the match-info panel";
    EXPECT_LT(infoPanel(board), 0.3);
}

} // namespace
