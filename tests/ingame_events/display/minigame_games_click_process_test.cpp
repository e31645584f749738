// The roulette, the memory match and the barrel whack played by a person in the built program:
// a private X server (1600 x 900), the game in its 1280 x 720 window started with --minigame=G,
// clicks sent with xdotool from the main menu through free battle and the room's READY into a
// match. At the person's first action choice the launcher opens the game; each step is waited for
// on the log:
// - the roulette: a click stops the spinning wheel (its disc of radius 180 round the middle, the
//   leaf above it: build/frames/Roulette.png), the log names the segment and its outcome;
// - the memory match: a click throws the die, then the cards the log places are picked pair by
//   pair by the faces the log dealt (MemoryMatch.png); the prize is the last pair's face;
// - the barrel whack: the log places each barrel's click point; clicks there strike the barrels
//   until the round ends (BarrelWhack.png); the log shows the hits and the prize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/starting_decks.h"
#include "shell/save_data.h"
#include "tests/support/frame_capture.h"
#include "tests/support/campaign_figure_log.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"

namespace {

using matchwindow::Distance;
using matchwindow::kH;
using matchwindow::kW;
using matchwindow::SFrame;
using Clock = std::chrono::steady_clock;

std::string Shell(const std::string& command)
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

int R(uint32_t c) { return int(c >> 16); }
int G(uint32_t c) { return int((c >> 8) & 0xFF); }
int B(uint32_t c) { return int(c & 0xFF); }

struct SPlace {
    int x = 0, y = 0;
};

// Faces 1..13 to their outcome types.
constexpr int kFaceOutcome[14] = {-1, 2, 6, 1, 3, 4, 7, 0, 8, 9, 10, 11, 12, 13};

std::vector<SPlace> PlacesAfter(const std::string& line, const std::string& marker)
{
    std::vector<SPlace> places;
    std::istringstream words(line.substr(line.find(marker) + marker.size()));
    for (std::string w; words >> w && w[0] != '(';) {
        SPlace p;
        if (std::sscanf(w.c_str(), "%d,%d", &p.x, &p.y) == 2)
            places.push_back(p);
    }
    return places;
}

class MinigameGamesClickProcess : public ::testing::Test {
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
    void Step(const char* what)
    {
        std::printf("%6.1f s  %s\n", Seconds(), what);
        std::fflush(stdout);
    }

    void MoveTo(int x, int y)
    {
        X("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    }
    // A press held past a frame at (x, y).
    void Click(int x, int y)
    {
        X("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.12 mousedown 1 sleep 0.12 mouseup 1");
    }
    // The first line of the log from `from` on that holds `text`, waited for (empty when it does not
    // come in time); `at` gets the line's end.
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
    // Clicks at (x, y) until the log holds `text` after `from`: a click the screen is not ready for
    // yet is simply given again.
    std::string ClickUntilLine(int x, int y, const std::string& text, size_t from, size_t* at = nullptr)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Click(x, y);
            const std::string line = WaitForLine(text, from, 1500, at);
            if (!line.empty())
                return line;
        }
        return {};
    }
    // Screenshots of the game's window until `shows` holds, 20 s at most; saved as
    // MinigameRun_<name> either way.
    template <typename Shows>
    bool GrabFrame(const std::string& name, Shows shows)
    {
        const bool shown = matchwindow::GrabUntil(server, frame, 400, 50, shows);
        if (!frame.rgba.empty())
            testsupport::SaveFramePng(name, kW, kH, frame.rgba);
        return shown;
    }

    // From the title to the match and the launcher's game shown for the person; its player.
    std::string ToTheGame(int game, size_t& at)
    {
        std::vector<testsupport::SFixtureSlot> slots(3);
        slots[0].used = true;
        slots[0].name = "Anna";
        slots[0].unit = 101;
        slots[0].savedDeck.assign(kCardsPerDeck, 0);
        Rule_BuildStartingDeck(101, slots[0].savedDeck.data(), kCardsPerDeck, -1);
        EXPECT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
        EXPECT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, 0));
        EXPECT_TRUE(StartGame(run, dir, "road", {"--audio=null", "--minigame=" + std::to_string(game)},
                              {"DISPLAY=" + server.Name()}));
        if (WaitForLine("Scene 0\n", 0, 30000).empty())
            return {};
        window = X("xdotool search --sync --onlyvisible --pid " + std::to_string(run.process.Pid()) +
                   " 2>/dev/null | head -1");
        window.erase(std::remove(window.begin(), window.end(), '\n'), window.end());
        if (window.empty())
            return {};
        if (ClickUntilLine(640, 360, "Scene 5\n", 0).empty() ||
            ClickUntilLine(702, 224, "Campaign select: takes clicks\n", 0).empty())
            return {};
        int figureX = 0, figureY = 0;
        if (!testsupport::CampaignFigurePoint(Log(), 9, figureX, figureY) ||
            ClickUntilLine(figureX, figureY, "Room: the rules page takes clicks\n", 0).empty() ||
            ClickUntilLine(1194, 681, "Room: the deck page takes clicks\n", 0).empty() ||
            ClickUntilLine(90, 158, "Room: saved deck 1 loaded\n", 0).empty())
            return {};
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
            return {};
        Step("in the match");
        const std::string opens =
            WaitForLine("Minigame launch: test run opens game " + std::to_string(game) + " for player ", 0, 480000, &at);
        int player = -1;
        if (opens.empty() || std::sscanf(opens.c_str() + opens.find("for player"), "for player %d", &player) != 1)
            return {};
        const std::string who = "player " + std::to_string(player);
        if (WaitForLine("Minigame shown: game " + std::to_string(game) + " for " + who + " ", at, 30000, &at).empty())
            return {};
        Step("the game shown");
        return who;
    }
    void Finish()
    {
        for (const char* fault : {"Missing asset", "Could not open texture file"})
            EXPECT_EQ(Log().find(fault), std::string::npos) << fault;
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


TEST_F(MinigameGamesClickProcess, APersonStopsTheRouletteByAClick)
{
    size_t at = 0;
    const std::string who = ToTheGame(2, at);
    ASSERT_FALSE(who.empty()) << Log();
    const std::string wheel = WaitForLine("Roulette: the wheel of " + who + " has ", at, 30000, &at);
    ASSERT_FALSE(wheel.empty()) << Log();
    std::vector<int> outcomes;
    {
        std::istringstream words(wheel.substr(wheel.find("outcomes") + 8));
        for (int o; words >> o;)
            outcomes.push_back(o);
    }
    ASSERT_GE(outcomes.size(), 4u) << wheel;
    // The wheel at 1280 x 720 (scale 1.2): its wooden rim 180 pixels round the middle, the green
    // leaf above its top.
    EXPECT_TRUE(GrabFrame("Roulette", [&](const SFrame& f) {
        int rim = 0;
        for (int k = 0; k < 16; ++k) {
            const float a = float(k) * 3.14159265f / 8.0f;
            const uint32_t c = f.Rgb(640 + int(176.0f * std::cos(a)), 360 + int(176.0f * std::sin(a)));
            rim += R(c) > G(c) + 20 && G(c) > B(c) && R(c) > 80 && R(c) < 200;
        }
        const uint32_t leaf = f.Rgb(640 + 31, 360 + 12 - 180 + 8);
        return rim >= 10 && G(leaf) > R(leaf) + 30 && G(leaf) > B(leaf) + 30;
    })) << "the wheel and the leaf";
    const std::string stop = ClickUntilLine(640, 600, "Roulette: " + who + " stops the wheel at frame ", at, &at);
    ASSERT_FALSE(stop.empty()) << Log();
    Step("stopped by a click");
    const std::string rest = WaitForLine("Roulette: the wheel of " + who + " rests on segment ", at, 30000, &at);
    ASSERT_FALSE(rest.empty()) << Log();
    int segment = -1, type = -1;
    ASSERT_EQ(std::sscanf(rest.c_str() + rest.find("segment"), "segment %d (outcome %d)", &segment, &type), 2) << rest;
    ASSERT_GE(segment, 0);
    ASSERT_LT(size_t(segment), outcomes.size());
    EXPECT_EQ(type, outcomes[size_t(segment)]);
    const std::string outcome = WaitForLine("Minigame outcome: type " + std::to_string(type) + " ", at, 30000, &at);
    EXPECT_FALSE(outcome.empty()) << Log();
    Finish();
}

TEST_F(MinigameGamesClickProcess, APersonThrowsTheDieAndPicksThePairs)
{
    size_t at = 0;
    const std::string who = ToTheGame(1, at);
    ASSERT_FALSE(who.empty()) << Log();
    // The deal is logged by the game's start, just before the launcher says it is shown.
    const std::string dealt = WaitForLine("Memory match: " + who + " is dealt ", 0, 30000);
    ASSERT_FALSE(dealt.empty()) << Log();
    std::vector<int> faces;
    {
        std::istringstream words(dealt.substr(dealt.find("faces") + 5));
        for (int f; words >> f;)
            faces.push_back(f);
    }
    ASSERT_GE(faces.size(), 8u) << dealt;
    ASSERT_FALSE(ClickUntilLine(640, 600, "Memory match: " + who + " throws ", at, &at).empty()) << Log();
    Step("the die thrown");
    const std::string open = WaitForLine("Memory match: the pick opens for " + who + ": cards at", at, 60000, &at);
    ASSERT_FALSE(open.empty()) << Log();
    const std::vector<SPlace> places = PlacesAfter(open, "cards at");
    ASSERT_EQ(places.size(), faces.size()) << open;
    EXPECT_TRUE(GrabFrame("MemoryMatch", [&](const SFrame& f) {
        int backs = 0;
        for (const SPlace& p : places) {
            const uint32_t c = f.Rgb(p.x, p.y - 20);
            backs += B(c) > R(c) + 40 && B(c) > G(c) + 30;
        }
        return backs == int(places.size());
    })) << "every card face down, where the log places it";
    // The pairs, in the order of their first cards.
    std::vector<bool> used(faces.size(), false);
    int lastFace = -1;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (used[i])
            continue;
        size_t j = i + 1;
        while (j < faces.size() && (used[j] || faces[j] != faces[i]))
            ++j;
        ASSERT_LT(j, faces.size());
        used[i] = used[j] = true;
        for (size_t k : {i, j}) {
            const std::string line = "Memory match: " + who + " picks card " + std::to_string(k) + " ";
            ASSERT_FALSE(ClickUntilLine(places[k].x, places[k].y, line, at, &at).empty()) << Log();
        }
        ASSERT_FALSE(WaitForLine("finds a pair of face " + std::to_string(faces[i]), at, 10000, &at).empty()) << Log();
        lastFace = faces[i];
    }
    Step("every pair found");
    const std::string outcome = WaitForLine("Minigame outcome: type ", at, 30000, &at);
    ASSERT_FALSE(outcome.empty()) << Log();
    int type = -1;
    ASSERT_EQ(std::sscanf(outcome.c_str() + outcome.find("type"), "type %d", &type), 1) << outcome;
    EXPECT_EQ(type, kFaceOutcome[lastFace]) << outcome;
    Finish();
}

TEST_F(MinigameGamesClickProcess, APersonWhacksTheBarrelsWhereTheLogSays)
{
    size_t at = 0;
    const std::string who = ToTheGame(3, at);
    ASSERT_FALSE(who.empty()) << Log();
    const std::string open = WaitForLine("Whack: the round opens for " + who + ": barrels struck by clicks at", at, 60000, &at);
    ASSERT_FALSE(open.empty()) << Log();
    const std::vector<SPlace> places = PlacesAfter(open, "clicks at");
    ASSERT_EQ(places.size(), 8u) << open;
    // The round lasts 20 s of the game's clock (minutes on a loaded machine): every barrel in turn,
    // until the log gives the prize.
    const std::string end = "Whack: " + who + " ends with score ";
    bool grabbed = false;
    const auto giveUp = Clock::now() + std::chrono::minutes(10);
    for (int n = 0; Clock::now() < giveUp && run.process.Running() && Log().find(end, at) == std::string::npos; ++n) {
        const SPlace& p = places[size_t(n % 8)];
        X("xdotool mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
          " mousedown 1 sleep 0.04 mouseup 1");
        if (n == 40)
            grabbed = GrabFrame("BarrelWhack", [&](const SFrame& f) {
                int wood = 0;
                for (const SPlace& b : places) {
                    const uint32_t c = f.Rgb(b.x + 15, b.y + 40 + 90 + 20);
                    wood += R(c) > G(c) + 25 && G(c) > B(c) && R(c) > 100;
                }
                return wood >= 6;
            });
    }
    EXPECT_TRUE(grabbed) << "the barrels' wood under their click points";
    const std::string ended = WaitForLine(end, at, 30000, &at);
    ASSERT_FALSE(ended.empty()) << Log();
    EXPECT_NE(Log().find("Whack: " + who + " hits barrel "), std::string::npos) << "no click hit a barrel";
    EXPECT_FALSE(WaitForLine("Minigame outcome: type ", at, 30000, &at).empty()) << Log();
    Finish();
}

} // namespace
