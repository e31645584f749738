// Whole matches of four auto-play seats through the program's match run: a thousand chapters on
// three official fields (matches decided on the way are followed by the next) without a hang, and
// the same seed gives the same lines. Four computer seats without a limit play one match to its
// winner, its winner sequence and its hand-over to the results, and the chapter lines name the
// battles fought.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

namespace {

struct SRunOutput {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// A match run started and not yet waited for.
struct SStartedRun {
    SGameRun run;
    bool started = false;
};

// chapters < 0: no limit (one whole match).
void StartMatch(SStartedRun& started, const std::string& name, int field, uint32_t seed, int chapters,
                const std::string& seats = "auto,auto,auto,auto", const std::vector<std::string>& extra = {})
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName() + "/" + name);
    std::vector<std::string> args = {"--video=null", "--audio=null", "--seed=" + std::to_string(seed),
                                     "--field=" + std::to_string(field), "--seats=" + seats};
    if (chapters >= 0)
        args.push_back("--chapters=" + std::to_string(chapters));
    args.insert(args.end(), extra.begin(), extra.end());
    started.started = StartGame(started.run, dir, name, args);
}

// Waits for the run's end (a hang ends it and gives exit code -1) and reads its lines. A thousand
// chapters on a loaded machine take over three minutes (the tests' time-out is ten,
// tests/CMakeLists.txt).
SRunOutput FinishMatch(SStartedRun& started)
{
    SRunOutput out;
    if (!started.started)
        return out;
    SGameRun& run = started.run;
    if (!run.process.Wait(560000)) {
        run.process.Signal(SIGKILL);
        run.process.Wait(5000);
        return out;
    }
    out.exitCode = run.process.ExitCode();
    std::istringstream text(testsupport::ReadTextFile(run.stdoutFile));
    for (std::string line; std::getline(text, line);)
        out.lines.push_back(line);
    return out;
}

SRunOutput RunMatch(const std::string& name, int field, uint32_t seed, int chapters,
                    const std::string& seats = "auto,auto,auto,auto", const std::vector<std::string>& extra = {})
{
    SStartedRun started;
    StartMatch(started, name, field, seed, chapters, seats, extra);
    return FinishMatch(started);
}

std::vector<std::string> LinesStarting(const SRunOutput& r, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : r.lines)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

// The value of `key=` in a line ("" without it).
std::string Field(const std::string& line, const std::string& key)
{
    const size_t at = line.find(" " + key + "=");
    if (at == std::string::npos)
        return "";
    const size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// The tests that play a match twice run the two programs side by side: separate processes that
// share nothing (each its own folder and lock), so the pair takes the time of one (such a test
// takes two processors, tests/CMakeLists.txt).

// A thousand chapter lines in order, every decided match named with its winner, and the last line
// with the hash.
void ExpectThousandChapters(const SRunOutput& r)
{
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<std::string> chapters = LinesStarting(r, "chapter=");
    ASSERT_EQ(chapters.size(), 1000u);
    for (size_t i = 0; i < chapters.size(); i += 111)
        EXPECT_EQ(chapters[i].rfind("chapter=" + std::to_string(i + 1) + " ", 0), 0u) << chapters[i];
    // Every decided match played its winner sequence: the winner placed first, a game and (the
    // auto seats are this machine's) a win counted.
    for (const std::string& decided : LinesStarting(r, "match=")) {
        const std::string winner = Field(decided, "winner"), placings = Field(decided, "placings");
        ASSERT_EQ(winner.size(), 1u) << decided;
        ASSERT_EQ(placings.size(), 7u) << decided;
        EXPECT_EQ(placings[size_t(2 * (winner[0] - '0'))], '0') << decided;
        EXPECT_EQ(Field(decided, "stats"), "1,1,0") << decided;
    }
    const std::string& last = r.lines.back();
    EXPECT_EQ(last.rfind("hash=", 0), 0u) << last;
    EXPECT_EQ(last.find(' '), std::string("hash=0123456789abcdef").size()) << last;
    EXPECT_NE(last.find(" chapters=1000 winner="), std::string::npos) << last;
}

TEST(MatchRun, AThousandChaptersOnThePracticeFieldTwiceAlike)
{
    SStartedRun a, b;
    StartMatch(a, "first", 0, 11, 1000);
    StartMatch(b, "second", 0, 11, 1000);
    const SRunOutput first = FinishMatch(a), second = FinishMatch(b);
    ExpectThousandChapters(first);
    EXPECT_EQ(second.lines, first.lines) << "the same seed gives the same match";
}

TEST(MatchRun, AThousandChaptersOnAWideField)
{
    ExpectThousandChapters(RunMatch("wide", 21, 3, 1000));
}

TEST(MatchRun, AThousandChaptersOnAnotherField)
{
    ExpectThousandChapters(RunMatch("other", 14, 29, 1000));
}

TEST(MatchRun, AnotherSeedPlaysAnotherMatchAndAFieldOutOfRangeIsRefused)
{
    const SRunOutput a = RunMatch("seed1", 5, 1, 3), b = RunMatch("seed2", 5, 2, 3);
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    ASSERT_EQ(LinesStarting(a, "chapter=").size(), 3u);
    EXPECT_NE(a.lines.back(), b.lines.back());
    EXPECT_EQ(RunMatch("refused", 999, 1, 3).exitCode, 2);
}

// The battles a chapter line names: battle1="..." battle2="..."
std::vector<std::string> Battles(const std::string& line)
{
    std::vector<std::string> found;
    for (int n = 1;; ++n) {
        const std::string key = " battle" + std::to_string(n) + "=\"";
        const size_t at = line.find(key);
        if (at == std::string::npos)
            return found;
        const size_t from = at + key.size();
        found.push_back(line.substr(from, line.find('"', from) - from));
    }
}

TEST(MatchRun, FourComputersPlayOneMatchToItsWinnerTwiceAlike)
{
    SStartedRun a, b;
    StartMatch(a, "first", 7, 5, -1, "cpu,cpu,cpu,cpu");
    StartMatch(b, "second", 7, 5, -1, "cpu,cpu,cpu,cpu");
    const SRunOutput first = FinishMatch(a), second = FinishMatch(b);
    ASSERT_EQ(first.exitCode, 0);
    const std::vector<std::string> decided = LinesStarting(first, "match=");
    ASSERT_EQ(decided.size(), 1u) << "the run ends with its first match";
    ASSERT_EQ(decided[0].rfind("match=1 winner=", 0), 0u) << decided[0];
    const std::string winner = decided[0].substr(15, 1);
    ASSERT_NE(winner.find_first_of("0123"), std::string::npos) << decided[0];
    // The winner sequence ranked the players and handed the placings over; the statistics count
    // the game (and, with no human seat, a loss for this machine's player).
    const std::string placings = Field(decided[0], "placings");
    ASSERT_EQ(placings.size(), 7u) << decided[0];
    EXPECT_EQ(placings[size_t(2 * (winner[0] - '0'))], '0') << "the winner is placed first: " << decided[0];
    std::string places = placings;
    places.erase(std::remove(places.begin(), places.end(), ','), places.end());
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, "0123") << decided[0];
    EXPECT_EQ(Field(decided[0], "stats"), "1,0,1") << decided[0];
    const std::string& last = first.lines.back();
    EXPECT_EQ(last.rfind("hash=", 0), 0u) << last;
    EXPECT_NE(last.find(" winner=" + winner), std::string::npos) << last;

    // Every chapter line names as many battles as it counts; meetings of two players and
    // encounters with neutral units are fought, some to a knock-out with stars taken.
    const std::vector<std::string> chapters = LinesStarting(first, "chapter=");
    EXPECT_GT(chapters.size(), 5u);
    int meetings = 0, encounters = 0, spoils = 0;
    for (const std::string& line : chapters) {
        const std::vector<std::string> battles = Battles(line);
        EXPECT_EQ(Field(line, "battles"), std::to_string(battles.size())) << line;
        for (const std::string& b : battles) {
            EXPECT_NE(b.find(" damage"), std::string::npos) << b;
            (b.find(" vs NPC ") != std::string::npos ? encounters : meetings) += 1;
            spoils += b.find(" knocked out, stars ") != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_GT(meetings, 0);
    EXPECT_GT(encounters, 0);
    EXPECT_GT(spoils, 0);

    EXPECT_EQ(second.lines, first.lines) << "the same seed gives the same match";
}

// A co-op boss battle of four computers against the chicken at level 1, set up as the room sets one up
// (the game mode, the boss's type), played to its end: the boss down (winner 0, the players' side)
// or every player down (the boss's record, 4).
TEST(MatchRun, ACoopBossBattleRunsToItsEndTwiceAlike)
{
    const std::vector<std::string> coop = {"--mode=3", "--boss=0"};
    SStartedRun a, b;
    StartMatch(a, "first", 0, 3, -1, "cpu,cpu,cpu,cpu", coop);
    StartMatch(b, "second", 0, 3, -1, "cpu,cpu,cpu,cpu", coop);
    const SRunOutput first = FinishMatch(a), second = FinishMatch(b);
    ASSERT_EQ(first.exitCode, 0);
    const std::vector<std::string> decided = LinesStarting(first, "match=");
    ASSERT_EQ(decided.size(), 1u);
    const std::string winner = Field(" " + decided[0], "winner");
    EXPECT_TRUE(winner == "0" || winner == "4") << decided[0];
    const std::vector<std::string> chapters = LinesStarting(first, "chapter=");
    ASSERT_GT(chapters.size(), 2u);
    EXPECT_EQ(Field(chapters[0], "boss"), "50hp,100stars") << "boss 0 at level 1: " << chapters[0];
    int bossBattles = 0;
    for (const std::string& line : chapters)
        for (const std::string& b : Battles(line))
            bossBattles += b.find("(unit 10026)") != std::string::npos;
    EXPECT_GT(bossBattles, 0) << "the players fight the boss";
    EXPECT_NE(first.lines.back().find(" actions="), std::string::npos) << "the boss's actions by code";
    EXPECT_EQ(second.lines, first.lines);
}

// The test setting that ends a match early: after the chapter it names the winner check finds the
// chosen side, the seat played here (even one playing by itself) or the first computer.
TEST(MatchRun, EndMatchSettingDecidesAfterItsChapter)
{
    struct SCase {
        const char* name;
        const char* seats;
        const char* setting;
        const char* decided;
    };
    const SCase cases[] = {
        {"local", "cpu,cpu,auto,cpu", "--end-match=2:local", "decided winner=2 chapter=2"},
        {"cpu", "auto,cpu,cpu,cpu", "--end-match=1:cpu", "decided winner=1 chapter=1"},
    };
    SStartedRun runs[2];
    for (size_t i = 0; i < 2; ++i)
        StartMatch(runs[i], cases[i].name, 0, 3, -1, cases[i].seats, {cases[i].setting});
    for (size_t i = 0; i < 2; ++i) {
        const SRunOutput r = FinishMatch(runs[i]);
        ASSERT_EQ(r.exitCode, 0) << cases[i].name;
        EXPECT_EQ(LinesStarting(r, "decided winner="), std::vector<std::string>{cases[i].decided}) << cases[i].name;
        EXPECT_EQ(LinesStarting(r, "match=1 winner=").size(), 1u) << cases[i].name;
    }
}

} // namespace
