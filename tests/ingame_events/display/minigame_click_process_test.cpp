// The card shuffle played by a person in the built program: a private X server (1600 x 900), the
// game in its 1280 x 720 window started with --minigame=0, clicks sent with xdotool from the main
// menu through free battle and the room's READY into a match. At the person's first action choice
// the launcher opens the card shuffle for them; each step is waited for on the log, and each frame
// on the pixels it must show:
// - the intro: the game's title over the stage band (build/frames/MinigameRun_intro.png);
// - the shuffle: the face-down cards over the band, one of them off the row (MinigameRun_shuffle);
// - the pick: the log gives each card's place; the pointer rests on one card, whose back turns
//   orange under the tint while the others stay plain (MinigameRun_pick), and a click picks it;
// - the outcome: the log names the prize of the picked card's face, the row shows its faces
//   (MinigameRun_outcome);
// - then the match goes on to the person's action choice.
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
#include "tests/support/frame_capture.h"
#include "tests/support/campaign_figure_log.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tools/datakit/generators/minigame_intro_colours.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"

namespace {

using matchwindow::Distance;
using matchwindow::kH;
using matchwindow::kW;
using matchwindow::SFrame;
using Clock = std::chrono::steady_clock;

// The band at 1280 x 720 (scale 1.2): 144 pixels above and below the middle, 4-pixel grey lines.
constexpr int kBandTop = 360 - 144, kBandBottom = 360 + 144;
// Away from the corner sprites.
constexpr int kBandLeft = 320, kBandRight = 1100;

// Outcome type of faces 1..13.
constexpr int kFaceOutcome[14] = {-1, 2, 6, 1, 3, 4, 7, 0, 8, 9, 10, 11, 12, 13};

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

uint32_t BandColour(int y)
{
    const float t = (float(y - kBandTop) + 0.5f) / float(kBandBottom - kBandTop);
    return (uint32_t(minigameintro::BandChannel(0, 0, t)) << 16) | (uint32_t(minigameintro::BandChannel(0, 1, t)) << 8) |
           uint32_t(minigameintro::BandChannel(0, 2, t));
}

// The band's lowest rows (below the cards' row and the figures) in the gradient's first scheme,
// row by row the median of the middle of the screen (a card or a drifting sprite over a few of its
// pixels leaves it), and most of its grey lines above and below.
bool ShowsBand(const SFrame& f)
{
    for (int y = kBandBottom - 22; y < kBandBottom - 2; y += 6) {
        const uint32_t want = BandColour(y);
        for (int k = 0; k < 3; ++k) {
            std::vector<int> row;
            for (int x = kBandLeft; x < kBandRight; ++x)
                row.push_back(int((f.Rgb(x, y) >> (16 - 8 * k)) & 0xFF));
            std::nth_element(row.begin(), row.begin() + long(row.size() / 2), row.end());
            if (std::abs(row[row.size() / 2] - int((want >> (16 - 8 * k)) & 0xFF)) > 12)
                return false;
        }
    }
    int lines = 0, samples = 0;
    for (int x = kBandLeft; x < kBandRight; x += 10, samples += 2)
        lines += (Distance(f.Rgb(x, kBandTop - 2), 0x646464u) <= 8) + (Distance(f.Rgb(x, kBandBottom + 1), 0x646464u) <= 8);
    return lines * 10 > samples * 7;
}

// A card's back: deep blue with a lighter blue lattice.
bool IsBack(uint32_t c)
{
    return B(c) > R(c) + 40 && B(c) > G(c) + 30;
}

// A face's light ground (the back's, the band's and the board's colours are darker in some channel).
bool IsFaceGround(uint32_t c)
{
    return std::min({R(c), G(c), B(c)}) >= 200;
}

struct SPlace {
    int x = 0, y = 0;
};

class MinigameClickProcess : public ::testing::Test {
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
            testsupport::SaveFramePng("MinigameRun_" + name, kW, kH, frame.rgba);
        return shown;
    }

    std::string dir, window;
    testsupport::CXServer server;
    SGameRun run;
    SFrame frame;
    Clock::time_point started;
};

TEST_F(MinigameClickProcess, APersonPlaysTheCardShuffleByClicksAndTheMatchGoesOn)
{
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "Anna";
    slots[0].unit = 101;
    // The unit's starting deck owned and kept as its saved deck 1, which the deck page loads.
    slots[0].savedDeck.assign(kCardsPerDeck, 0);
    Rule_BuildStartingDeck(101, slots[0].savedDeck.data(), kCardsPerDeck, -1);
    ASSERT_TRUE(MakeProgramFolder(dir + "/road", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/road/user.dat", slots, 0));
    ASSERT_TRUE(StartGame(run, dir, "road", {"--audio=null", "--minigame=0"}, {"DISPLAY=" + server.Name()}));
    ASSERT_FALSE(WaitForLine("Scene 0\n", 0, 30000).empty()) << testsupport::ReadTextFile(run.stderrFile);
    window = X("xdotool search --sync --onlyvisible --pid " + std::to_string(run.process.Pid()) + " 2>/dev/null | head -1");
    window.erase(std::remove(window.begin(), window.end(), '\n'), window.end());
    ASSERT_FALSE(window.empty());

    // The slot used last opens the main menu (the option alone starts no match run); Campaign
    // (702, 224) the campaign select, its free-battle figure (at its logged point) the room's rules page, their
    // OK (1194, 681) the deck page, whose saved deck 1 (90, 158) is loaded; its OK (560, 140) the
    // intro, which hands over to the match.
    ASSERT_FALSE(ClickUntilLine(640, 360, "Scene 5\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(702, 224, "Campaign select: takes clicks\n", 0).empty()) << Log();
    int figureX = 0, figureY = 0;
    ASSERT_TRUE(testsupport::CampaignFigurePoint(Log(), 9, figureX, figureY)) << Log();
    ASSERT_FALSE(ClickUntilLine(figureX, figureY, "Room: the rules page takes clicks\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(1194, 681, "Room: the deck page takes clicks\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(90, 158, "Room: saved deck 1 loaded\n", 0).empty()) << Log();
    // The collection's cards (seven columns of two rows, card k at (125 + 129.4 (k % 7),
    // 379 + 179 (k / 7))) take the places of the saved deck's cards it does not offer.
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
    ASSERT_NE(Log().find(full), std::string::npos) << Log();
    ASSERT_FALSE(ClickUntilLine(560, 140, "Room: the intro runs\n", 0).empty()) << Log();
    ASSERT_FALSE(WaitForLine("Scene 12\n", 0, 60000).empty()) << Log();
    Step("in the match");

    // The person's first action choice opens the launcher, however many computer turns come first.
    size_t at = 0;
    const std::string opens = WaitForLine("Minigame launch: test run opens game 0 for player ", 0, 480000, &at);
    ASSERT_FALSE(opens.empty()) << Log();
    int player = -1;
    ASSERT_EQ(std::sscanf(opens.c_str() + opens.find("for player"), "for player %d", &player), 1) << opens;
    const std::string who = "player " + std::to_string(player);
    ASSERT_FALSE(WaitForLine("Minigame shown: game 0 for " + who + " ", at, 30000, &at).empty()) << Log();
    Step("the card shuffle shown");

    // The intro: the game's title popped in to full size (its plate left and right of the
    // lettering, 75 % of 512 x 256 at scale 1.2 round the middle) over the band.
    const uint32_t plate = (uint32_t(minigameintro::kTitlePlate[0]) << 16) |
                           (uint32_t(minigameintro::kTitlePlate[1]) << 8) | minigameintro::kTitlePlate[2];
    EXPECT_TRUE(GrabFrame("intro", [&](const SFrame& f) {
        return ShowsBand(f) && Distance(f.Rgb(640 - 200, 360), plate) <= 12 && Distance(f.Rgb(640 + 200, 360), plate) <= 12;
    })) << "the title over the band";

    // The shuffle: the row of backs over the band, a card passing behind the others above the row
    // (below it the person's hand in a lower corner window may show backs too).
    const std::string shuffled = WaitForLine("Card shuffle: the ", at, 60000, &at);
    ASSERT_NE(shuffled.find("cards of " + who + " are shuffled"), std::string::npos) << Log();
    int count = 0;
    ASSERT_EQ(std::sscanf(shuffled.c_str() + shuffled.find("Card shuffle: the "), "Card shuffle: the %d", &count), 1);
    ASSERT_GE(count, 4);
    ASSERT_LE(count, 6);
    Step("the shuffle");
    const int halfHeight = int(float(int(166.0f * 1.2f)) * 0.9f * 0.5f);
    EXPECT_TRUE(GrabFrame("shuffle", [&](const SFrame& f) {
        int backs = 0, offRow = 0;
        for (int y = kBandTop; y < kBandBottom; y += 2)
            for (int x = 0; x < kW; x += 2) {
                const bool back = IsBack(f.Rgb(x, y));
                backs += back;
                offRow += back && y < 360 - halfHeight - 12;
            }
        return ShowsBand(f) && backs * 4 > count * 6000 && offRow * 4 > 1500;
    })) << "the cards travelling over the band";

    // The pick: the log gives each card's place; the pointer rests on one, low on it (the cursor
    // drawn below and right of its point), and that card's back alone is tinted in its upper half.
    const std::string pick = WaitForLine("Card shuffle: the pick opens for " + who + ": cards at", at, 60000, &at);
    ASSERT_FALSE(pick.empty()) << Log();
    std::vector<SPlace> places;
    std::istringstream words(pick.substr(pick.find("cards at") + 8));
    for (std::string w; words >> w && w[0] != '(';) {
        SPlace p;
        ASSERT_EQ(std::sscanf(w.c_str(), "%d,%d", &p.x, &p.y), 2) << pick;
        places.push_back(p);
    }
    int cardW = 0, cardH = 0;
    ASSERT_EQ(std::sscanf(pick.c_str() + pick.find("(each"), "(each %d x %d)", &cardW, &cardH), 2) << pick;
    ASSERT_EQ(int(places.size()), count) << pick;
    Step("the pick");
    const int chosen = count / 2, other = chosen == 0 ? 1 : 0;
    const SPlace card = places[size_t(chosen)];
    const SPlace pointer{card.x, card.y + cardH / 3};
    const auto tinted = [&](const SFrame& f, SPlace p) {
        int n = 0;
        for (const int dx : {-cardW / 4, cardW / 4})
            for (const int dy : {-cardH / 4, -cardH / 8})
                n += R(f.Rgb(p.x + dx, p.y + dy)) >= 235 && B(f.Rgb(p.x + dx, p.y + dy)) < 160;
        return n;
    };
    MoveTo(pointer.x, pointer.y);
    EXPECT_TRUE(GrabFrame("pick", [&](const SFrame& f) {
        return ShowsBand(f) && tinted(f, card) == 4 && tinted(f, places[size_t(other)]) == 0 &&
               IsBack(f.Rgb(places[size_t(other)].x - cardW / 4, places[size_t(other)].y - cardH / 4));
    })) << "the pointed-at card tinted, card " << other << " plain";
    const std::string picked = ClickUntilLine(pointer.x, pointer.y, "Card shuffle: " + who + " picks card ", at, &at);
    ASSERT_FALSE(picked.empty()) << Log();
    int pickedCard = -1, face = -1;
    ASSERT_EQ(std::sscanf(picked.c_str() + picked.find("picks card"), "picks card %d (face %d)", &pickedCard, &face), 2)
        << picked;
    EXPECT_EQ(pickedCard, chosen);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 13);

    // The outcome: the prize of the picked card's face, and the row face up.
    const std::string outcome = WaitForLine("Minigame outcome: type ", at, 30000, &at);
    ASSERT_FALSE(outcome.empty()) << Log();
    int type = -1;
    ASSERT_EQ(std::sscanf(outcome.c_str() + outcome.find("type"), "type %d", &type), 1) << outcome;
    EXPECT_EQ(type, kFaceOutcome[face]) << outcome;
    EXPECT_NE(outcome.find("for " + who + " "), std::string::npos) << outcome;
    Step("the outcome");
    EXPECT_TRUE(GrabFrame("outcome", [&](const SFrame& f) {
        for (const SPlace& p : places) {
            int ground = 0, all = 0;
            for (int y = p.y - cardH / 2 + 4; y < p.y + cardH / 2 - 4; y += 2)
                for (int x = p.x - cardW / 2 + 4; x < p.x + cardW / 2 - 4; x += 2, ++all)
                    ground += IsFaceGround(f.Rgb(x, y));
            if (ground * 5 < all)
                return false;
        }
        return ShowsBand(f);
    })) << "the row's faces up over the band";

    // The match goes on: the person comes to the action choice.
    EXPECT_FALSE(WaitForLine("Action choice of " + who + ", a person here", at, 60000).empty()) << Log();
    Step("the match goes on");

    for (const char* fault : {"Missing asset", "Could not open texture file"})
        EXPECT_EQ(Log().find(fault), std::string::npos) << fault;
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(0, run.process.ExitCode()) << testsupport::ReadTextFile(run.stderrFile);
}

} // namespace
