// The road of the in-match events' process tests: a private X server (1600 x 900), the built
// game in its 1280 x 720 window, clicks sent with xdotool from the title through the main menu
// (through a seasonal event's stories and message when one is current), free battle and the
// room's deck and READY into a match, every step waited for on the game's log; and the helpers
// that click the places the log names. Include it last: it brings in Xlib.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/starting_decks.h"
#include "shell/save_data.h"
#include "tests/support/campaign_figure_log.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"

namespace clickroad {

using matchwindow::kH;
using matchwindow::kW;
using matchwindow::SFrame;
using Clock = std::chrono::steady_clock;

inline std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

inline int R(uint32_t c) { return int(c >> 16); }
inline int G(uint32_t c) { return int((c >> 8) & 0xFF); }
inline int B(uint32_t c) { return int(c & 0xFF); }

struct SPlace {
    int panel = -1, x = 0, y = 0;
};

// "panel@x,y" words after the marker.
inline std::vector<SPlace> PanelsAfter(const std::string& line, const std::string& marker)
{
    std::vector<SPlace> places;
    const size_t at = line.find(marker);
    if (at == std::string::npos)
        return places;
    std::istringstream words(line.substr(at + marker.size()));
    for (std::string w; words >> w;) {
        SPlace p;
        if (std::sscanf(w.c_str(), "%d@%d,%d", &p.panel, &p.x, &p.y) == 3)
            places.push_back(p);
    }
    return places;
}

class ClickRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Shell("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
        ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
        started = Clock::now();
    }
    void TearDown() override
    {
        if (run.process.Running()) {
            run.process.Signal(SIGKILL);
            run.process.Wait(5000);
        }
    }
    std::string X(const std::string& command) { return Shell("DISPLAY=" + server.Name() + " " + command); }
    std::string Log() const { return testsupport::ReadTextFile(run.logFile); }
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - started).count(); }
    void Step(const std::string& what)
    {
        std::printf("%6.1f s  %s\n", Seconds(), what.c_str());
        std::fflush(stdout);
    }
    void Click(int x, int y, int button = 1)
    {
        const std::string b = std::to_string(button);
        X("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.12 mousedown " + b + " sleep 0.12 mouseup " + b);
    }
    // The first line from `from` on that holds `text`, waited for; `at` gets the line's end.
    std::string WaitForLine(const std::string& text, size_t from, int timeoutMs, size_t* at = nullptr)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::string all = Log();
            const size_t found = from < all.size() ? all.find(text, from) : std::string::npos;
            if (found != std::string::npos) {
                const size_t start = all.rfind('\n', found) + 1, stop = all.find('\n', found);
                if (at)
                    *at = stop == std::string::npos ? all.size() : stop;
                return all.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
            }
            if (Clock::now() >= end || !run.process.Running())
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The last line from `from` on that holds `text` (empty when none).
    std::string LastLine(const std::string& text, size_t from) const
    {
        const std::string all = Log();
        const size_t found = from < all.size() ? all.rfind(text) : std::string::npos;
        if (found == std::string::npos || found < from)
            return {};
        const size_t start = all.rfind('\n', found) + 1, stop = all.find('\n', found);
        return all.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
    }
    // Clicks until `text` comes, each click given `waitMs` for it: where a second click would do
    // something else once the first one's effect shows (a button that opens a panel under it), a
    // long wait, so that a loaded machine's late line does not bring a click too many.
    std::string ClickUntilLine(int x, int y, const std::string& text, size_t from, size_t* at = nullptr,
                               int waitMs = 1500)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Click(x, y);
            const std::string line = WaitForLine(text, from, waitMs, at);
            if (!line.empty())
                return line;
        }
        return {};
    }
    // Clicks the places the area selection logged last until `text` comes, the panel `prefer`
    // first when it is among them, then the others in turn (a selection of two picks takes two
    // panels; a picked one takes no second click): the camera may still move, so the newest
    // places are taken for each click.
    std::string PickPanel(int player, int prefer, const std::string& text, size_t from, size_t* at)
    {
        const std::string marker = "Area selection of player " + std::to_string(player) + ": clickable panels";
        if (WaitForLine(marker, from, 60000).empty())
            return {};
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::vector<SPlace> places = PanelsAfter(LastLine(marker, from), "clickable panels");
            if (places.empty())
                return {};
            std::vector<SPlace> order = places;
            std::stable_partition(order.begin(), order.end(), [prefer](const SPlace& q) { return q.panel == prefer; });
            const SPlace& p = order[size_t(attempt) % order.size()];
            Click(p.x, p.y);
            const std::string line = WaitForLine(text, from, 1500, at);
            if (!line.empty())
                return line;
        }
        return {};
    }

    // From the title through free battle and the room into the match, the game started with
    // `args`; `beforeStart` runs once the program folder (dir + "/road") is made.
    template <typename BeforeStart>
    bool ToTheMatch(const std::vector<std::string>& args, BeforeStart beforeStart)
    {
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 101;
        slots[0].savedDeck.assign(kCardsPerDeck, 0);
        Rule_BuildStartingDeck(101, slots[0].savedDeck.data(), kCardsPerDeck, -1);
        EXPECT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
        EXPECT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, 0));
        beforeStart();
        std::vector<std::string> all{"--audio=null"};
        all.insert(all.end(), args.begin(), args.end());
        EXPECT_TRUE(StartGame(run, dir, "road", all, {"DISPLAY=" + server.Name()}));
        if (WaitForLine("Scene 0\n", 0, 30000).empty())
            return false;
        window = X("xdotool search --sync --onlyvisible --pid " + std::to_string(run.process.Pid()) +
                   " 2>/dev/null | head -1");
        window.erase(std::remove(window.begin(), window.end(), '\n'), window.end());
        if (window.empty())
            return false;
        size_t menu = 0;
        if (ClickUntilLine(640, 360, "Scene 5\n", 0, &menu).empty())
            return false;
        // The Christmas event's stories may come first: each is skipped with the right button
        // (the skip ends a story as its last step does; clicking through its steps took minutes
        // on a loaded machine), back to the main menu; the event's message over the menu is
        // closed by its OK.
        for (int attempt = 0; attempt < 30; ++attempt) {
            Click(702, 224);
            if (!WaitForLine("Campaign select: takes clicks\n", 0, 1500).empty())
                break;
            const std::string story = WaitForLine("Story ", menu, 10);
            if (story.empty()) {
                // The event's message over the main menu (a white band across the middle): its
                // OK on the last page, else its Next.
                const auto band = [&] {
                    if (!matchwindow::Grab(server, frame))
                        return false;
                    const auto white = [&](int x, int y) {
                        const uint32_t c = frame.Rgb(x, y);
                        return R(c) > 235 && G(c) > 235 && B(c) > 235;
                    };
                    return white(100, 330) && white(1180, 330);
                };
                if (band()) {
                    Click(640, 492);
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    if (band())
                        Click(780, 492);
                }
                continue;
            }
            Step(story);
            for (int k = 0; k < 20 && WaitForLine(": ends", menu, 10).empty() && WaitForLine(": skipped", menu, 10).empty();
                 ++k) {
                Click(640, 600, 3);
                WaitForLine(": skipped", menu, 2000);
            }
            if (WaitForLine("Scene 5\n", menu, 30000).empty())
                return false;
            Step("the story seen");
            menu = Log().size();
        }
        if (WaitForLine("Campaign select: takes clicks\n", 0, 10).empty())
            return false;
        int figureX = 0, figureY = 0;
        if (!testsupport::CampaignFigurePoint(Log(), 9, figureX, figureY) ||
            ClickUntilLine(figureX, figureY, "Room: the rules page takes clicks\n", 0).empty() ||
            ClickUntilLine(1194, 681, "Room: the deck page takes clicks\n", 0).empty() ||
            ClickUntilLine(90, 158, "Room: saved deck 1 loaded\n", 0).empty())
            return false;
        const std::string full = "Room: the deck is full\n";
        for (int k = 0; k < 14 && Log().find(full) == std::string::npos; ++k) {
            const int x = 125 + int(129.4 * (k % 7)), y = 379 + 179 * (k / 7);
            for (int copy = 0; copy < 4 && Log().find(full) == std::string::npos; ++copy) {
                const size_t from = Log().size();
                Click(x, y);
                if (WaitForLine("Room: card ", from, 1500).empty())
                    break;
            }
        }
        if (Log().find(full) == std::string::npos || ClickUntilLine(560, 140, "Room: the intro runs\n", 0).empty() ||
            WaitForLine("Scene 12\n", 0, 60000).empty())
            return false;
        Step("in the match");
        return true;
    }

    // No missing picture in the log, and the program ends cleanly.
    void Finish()
    {
        const std::string all = Log();
        for (const char* fault : {"Missing asset", "Could not open texture file"})
            EXPECT_EQ(all.find(fault), std::string::npos) << fault;
        run.process.Signal(SIGTERM);
        ASSERT_TRUE(run.process.Wait(20000));
        EXPECT_EQ(0, run.process.ExitCode()) << testsupport::ReadTextFile(run.stderrFile);
    }

    std::string dir, window;
    testsupport::CXServer server;
    SGameRun run;
    SFrame frame;
    Clock::time_point started;
};

} // namespace clickroad
