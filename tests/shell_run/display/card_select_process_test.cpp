// The card selection in the built program, as a person plays it: under Xvfb at 1280 x 720 with a
// fixture user.dat, clicks sent with xdotool from the main menu through the campaign select's free
// battle and the room's rules and deck pages; the room's match is seeded (--room-seed=45 on field 0)
// and starts at level 2 with six cards each (--start-level=2 --start-cards=6), so the person's first
// hand holds cards they may use. At the person's first action choice (the log names the card action's
// place) the card action opens the selection (logged with the row's cards), the frame goes to
// build/frames/CardSelectProcess.row.png, and the usable card is clicked (with YES for an area
// card): the log names the card used. (A row with no usable card, cancelled, is met in
// person_plays_test.cpp.)
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/starting_decks.h"
#include "shell/save_data.h"
#include "tests/shell_run/display/road_driver.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"
#include "tests/shell_run/display/card_row_places.h"

namespace {

using namespace std::chrono_literals;

std::string Command(const std::string& command)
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

struct SRowCard {
    int32_t id = 0;
    std::string use; // "usable", "area" or "unusable"
};

class CardSelectProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Command("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void Click(int x, int y)
    {
        Command("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
                std::to_string(y));
        std::this_thread::sleep_for(120ms);
        Command("xdotool mousedown 1");
        std::this_thread::sleep_for(120ms);
        Command("xdotool mouseup 1");
        std::this_thread::sleep_for(120ms);
    }
    std::string Log() const { return testsupport::ReadTextFile(log); }
    // The first line of the log from `from` on that holds `text`, waited for; empty when it does
    // not come in time.
    std::string WaitForLine(const std::string& text, size_t from, int timeoutMs)
    {
        for (int waited = 0; waited <= timeoutMs; waited += 100) {
            const std::string all = Log();
            const size_t at = all.find(text, from);
            if (at != std::string::npos) {
                const size_t start = all.rfind('\n', at) + 1, end = all.find('\n', at);
                return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            }
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }
    // Clicks at (x, y) until the log holds `text` after `from`: a click the screen is not ready for
    // yet is simply given again.
    std::string ClickUntilLine(int x, int y, const std::string& text, size_t from)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Click(x, y);
            const std::string line = WaitForLine(text, from, 1500);
            if (!line.empty())
                return line;
        }
        return {};
    }

    std::string dir, log;
    unsigned long window = 0;
};

TEST_F(CardSelectProcess, APersonPicksACardFromTheRowAndTheLogNamesIt)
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
    SGameRun run;
    // Seed 45 on field 0, level 2 and six cards each: the first hand holds usable cards; the match
    // runs ten updates a frame to reach the person's turn soon.
    ASSERT_TRUE(StartGame(run, dir, "road",
                          {"--audio=null", "--room-seed=45", "--room-field=0", "--start-level=2", "--start-cards=6",
                           "--match-speed=10"}));
    log = run.logFile;
    ASSERT_TRUE(testsupport::WaitForFileText(log, "Scene 0", 30000)) << testsupport::ReadTextFile(run.stderrFile);
    const std::string id = Command("xdotool search --sync --onlyvisible --pid " + std::to_string(run.process.Pid()) +
                                   " 2>/dev/null | head -1");
    window = std::stoul(id.empty() ? "0" : id);
    ASSERT_NE(0ul, window);
    Command("xdotool windowfocus --sync " + std::to_string(window) + " 2>/dev/null");

    // The slot used last opens the main menu; Campaign (702, 224) the campaign select, its
    // free-battle figure (640, 300) the room's rules page, their OK (1194, 681) the deck page,
    // whose saved deck 1 (90, 158) is loaded; its OK (560, 140) the intro, which hands over to the
    // match.
    ASSERT_FALSE(ClickUntilLine(640, 360, "Scene 5\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(702, 224, "Campaign select: takes clicks\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(640, 300, "Room: the rules page takes clicks\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(1194, 681, "Room: the deck page takes clicks\n", 0).empty()) << Log();
    ASSERT_FALSE(ClickUntilLine(90, 158, "Room: saved deck 1 loaded\n", 0).empty()) << Log();
    // The collection's cards take the places of the saved deck's cards it does not offer.
    road::CRoadDriver deckPage;
    deckPage.log = log;
    deckPage.display = "";
    deckPage.window = window;
    if (Log().find("Room: the deck is full\n") == std::string::npos) {
        ASSERT_TRUE(deckPage.FillTheDeck()) << Log();
    }
    ASSERT_FALSE(ClickUntilLine(560, 140, "Room: the intro runs\n", 0).empty()) << Log();
    ASSERT_FALSE(WaitForLine("Scene 12\n", 0, 60000).empty()) << Log();

    // The person's first action choice, however many computer turns come before it.
    const std::string choice = WaitForLine("a person here:", 0, 240000);
    ASSERT_FALSE(choice.empty()) << Log();
    int player = -1, cx = -1, cy = -1;
    ASSERT_EQ(std::sscanf(choice.c_str() + choice.find("Action choice of player"), "Action choice of player %d", &player),
              1)
        << choice;
    const size_t at = choice.find("the card action at ");
    ASSERT_NE(at, std::string::npos) << "a first hand holds a card: " << choice;
    ASSERT_EQ(std::sscanf(choice.c_str() + at, "the card action at %d,%d", &cx, &cy), 2) << choice;

    const std::string who = "player " + std::to_string(player);
    const size_t before = Log().size();
    const std::string opened = ClickUntilLine(cx, cy, "Card selection opens for " + who + ":", before);
    ASSERT_FALSE(opened.empty()) << Log();
    std::vector<SRowCard> row;
    std::istringstream cards(opened.substr(opened.find("cards") + 5));
    for (std::string entry; cards >> entry;) {
        const size_t slash = entry.find('/');
        row.push_back({std::stoi(entry.substr(0, slash)), entry.substr(slash + 1)});
    }
    ASSERT_FALSE(row.empty()) << opened;
    ASSERT_LT(row.size(), cardrow::CentresX().size()) << opened;
    std::this_thread::sleep_for(500ms); // the frame after the row has come up
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (testsupport::CaptureXWindow(window, rgba, w, h))
        testsupport::SaveFramePng("CardSelectProcess.row", w, h, rgba);

    size_t k = 0;
    while (k < row.size() && row[k].use == "unusable")
        ++k;
    const int y = cardrow::CentreY(row.size());
    const size_t picked = Log().size();
    ASSERT_LT(k, row.size()) << "the seeded first hand holds a card the person may use: " << opened;
    const int x = cardrow::CentresX()[row.size()][k];
    if (row[k].use == "area") {
        const std::string asks = ClickUntilLine(x, y, "Card selection of " + who + " asks to confirm", picked);
        ASSERT_FALSE(asks.empty()) << Log();
        int yesX = -1, yesY = -1;
        ASSERT_EQ(std::sscanf(asks.c_str() + asks.find("YES at "), "YES at %d,%d", &yesX, &yesY), 2) << asks;
        EXPECT_FALSE(ClickUntilLine(yesX, yesY, "confirmed", picked).empty()) << Log();
    } else {
        EXPECT_FALSE(ClickUntilLine(x, y, "Card selection of " + who + ": hand index", picked).empty()) << Log();
    }
    const std::string used = WaitForLine("Card used: card " + std::to_string(row[k].id) + " ", picked, 15000);
    EXPECT_FALSE(used.empty()) << Log();
    EXPECT_NE(used.find("by " + who), std::string::npos) << used;

    for (const char* fault : {"Missing asset", "Could not open texture file"})
        EXPECT_EQ(Log().find(fault), std::string::npos) << fault;
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(0, run.process.ExitCode()) << testsupport::ReadTextFile(run.stderrFile);
}

} // namespace
