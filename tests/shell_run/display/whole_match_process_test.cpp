// Whole matches in the built program's window, one game mode a case: four computer players play a
// seeded match from its start to its winner and the hand-over to the results, with the random
// board events on in the standard mode, the chocolate chips in mode 1 and the candies in mode 4.
// The run fast-forwards but for its first battle, its winner sequence and the chapters it shows:
// each of those is played at one update a frame up to its first action choice, whose frame the run
// then holds (no update runs). Those frames go to build/frames/WholeMatch_<mode>_<chapter>.png,
// and the screenshots of each hold must show the four player windows in their corners, a board
// of many colours and each unit on the screen drawn at its panel. The log must name no missing or damaged file and the
// switch from the match scene (12) to the results (11).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"
#include "tools/datakit/generators/unit_design.h"

namespace {

using matchwindow::Distance;
using matchwindow::kH;
using matchwindow::kW;
using matchwindow::SFrame;

struct SWholeMatch {
    const char* name;
    int mode;
    std::vector<std::string> options;
    std::vector<int> chapters; // the chapters shown and captured
};

int R(uint32_t c) { return int(c >> 16); }
int G(uint32_t c) { return int((c >> 8) & 0xFF); }
int B(uint32_t c) { return int(c & 0xFF); }

// The seat colour of window slot k dominates the pixel (red, blue, green, yellow).
bool InSeatColour(uint32_t c, int slot)
{
    switch (slot) {
    case 0: return R(c) > G(c) + 50 && R(c) > B(c) + 50;
    case 1: return B(c) > R(c) + 50 && B(c) > G(c) + 20;
    case 2: return G(c) > R(c) + 50 && G(c) > B(c) + 40;
    default: return R(c) > B(c) + 60 && G(c) > B(c) + 60;
    }
}

// Some pixel of the 5 x 5 square round (x, y) is in the seat colour.
bool SeatColourNear(const SFrame& f, int x, int y, int slot)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (InSeatColour(f.Rgb(x + dx, y + dy), slot))
                return true;
    return false;
}

// Which of the four corner windows show their emblem and their name plate's rim in their seat
// colour (window k of turn slot k at x 100 or W - 100, its top at 0 or H - 180, the right column
// mirrored): the rim at the plate's top or at its bottom, as a subtitle bubble over the window
// may hide one of them.
std::string WindowsMissing(const SFrame& f)
{
    std::string missing;
    for (int k = 0; k < 4; ++k) {
        const int x = 100 + (k % 2) * (kW - 200), top = (k / 2) * (kH - 180), inward = k % 2 ? -1 : 1;
        if (!SeatColourNear(f, x + inward * 100, top + 8, k) && !SeatColourNear(f, x + inward * 100, top + 147, k))
            missing += " plate" + std::to_string(k);
        if (!SeatColourNear(f, x - inward * 19, top + 90, k))
            missing += " emblem" + std::to_string(k);
    }
    return missing;
}

// The board between the windows is drawn: of a grid of points over the middle of the window,
// no colour (to 16 levels a channel) covers more than half, and there are at least a dozen.
bool ShowsBoard(const SFrame& f)
{
    std::vector<int> count(4096, 0);
    int all = 0;
    for (int y = 200; y < kH - 200; y += 8)
        for (int x = 240; x < kW - 240; x += 8) {
            const uint32_t c = f.Rgb(x, y);
            ++count[size_t((R(c) >> 4) << 8 | (G(c) >> 4) << 4 | (B(c) >> 4))];
            ++all;
        }
    int colours = 0, most = 0;
    for (int n : count) {
        colours += n > 0;
        most = std::max(most, n);
    }
    return colours >= 12 && most * 2 <= all;
}

struct SPoint {
    int x = -1, y = -1;
    bool Seen() const { return x >= 0 && y >= 0; }
};

// "key=X,Y" out of the held frame's line.
SPoint PointIn(const std::string& line, const std::string& key)
{
    SPoint p;
    const size_t at = line.find(" " + key + "=");
    if (at != std::string::npos)
        std::sscanf(line.c_str() + at + key.size() + 2, "%d,%d", &p.x, &p.y);
    return p;
}

// The figure of a unit, from the screen points of its middle and of its panel (the middle stands
// 27 board units above the panel, so their distance gives the camera's scale): its head's skin
// between the panel and the figure's top. The computer players of a fresh save are the four
// starting characters, whose heads wear the kit's four lighter skin tones; a panel, a star or a
// chest is yellower or darker.
bool ShowsFigure(const SFrame& f, SPoint unit, SPoint panel)
{
    const int d = std::max(12, panel.y - unit.y);
    int skin = 0;
    for (int y = unit.y - 5 * d / 2; y <= panel.y; ++y)
        for (int x = unit.x - 2 * d; x <= unit.x + 2 * d; ++x) {
            bool near = false;
            for (int tone = 0; tone < figureart::kSkinTones && !near; ++tone)
                near = Distance(f.Rgb(x, y), figureart::SkinColour(tone) & 0xFFFFFF) <= 20;
            skin += near ? 1 : 0;
        }
    return skin >= 60;
}

// Where the HUD covers the board: the four corner windows with the subtitle bubbles beside them
// (and the recent cards above the lower right one), the info tab on the right and the hand row
// along the bottom.
bool UnderHud(int x, int y)
{
    const bool window = (x < 330 || x >= kW - 330) && (y < 200 || y >= kH - 220);
    const bool bubbles = (x < 250 || x >= kW - 250) && (y < 320 || y >= kH - 290);
    return window || bubbles || (x >= kW - 60 && y >= 170 && y < 310) || y >= kH - 170;
}

struct SUnitOnScreen {
    int index;
    SPoint unit, panel;
};

// The units whose figures lie on the open board: on the screen and clear of the HUD.
std::vector<SUnitOnScreen> UnitsInView(const std::string& line)
{
    std::vector<SUnitOnScreen> units;
    for (int i = 0; i < 4; ++i) {
        const SPoint unit = PointIn(line, "unit" + std::to_string(i)), panel = PointIn(line, "panel" + std::to_string(i));
        const int head = unit.y - std::max(12, panel.y - unit.y);
        if (unit.Seen() && panel.Seen() && unit.x >= 60 && unit.x < kW - 60 && head >= 0 && !UnderHud(unit.x, unit.y) &&
            !UnderHud(unit.x, head) && !UnderHud(panel.x, panel.y))
            units.push_back({i, unit, panel});
    }
    return units;
}

// The words of a text separated by spaces.
std::set<std::string> Words(const std::string& text)
{
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.insert(w);
    return words;
}

// The case's name in the test list rather than its bytes.
void PrintTo(const SWholeMatch& m, std::ostream* out)
{
    *out << m.name;
}

class WholeMatch : public ::testing::TestWithParam<SWholeMatch> {};

TEST_P(WholeMatch, PlaysFromItsStartToTheResultsWithItsWindowsAndUnitsShown)
{
    const SWholeMatch& m = GetParam();
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    testsupport::CXServer server;
    ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
    std::string shown;
    for (int c : m.chapters)
        shown += (shown.empty() ? "" : ",") + std::to_string(c);
    std::vector<std::string> args = {"--audio=null", "--seats=cpu,cpu,cpu,cpu", "--matches=1", "--speed=1000",
                                     "--mode=" + std::to_string(m.mode), "--show-chapters=" + shown};
    args.insert(args.end(), m.options.begin(), m.options.end());
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "match", args, {"DISPLAY=" + server.Name()}));
    matchwindow::CStdout out(run.stdoutFile);
    std::string line;

    for (int chapter : m.chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        ASSERT_TRUE(out.WaitFor("shown chapter=" + std::to_string(chapter) + " ", run, 240, line))
            << testsupport::ReadTextFile(run.stderrFile);
        // The line comes once the held frame is on the screen, and the frame is held for eight
        // seconds: the units stand still, but the draw moves the flying stars, the star confetti
        // and the word popups on with every frame, so one screenshot may catch a star over a
        // head or an emblem, and on a busy machine the screenshots come at any number of frames
        // into the hold. Each part must show in some screenshot of the hold: screenshots until
        // every part has shown, for five seconds from the line (well inside the hold).
        const std::vector<SUnitOnScreen> units = UnitsInView(line);
        std::set<std::string> windowsMissing = {"start"};
        bool board = false;
        std::vector<bool> figures(units.size(), false);
        const auto allSeen = [&] {
            return windowsMissing.empty() && board && std::find(figures.begin(), figures.end(), false) == figures.end();
        };
        SFrame first, frame;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            if (!matchwindow::Grab(server, frame)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            if (first.rgba.empty()) {
                first = frame;
                windowsMissing = Words(WindowsMissing(frame));
            }
            std::set<std::string> still;
            for (const std::string& part : Words(WindowsMissing(frame)))
                if (windowsMissing.count(part))
                    still.insert(part);
            windowsMissing = still;
            board = board || ShowsBoard(frame);
            for (size_t i = 0; i < units.size(); ++i)
                figures[i] = figures[i] || ShowsFigure(frame, units[i].unit, units[i].panel);
        } while (!allSeen() && std::chrono::steady_clock::now() < end);
        ASSERT_FALSE(first.rgba.empty()) << "no screenshot of the game's window";
        testsupport::SaveFramePng("WholeMatch_" + std::to_string(m.mode) + "_" + std::to_string(chapter), kW, kH,
                                  first.rgba);
        std::string missing;
        for (const std::string& part : windowsMissing)
            missing += " " + part;
        EXPECT_EQ(missing, "") << line;
        EXPECT_TRUE(board) << line;
        // The camera is on the turn's unit: at least one unit is in view, and each drawn where its
        // panel is.
        EXPECT_FALSE(units.empty()) << line;
        for (size_t i = 0; i < units.size(); ++i) {
            const SUnitOnScreen& u = units[i];
            EXPECT_TRUE(figures[i]) << "unit " << u.index << ": " << line;
            EXPECT_LT(std::abs(u.unit.x - u.panel.x) + std::abs(u.unit.y - u.panel.y), 160)
                << "unit " << u.index << " away from its panel: " << line;
        }
    }

    ASSERT_TRUE(out.WaitFor("decided winner=", run, 240, line)) << testsupport::ReadTextFile(run.stderrFile);
    ASSERT_TRUE(out.WaitFor("scene=", run, 240, line)) << testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(line, "scene=11");
    ASSERT_TRUE(run.process.Wait(60000)) << "the run did not end in the results scene";
    EXPECT_EQ(run.process.ExitCode(), 0);

    const std::string text = testsupport::ReadTextFile(run.stdoutFile);
    EXPECT_NE(text.find("\nbattle chapter="), std::string::npos) << "no battle was fought: " << text;
    EXPECT_NE(text.find("\nmatch=1 winner="), std::string::npos) << text;
    const std::string log = testsupport::ReadTextFile(run.logFile);
    EXPECT_NE(log.find("Leaving the match: scene 12 to scene 11 (ended)"), std::string::npos);
    std::istringstream lines(log);
    for (std::string l; std::getline(lines, l);)
        for (const char* fault : {"Missing asset", "Could not open texture file", "Damaged file", "Could not open file"})
            EXPECT_EQ(l.find(fault), std::string::npos) << l;
}

// Seeds and fields whose matches bring what each mode shows: battles in every one, the random
// board events of the fifth chapters in the standard mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, WholeMatch,
    ::testing::Values(SWholeMatch{"Standard", 0, {"--seed=3", "--field=0", "--random-events"}, {1, 5, 10}},
                      SWholeMatch{"ChocolateChips", 1, {"--seed=3", "--field=0"}, {1, 5, 10}},
                      SWholeMatch{"Candy", 4, {"--seed=3", "--field=0"}, {1, 5, 10}}),
    [](const ::testing::TestParamInfo<SWholeMatch>& info) { return std::string(info.param.name); });

} // namespace
