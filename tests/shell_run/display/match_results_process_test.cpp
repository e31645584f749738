// A whole match on a screen of its own: the built program plays a seeded match of four computer
// players in its window (fast, but for its first battle and its winner sequence), its battles
// drawn as they are fought, to its winner, and then stands in the results scene. Frames of the
// first battle, of the last chapter's winner bands and of the results scene go to build/frames/;
// the log names the switch from the match scene (12) to the results (11).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include "tests/shell_run/display/x_server.h"

namespace {

constexpr int kW = 1280, kH = 720;

// The game's window: the viewable top-level window of the game's size, and its place.
Window FindGameWindow(testsupport::CXServer& server, int& left, int& top)
{
    const Window found = server.FindWindowWhere(
        [](Window, const XWindowAttributes& a) { return a.width == kW && a.height == kH; });
    Window child = 0;
    if (found)
        XTranslateCoordinates(server.Connection(), found, DefaultRootWindow(server.Connection()), 0, 0, &left,
                              &top, &child);
    return found;
}

// The game window's pixels out of a screenshot of the whole screen.
struct SFrame {
    std::vector<uint8_t> rgba;
    uint32_t Rgb(int x, int y) const
    {
        const uint8_t* p = &rgba[(size_t(y) * kW + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

bool Grab(testsupport::CXServer& server, SFrame& frame)
{
    int left = 0, top = 0;
    if (!FindGameWindow(server, left, top))
        return false;
    int w = 0, h = 0;
    const std::vector<uint8_t> screen = server.Screenshot(w, h);
    if (screen.empty() || left < 0 || top < 0 || left + kW > w || top + kH > h)
        return false;
    frame.rgba.assign(size_t(kW) * kH * 4, 0);
    for (int y = 0; y < kH; ++y)
        std::copy_n(&screen[(size_t(y + top) * size_t(w) + size_t(left)) * 4], size_t(kW) * 4,
                    &frame.rgba[size_t(y) * kW * 4]);
    return true;
}

int Distance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int s = 0; s < 24; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

// Of nine points across the row, how many are within 40 of the colour.
int AcrossRow(const SFrame& f, int y, uint32_t colour)
{
    int n = 0;
    for (int i = 1; i <= 9; ++i)
        n += Distance(f.Rgb(kW * i / 10, y), colour) <= 40 ? 1 : 0;
    return n;
}

// The battle band: the flat strip above the middle and the grey rules on its edges (subtitles
// and the stat panels cover some of them).
bool ShowsBattleBand(const SFrame& f)
{
    return AcrossRow(f, kH / 2 - 110, 0xFFCF8A) >= 5 && AcrossRow(f, kH / 2 - 121, 0x646464) >= 5 &&
           AcrossRow(f, kH / 2 + 121, 0x646464) >= 2;
}

// The winner bands over the top and bottom 100 rows, in one of the four seat colours.
bool ShowsWinnerBands(const SFrame& f)
{
    for (uint32_t band : {0xFFC595u, 0xBBE0FFu, 0xB5FFB3u, 0xFFF29Bu})
        if (AcrossRow(f, 50, band) >= 8 && AcrossRow(f, kH - 50, band) >= 8)
            return true;
    return false;
}

// Screenshots until one shows what `shows` looks for, `tries` times `ms` apart; the last one
// stays in `frame`.
bool GrabUntil(testsupport::CXServer& server, SFrame& frame, int tries, int ms, bool (*shows)(const SFrame&))
{
    for (int i = 0; i < tries; ++i) {
        if (Grab(server, frame) && shows(frame))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return false;
}

// The results scene's placeholder: its colour, with its name written on it.
bool ShowsResultsPlaceholder(const SFrame& f)
{
    int ink = 0;
    for (int y = 0; y < kH; y += 4)
        for (int x = 0; x < kW; x += 4)
            ink += Distance(f.Rgb(x, y), 0x403820) > 60 ? 1 : 0;
    return Distance(f.Rgb(4, 4), 0x403820) <= 8 && ink > 20;
}

class CStdout {
public:
    explicit CStdout(std::string path) : m_Path(std::move(path)) {}
    // The first line starting with the prefix, waiting for it while the program runs.
    bool WaitFor(const std::string& prefix, SGameRun& run, int seconds, std::string& line)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            std::istringstream text(testsupport::ReadTextFile(m_Path));
            for (std::string l; std::getline(text, l);)
                if (l.rfind(prefix, 0) == 0) {
                    line = l;
                    return true;
                }
            if (!run.process.Running())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    std::string m_Path;
};

TEST(MatchResultsRun, AMatchPlaysToItsWinnerWithItsBattlesShownAndHandsOverToTheResults)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    testsupport::CXServer server;
    ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "match",
                          {"--audio=null", "--seed=3", "--field=0", "--seats=cpu,cpu,cpu,cpu", "--matches=1",
                           "--speed=600"},
                          {"DISPLAY=" + server.Name()}));
    CStdout out(run.stdoutFile);
    std::string line;

    // The first battle, at one update a frame: the band drawn across the window.
    ASSERT_TRUE(out.WaitFor("battle ", run, 240, line)) << testsupport::ReadTextFile(run.stderrFile);
    SFrame frame;
    EXPECT_TRUE(GrabUntil(server, frame, 40, 25, ShowsBattleBand)) << line;
    testsupport::SaveFramePng("MatchResultsRun_battle", kW, kH, frame.rgba);

    // The match decided in its last chapter: the winner bands fade in.
    ASSERT_TRUE(out.WaitFor("decided winner=", run, 240, line)) << testsupport::ReadTextFile(run.stderrFile);
    EXPECT_TRUE(GrabUntil(server, frame, 200, 50, ShowsWinnerBands)) << line;
    testsupport::SaveFramePng("MatchResultsRun_last_chapter", kW, kH, frame.rgba);

    // The results scene's placeholder: its colour, and its name written on it.
    ASSERT_TRUE(out.WaitFor("scene=", run, 240, line)) << testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(line, "scene=11");
    EXPECT_TRUE(GrabUntil(server, frame, 40, 50, ShowsResultsPlaceholder));
    testsupport::SaveFramePng("MatchResultsRun_results", kW, kH, frame.rgba);

    ASSERT_TRUE(run.process.Wait(60000)) << "the run did not end in the results scene";
    EXPECT_EQ(run.process.ExitCode(), 0);
    const std::string log = testsupport::ReadTextFile(run.logFile);
    EXPECT_NE(log.find("Leaving the match: scene 12 to scene 11 (ended)"), std::string::npos) << log;
    const std::string text = testsupport::ReadTextFile(run.stdoutFile);
    EXPECT_NE(text.find("\nhash="), std::string::npos) << text;
}

} // namespace
