// A person plays the built program from its title to a match's results, as a process: under Xvfb
// at 1280 x 720, clicks sent with xdotool only. A new game in an empty program folder (its slot,
// a name, a character), the anniversary notice, the campaign select's free battle, the room's rules and deck pages and its intro, then a seeded match
// (--room-seed, --room-field, --goal-level keep it short and alike from run to run; --match-speed
// runs ten updates a frame) of the person against three computer players, played to the results,
// which the person clicks through back to the room's rules page. Every prompt the person meets is
// answered by a click where the log says it opened (its line names its clickable places), given
// again until the log says it was taken. The first frame of each kind of prompt goes to
// build/frames/PersonPlays_<kind>.png, checked for the prompt's banner, plates or buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"
#include "tests/support/window_capture.h"
// After the helpers: the road driver reads files with the child process's helper.
#include "tests/shell_run/display/card_row_places.h"
#include "tests/shell_run/display/road_driver.h"
#include "tests/shell_run/display/screen_grab.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct SFrame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    uint32_t Rgb(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    // The share of the box [l, r) x [t, b) whose pixels `is` holds of.
    template <typename Is>
    double Share(int l, int t, int r, int b, Is is) const
    {
        int n = 0, all = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x, ++all)
                n += is(Rgb(x, y)) ? 1 : 0;
        return all ? double(n) / all : 0.0;
    }
};

int R(uint32_t c) { return int(c >> 16); }
int G(uint32_t c) { return int((c >> 8) & 0xFF); }
int B(uint32_t c) { return int(c & 0xFF); }
bool White(uint32_t c) { return R(c) > 235 && G(c) > 235 && B(c) > 235; }
// The roll's band: light green, yellow or white, never the board's blue.
bool Light(uint32_t c) { return G(c) > 200 && B(c) < G(c) + 10; }
bool Green(uint32_t c) { return G(c) > R(c) + 15 && G(c) > B(c) + 10; }
// The battle's band across the middle of the screen: a light peach.
bool Peach(uint32_t c) { return R(c) > 235 && G(c) > 180 && G(c) < 245 && B(c) > 120 && B(c) < 220; }
bool ShowsBattleBand(const SFrame& f)
{
    return f.Share(0, kH / 2 - 60, kW, kH / 2 - 50, Peach) > 0.4;
}
// The board's deep blue.
bool BoardBlue(uint32_t c) { return B(c) > 150 && B(c) > R(c) + 90 && B(c) > G(c) + 50; }

// The numbers after each "at " of a log line: "... at x,y ..." pairs in order.
std::vector<std::pair<int, int>> Places(const std::string& line)
{
    std::vector<std::pair<int, int>> out;
    for (size_t at = line.find(" at "); at != std::string::npos; at = line.find(" at ", at + 1)) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str() + at, " at %d,%d", &x, &y) == 2)
            out.push_back({x, y});
    }
    return out;
}

// Whether `line` is "<what> of player N, a person here: ..." (a prompt opening), with N read.
bool Opens(const std::string& line, const std::string& what, int& player)
{
    int end = 0;
    return std::sscanf(line.c_str(), (what + " of player %d, a person here:%n").c_str(), &player, &end) == 1 && end > 0;
}
// Whether `line` is "<what> of player N: <then>" (an answer), with N read.
bool Answers(const std::string& line, const std::string& what, const std::string& then, int& player)
{
    int end = 0;
    return std::sscanf(line.c_str(), (what + " of player %d: %n").c_str(), &player, &end) == 1 && end > 0 &&
           line.compare(size_t(end), then.size(), then) == 0;
}

class PersonPlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (screengrab::CommandOutput("command -v xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
        dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    }
    void TearDown() override
    {
        if (run.process.Running()) {
            run.process.Signal(SIGKILL);
            run.process.Wait(5000);
        }
    }
    std::string Log() const { return testsupport::ReadTextFile(run.logFile); }
    size_t Count(const std::string& text) const { return driver.LogCount(text); }
    bool ClickUntilLog(int x, int y, const std::string& text) { return ClickUntilMore(x, y, text, Count(text)); }
    // Whether `text` is in the log after the line read last.
    bool FollowsTheLine(const std::string& text) const { return Log().find(text, read) != std::string::npos; }
    // Clicks at (x, y) until the log holds `text` more than `before` times.
    bool ClickUntilMore(int x, int y, const std::string& text, size_t before)
    {
        return driver.ClickUntilLog(x, y, text, before + 1);
    }
    // Clicks at (x, y) until the log holds `answered` as often as `opened`: a prompt that a click
    // given twice on a slow run has already answered is not clicked again.
    bool Answer(int x, int y, const std::string& opened, const std::string& answered)
    {
        return driver.ClickUntil(x, y, [&] { return Count(answered) >= Count(opened); });
    }
    SFrame Grab() const
    {
        SFrame f;
        testsupport::CaptureXWindow(driver.window, f.rgba, f.w, f.h);
        return f;
    }
    // The first frame of each kind of prompt: grabbed until `shows` holds of it (10 s at most),
    // saved, and checked.
    void Frame(const std::string& kind, const std::function<bool(const SFrame&)>& shows)
    {
        ++met[kind];
        if (met[kind] > 1)
            return;
        SFrame f;
        road::CRoadDriver::PollFor(10000, [&] {
            f = Grab();
            return !f.rgba.empty() && shows(f);
        });
        ASSERT_FALSE(f.rgba.empty()) << kind;
        testsupport::SaveFramePng("PersonPlays_" + kind, f.w, f.h, f.rgba);
        EXPECT_TRUE(shows(f)) << "the " << kind << " prompt is not on the screen";
    }
    // The message plate a prompt shows over the middle of the board.
    static bool ShowsMessagePlate(const SFrame& f)
    {
        return f.Share(kW / 2 - 160, kH / 2 - 170, kW / 2 + 160, kH / 2 - 130, White) > 0.6;
    }
    // The next whole line of the log after what was read, waited for up to `ms`; empty when none.
    std::string NextLine(int ms)
    {
        std::string line;
        road::CRoadDriver::PollFor(ms, [&] {
            const std::string all = Log();
            const size_t end = all.find('\n', read);
            if (end == std::string::npos)
                return false;
            line = all.substr(read, end - read);
            read = end + 1;
            return true;
        });
        return line;
    }

    // `unit` (0: the save's) is picked in the deck page's unit picker before its OK; `more` are
    // further options of the program.
    void StartAt(const std::string& seed, const std::string& field, int32_t unit = 0,
                 const std::vector<std::string>& more = {});
    void WalkToTheMatch(int32_t unit);
    void PickUnit(int32_t unit);
    // Plays on to the results, or until every kind of prompt in `until` has been met.
    void PlayToTheResults(const std::set<std::string>& until = {});
    void ChooseCard(const std::string& line, int player);
    // The results screen's frame, checked; the program then ends cleanly.
    void SeeTheResultsAndEnd();

    std::string dir;
    SGameRun run;
    road::CRoadDriver driver;
    size_t read = 0;
    std::map<std::string, int> met;
    // The person's turn: the roll's place of the last action choice, whether a card was tried.
    std::pair<int, int> roll{-1, -1};
    bool cardTried = false;
    std::set<int32_t> cardsUsed;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// 1280 x 720 (as the road test walks it): the title's first strip at y 210, the character
// select's slot 1 at y 360 with its yes at (318, 360) left of the plate and its no at (962, 360), the name keys 'A' and 'B' at (580, 260) and
// (620, 260), done at (920, 560), character 2 at x 700 with yes at (520, 510); the main menu's
// notice closes with a click at (640, 690); then the local free battle's road (road_driver.h:
// Campaign, the free-battle figure, the rules page's OK, the deck page's OK and the intro).
void PersonPlays::WalkToTheMatch(int32_t unit)
{
    ASSERT_TRUE(driver.ClickUntilScene(640, 360, 1, 1)) << Log();
    ASSERT_TRUE(ClickUntilLog(640, 600, "Title: menu open\n")) << Log();
    ASSERT_TRUE(ClickUntilLog(640, 210, "Character select: the slots page takes clicks\n")) << Log();
    // The slot asks whether to begin there: its yes button lights once asked.
    const uint32_t before = Grab().Rgb(962, 380);
    ASSERT_TRUE(driver.ClickUntil(640, 360, [&] {
        const uint32_t now = Grab().Rgb(962, 380);
        return std::abs(G(now) - G(before)) > 15 || std::abs(R(now) - R(before)) > 15;
    }));
    ASSERT_TRUE(ClickUntilLog(318, 360, "Character select: the name page takes keys\n")) << Log();
    for (int slot = 0; slot < 2; ++slot) {
        const int l = 640 - 209 + 42 * slot, t = 360 - 192;
        ASSERT_TRUE(driver.ClickUntil(580 + 40 * slot, 260, [&] {
            return Grab().Share(l, t, l + 40, t + 40, [](uint32_t c) { return R(c) < 120 && G(c) < 120 && B(c) < 120; }) *
                       1600 > 12;
        })) << "name letter " << slot;
    }
    ASSERT_TRUE(ClickUntilLog(920, 560, "Character select: the characters page takes clicks\n")) << Log();
    const uint32_t unasked = Grab().Rgb(520, 510);
    ASSERT_TRUE(driver.ClickUntil(700, 360, [&] {
        const uint32_t now = Grab().Rgb(520, 510);
        return std::abs(G(now) - G(unasked)) > 40 || std::abs(R(now) - R(unasked)) > 40;
    }));
    ASSERT_TRUE(driver.ClickUntilScene(520, 510, 5, 1)) << Log();
    ASSERT_TRUE(driver.WaitForLog("Notice: takes a click\n")) << Log();
    ASSERT_TRUE(ClickUntilLog(640, 690, "Notice: closed\n")) << Log();
    ASSERT_TRUE(driver.OpenTheLocalRoom()) << Log();
    ASSERT_TRUE(driver.LeaveTheRulesPage()) << Log();
    if (unit != 0)
        PickUnit(unit);
    if (HasFatalFailure())
        return;
    // The new save's own cards make the deck.
    ASSERT_TRUE(driver.FillTheDeck()) << Log();
    ASSERT_TRUE(driver.StartTheMatch()) << Log();
}

// The deck page's portrait (x 1145, y 450 at 1280 x 720: the unit column's middle) opens the unit
// picker, which darkens the room; the picker's cells stand on a grid turned by 45 degrees, cell
// (column c, row r) at (640 + 60 (c + r - 7), 360 + 60 (r - c)).
void PersonPlays::PickUnit(int32_t unit)
{
    static const std::map<int32_t, std::pair<int, int>> kCells = {{20003, {2, 1}}, {20006, {1, 3}}};
    ASSERT_EQ(kCells.count(unit), 1u) << unit;
    const auto [c, r] = kCells.at(unit);
    const int x = 640 + 60 * (c + r - 7), y = 360 + 60 * (r - c);
    ASSERT_TRUE(ClickUntilLog(1145, 450, "Room: the unit picker opens\n")) << Log();
    // The unit's face stands out of the veil at its cell.
    Frame("UnitPicker", [&](const SFrame& f) {
        return f.Share(x - 25, y - 25, x + 25, y + 25, [](uint32_t v) { return R(v) + G(v) + B(v) > 150; }) > 0.3;
    });
    ASSERT_EQ(Count("Room: card "), 0u) << "a click meant for the picker placed a card";
    ASSERT_TRUE(ClickUntilLog(x, y, "Room: the local player picked unit " + std::to_string(unit))) << Log();
}

// The card selection's row: a card the person may use is clicked (an area card first, answered
// by YES, then a card that asks for a target, then any); with none the row is cancelled and the
// die rolled.
void PersonPlays::ChooseCard(const std::string& line, int player)
{
    const std::string who = "player " + std::to_string(player);
    std::vector<std::pair<int32_t, std::string>> row;
    std::istringstream cards(line.substr(line.find("cards") + 5));
    for (std::string entry; cards >> entry;) {
        const size_t slash = entry.find('/');
        row.push_back({std::stoi(entry.substr(0, slash)), entry.substr(slash + 1)});
    }
    ASSERT_FALSE(row.empty()) << line;
    ASSERT_LT(row.size(), cardrow::CentresX().size()) << line;
    Frame("CardRow", ShowsMessagePlate);
    int pick = -1;
    for (int pass = 0; pass < 3 && pick < 0; ++pass)
        for (size_t k = 0; k < row.size() && pick < 0; ++k) {
            const bool target = row[k].first == 153 || row[k].first == 1024;
            const bool area = row[k].second == "area";
            if (row[k].second != "unusable" && (pass == 2 || (pass == 0 && area) || (pass == 1 && target)))
                pick = int(k);
        }
    if (pick < 0) {
        ASSERT_TRUE(ClickUntilLog(cardrow::kCancelX, cardrow::kCancelY, "Card selection of " + who + ": none"))
            << Log();
        ASSERT_TRUE(ClickUntilLog(roll.first, roll.second, "Dice roll of " + who + ", a person here")) << Log();
        return;
    }
    const int x = cardrow::CentresX()[row.size()][size_t(pick)], y = cardrow::CentreY(row.size());
    if (row[size_t(pick)].second == "area") {
        const std::string asks = "Card selection of " + who + " asks to confirm";
        const size_t before = Count(asks);
        ASSERT_TRUE(ClickUntilMore(x, y, asks, before)) << Log();
        // The question's line names YES: read on to it.
        std::string question;
        while (question.find(asks) == std::string::npos)
            ASSERT_FALSE((question = NextLine(15000)).empty()) << Log();
        const std::vector<std::pair<int, int>> yes = Places(question);
        ASSERT_EQ(yes.size(), 1u) << question;
        Frame("CardConfirm", [&](const SFrame& f) {
            return f.Share(yes[0].first - 30, yes[0].second - 10, yes[0].first + 30, yes[0].second + 10, Green) > 0.5;
        });
        ASSERT_TRUE(ClickUntilLog(yes[0].first, yes[0].second, "confirmed")) << Log();
    } else {
        ASSERT_TRUE(ClickUntilLog(x, y, "Card selection of " + who + ": hand index")) << Log();
    }
    cardsUsed.insert(row[size_t(pick)].first);
}

void PersonPlays::PlayToTheResults(const std::set<std::string>& until)
{
    for (;;) {
        if (!until.empty() && std::all_of(until.begin(), until.end(), [&](const std::string& kind) { return met[kind] > 0; }))
            return;
        const std::string line = NextLine(180000);
        ASSERT_FALSE(line.empty()) << "nothing happened for three minutes:\n" << Log().substr(Log().size() > 4000 ? Log().size() - 4000 : 0);
        if (line == "Scene 11")
            return;
        int player = -1;
        const std::vector<std::pair<int, int>> at = Places(line);
        const auto whoIs = [&] { return "player " + std::to_string(player); };
        if (Opens(line, "Action choice", player)) {
            const std::string who = "player " + std::to_string(player);
            ASSERT_GE(at.size(), 1u) << line;
            roll = at[0];
            Frame("Action", [&](const SFrame& f) {
                return f.Share(roll.first - 40, roll.second - 20, roll.first + 40, roll.second + 20, BoardBlue) < 0.1;
            });
            const std::string opened = at.size() == 2 && !cardTried ? "Card selection opens for " + who + ":"
                                                                     : "Dice roll of " + who + ", a person here";
            const std::pair<int, int> click = at.size() == 2 && !cardTried ? at[1] : roll;
            cardTried = true;
            // A choice shown again after the card row was cancelled may have been answered by the
            // roll's click already (its line and the roll's come in either order).
            if (!FollowsTheLine(opened)) {
                ASSERT_TRUE(driver.ClickUntil(click.first, click.second, [&] { return FollowsTheLine(opened); }))
                    << Log();
            }
        } else if (line.rfind("Card selection opens for player ", 0) == 0 &&
                   std::sscanf(line.c_str(), "Card selection opens for player %d:", &player) == 1) {
            ChooseCard(line, player);
        } else if (Opens(line, "Dice roll", player)) {
            // A click meant for the roll action may have been taken twice on a slow run and have
            // rolled the die already.
            const std::string who = "player " + std::to_string(player);
            const auto rolled = [&] {
                return Count("Dice roll of " + who + ": total") >= Count("Dice roll of " + who + ", a person here");
            };
            if (rolled())
                continue;
            Frame("Roll", [](const SFrame& f) {
                int lit = 0;
                for (int i = 1; i <= 9; ++i)
                    lit += Light(f.Rgb(kW * i / 10, kH / 2 - 40)) ? 1 : 0;
                return lit >= 7;
            });
            ASSERT_TRUE(driver.ClickUntil(kW / 2 - 200, kH / 2, rolled)) << Log();
        } else if (Answers(line, "Dice roll", "total", player)) {
            cardTried = false; // the move: the next action choice is another turn's
        } else if (Opens(line, "Target choice", player)) {
            ASSERT_FALSE(at.empty()) << line;
            Frame("Target", ShowsMessagePlate);
            ASSERT_TRUE(Answer(at[0].first, at[0].second, "Target choice of " + whoIs() + ", a person here",
                               "Target of " + whoIs() + ":"))
                << Log();
        } else if (Opens(line, "Route fork", player)) {
            ASSERT_FALSE(at.empty()) << line;
            // The plate stands where the camera puts it: the yellow arrows at the logged places
            // are checked.
            Frame("Fork", [&](const SFrame& f) {
                return std::all_of(at.begin(), at.end(), [&](const std::pair<int, int>& a) {
                    return f.Share(a.first - 20, a.second - 20, a.first + 20, a.second + 20, [](uint32_t c) {
                        return R(c) > 200 && G(c) > 170 && B(c) < 110;
                    }) > 0.1;
                });
            });
            ASSERT_TRUE(Answer(at[0].first, at[0].second, "Route fork of " + whoIs() + ", a person here",
                               "Route of " + whoIs() + ":"))
                << Log();
        } else if (Opens(line, "Home stop", player)) {
            ASSERT_EQ(at.size(), 2u) << line;
            // The question's plate stands where the camera puts it: the stop button is checked.
            Frame("HomeStop", [&](const SFrame& f) {
                return f.Share(at[0].first - 40, at[0].second - 20, at[0].first + 40, at[0].second + 20, Green) > 0.5;
            });
            ASSERT_TRUE(Answer(at[1].first, at[1].second, "Home stop of " + whoIs() + ", a person here",
                               "Home stop of " + whoIs() + ": "))
                << Log();
        } else if (Opens(line, "Hand discard", player)) {
            int card = 0, x = 0, y = 0;
            ASSERT_EQ(std::sscanf(line.c_str() + line.find("cards ") + 6, "%d@%d,%d", &card, &x, &y), 3) << line;
            // The question's plate, and the first card of the row at its logged place.
            Frame("Discard", [&](const SFrame& f) {
                return ShowsMessagePlate(f) && f.Share(x - 30, y - 40, x + 30, y + 40, BoardBlue) < 0.1;
            });
            ASSERT_TRUE(Answer(x, y, "Hand discard of " + whoIs() + ", a person here", "Hand discard of " + whoIs() + ": hand index"))
                << Log();
        } else if (Opens(line, "Defender choice", player)) {
            ASSERT_EQ(at.size(), 2u) << line;
            const std::pair<int, int> choice = line.find("defend open") != std::string::npos ? at[0] : at[1];
            Frame("Defend", [&](const SFrame& f) {
                return f.Share(choice.first - 60, choice.second - 40, choice.first + 60, choice.second + 40, [](uint32_t c) {
                    return std::abs(R(c) - 0xFF) < 30 && std::abs(G(c) - 0xCF) < 30 && std::abs(B(c) - 0x8A) < 30;
                }) < 0.5;
            });
            ASSERT_TRUE(Answer(choice.first, choice.second, "Defender choice of " + whoIs() + ", a person here",
                               "Defender choice of " + whoIs() + ": "))
                << Log();
        } else if (Opens(line, "Battle card", player)) {
            // The pass button under the row (a card is not needed to play on).
            ASSERT_FALSE(at.empty()) << line;
            Frame("BattleCard", ShowsBattleBand);
            ASSERT_TRUE(Answer(at.back().first, at.back().second, "Battle card of " + whoIs() + ", a person here",
                               "Battle card of " + whoIs() + ": "))
                << Log();
        } else if (Opens(line, "Battle roll", player)) {
            Frame("BattleRoll", ShowsBattleBand);
            ASSERT_TRUE(Answer(kW / 2, kH / 2, "Battle roll of " + whoIs() + ", a person here", "Battle roll of " + whoIs() + ": dice"))
                << Log();
        } else if (Opens(line, "Battle challenge", player)) {
            // Yes: the battle's own prompts follow.
            ASSERT_EQ(at.size(), 2u) << line;
            Frame("Challenge", ShowsMessagePlate);
            ASSERT_TRUE(Answer(at[0].first, at[0].second, "Battle challenge of " + whoIs() + ", a person here",
                               "Battle challenge of " + whoIs() + ": "))
                << Log();
        } else if (line.rfind("Norma choice: plate 0 at ", 0) == 0) {
            int x = 0, y = 0, w = 0, h = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "Norma choice: plate 0 at %d,%d %d,%d", &x, &y, &w, &h), 4) << line;
            Frame("Norma", [&](const SFrame& f) { return f.Share(x, y, x + w, y + h, BoardBlue) < 0.2; });
            ASSERT_TRUE(Answer(x + w / 2, y + h / 2, "Norma choice: plate 0 at ", "Norma choice of player ")) << Log();
        }
    }
}

// The program started in a fresh folder with the room's seed and field, walked to the match.
void PersonPlays::StartAt(const std::string& seed, const std::string& field, int32_t unit,
                          const std::vector<std::string>& more)
{
    ASSERT_TRUE(MakeProgramFolder(dir + "/game", TestSettingsFile()));
    std::vector<std::string> options = {"--audio=null", "--room-seed=" + seed, "--room-field=" + field, "--goal-level=3",
                                        "--match-speed=10"};
    options.insert(options.end(), more.begin(), more.end());
    ASSERT_TRUE(StartGame(run, dir, "game", options));
    driver.log = run.logFile;
    // A loaded machine draws the match slowly: a click's line may take seconds to come.
    driver.pace.settleMs = 4000;
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, "Scene 0", 30000)) << testsupport::ReadTextFile(run.stderrFile);
    ASSERT_TRUE(driver.FindWindow(run.process.Pid()));
    driver.Command("xdotool windowfocus --sync " + std::to_string(driver.window) + " 2>/dev/null");
    WalkToTheMatch(unit);
    if (HasFatalFailure())
        return;
    read = Log().find("Scene 12\n");
}

void PersonPlays::SeeTheResultsAndEnd()
{
    // The results: the title bar's blue, the score window's plum, and the first score row's gold
    // star at (cx - 189, cy - 152).
    Frame("Results", [](const SFrame& f) {
        const auto near = [&](int x, int y, int r, int g, int b, int tolerance) {
            const uint32_t c = f.Rgb(x, y);
            return std::abs(R(c) - r) <= tolerance && std::abs(G(c) - g) <= tolerance && std::abs(B(c) - b) <= tolerance;
        };
        return near(400, 40, 0x44, 0x54, 0x76, 30) && near(kW / 2, kH / 2 + 40, 0x50, 0x31, 0x3D, 30) &&
               near(kW / 2 - 189 + 11, kH / 2 - 152 + 11, 0xFF, 0xDC, 0x50, 60);
    });

    std::string kinds;
    for (const auto& [kind, n] : met)
        kinds += " " + kind + "=" + std::to_string(n);
    std::printf("Prompts met:%s; cards used:", kinds.c_str());
    for (int32_t card : cardsUsed)
        std::printf(" %d", card);
    std::printf("; %lld s\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::steady_clock::now() - started)
                                  .count()));
    for (const char* kind : {"Action", "CardRow", "Roll", "Results"})
        EXPECT_GT(met[kind], 0) << kind;
    for (const char* fault : {"Missing asset", "Could not open texture file"})
        EXPECT_EQ(Log().find(fault), std::string::npos) << fault;

    // The person clicks the results through (the rows, the tally, the reward notice, the bonus
    // list and the notices, each a click): the save is written and the room's rules page, its
    // settings, comes back for the next match.
    const std::string rulesPage = "Room: the rules page takes clicks\n";
    const size_t rulesShown = driver.LogCount(rulesPage);
    driver.pace.attempts = 80;
    driver.pace.settleMs = 1500;
    EXPECT_TRUE(driver.ClickUntilLog(kW / 2, kH - 120, "scene 11 to scene 7", 1)) << Log();
    EXPECT_TRUE(driver.WaitForLog(rulesPage, rulesShown + 1, 60000)) << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("points added, "), std::string::npos) << log;
    run.process.Signal(SIGTERM);
    ASSERT_TRUE(run.process.Wait(20000));
    EXPECT_EQ(0, run.process.ExitCode()) << testsupport::ReadTextFile(run.stderrFile);
}

TEST_F(PersonPlays, FromTheTitleThroughANewSaveAndTheRoomToTheResultsOfAMatchAgainstThreeComputers)
{
    StartAt("5", "0");
    if (HasFatalFailure())
        return;
    PlayToTheResults();
    if (HasFatalFailure())
        return;
    SeeTheResultsAndEnd();
}

// Every home of field 4 stands where roads meet: the person's first move asks for a route.
TEST_F(PersonPlays, OnAFieldWhoseHomesStandAtForksThePersonChoosesTheRouteByAClick)
{
    StartAt("5", "4");
    if (HasFatalFailure())
        return;
    PlayToTheResults({"Fork"});
    if (HasFatalFailure())
        return;
    EXPECT_GT(met["Fork"], 0);
}

// Seated as unit 20003 by clicks through the room's unit picker: the room's match seats the unit,
// and the person's first card row holds its special card (115, whose use asks YES for its area;
// usable from level 2 only). Room seed 28 deals it at the match's start; the test settings start
// the players at level 2 with six cards, so the person confirms the card by YES in the first turn
// and, holding more than the unit's three at the turn's end, discards by clicks; then the match is
// played to the results.
// Runs with the long ones (scripts/test.sh -L long) for a known fault: its match has come to a
// fourth discard whose row does not shrink after the answer (docs/development.md).
using LongPersonPlays = PersonPlays;
TEST_F(LongPersonPlays, SeatedAsAnotherUnitThePersonConfirmsItsAreaCardByYesDiscardsByClicksAndPlaysToTheResults)
{
    StartAt("28", "0", 20003, {"--start-level=2", "--start-cards=6"});
    if (HasFatalFailure())
        return;
    EXPECT_NE(Log().find("Room: a local match on field 0, seed 28, units 20003,"), std::string::npos) << Log();
    PlayToTheResults();
    if (HasFatalFailure())
        return;
    EXPECT_GT(met["UnitPicker"], 0);
    EXPECT_NE(Log().find("Card selection opens for player 0: cards 115/area"), std::string::npos) << Log();
    EXPECT_GT(met["CardConfirm"], 0);
    EXPECT_NE(Log().find("Card selection of player 0: hand index 0, card 115, confirmed"), std::string::npos);
    EXPECT_GE(met["Discard"], 2) << "six cards, one used, three kept: two discards at the first turn's end";
    SeeTheResultsAndEnd();
}

} // namespace
