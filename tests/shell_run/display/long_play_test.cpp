// Long play in a window: the built program on a private X server plays five seeded matches of four
// computer players back to back, fast-forwarded, each on another official field, to the results
// of the fifth. At each match end the test reads the game's "Match end:" line (the textures,
// surfaces and models still listed, the heap in use) and the process's peak resident memory
// (VmHWM). After the fifth match no texture may be alive, besides the card pictures' cache, that
// was not after the second, no model or surface more than after the first, the peak may be at
// most a tenth above the first's, and no OpenGL or device error may have been logged.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/shell_run/match_end_records.h"
#include "tests/support/game_process.h"
#include "tests/support/test_paths.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/x_server.h"

namespace {

// What the device and the engine log when a draw resource or a shader cannot be made.
const char* const kDeviceFaults[] = {"OpenGL device:", "vertex program:", "fragment program:", "program link:",
                                     "shader program:", "Create texture failed", "could not be created",
                                     "Can't Create", "Failed to", "Missing asset", "Damaged file"};

TEST(LongPlay, FiveShownMatchesOnFiveFieldsLeaveNoResourceLoadedAndKeepTheirPeakMemory)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    testsupport::CXServer server;
    ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
    // Field 7 first: of these five, its first battle needs the most memory (see the peak below).
    const std::vector<int> fields = {7, 0, 19, 31, 44};
    std::string fieldList;
    for (int f : fields)
        fieldList += (fieldList.empty() ? "" : ",") + std::to_string(f);
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "soak",
                          {"--audio=null", "--seed=3", "--field=" + fieldList, "--seats=cpu,cpu,cpu,cpu",
                           "--matches=5", "--speed=1000"},
                          {"DISPLAY=" + server.Name()}));

    // Each match end as the log shows it, with the process's memory read at once: the run goes on
    // into the next match meanwhile, and after the fifth it stays 180 frames in the results.
    std::vector<longplay::SMatchEnd> ends;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(40);
    while (ends.size() < fields.size() && run.process.Running() && std::chrono::steady_clock::now() < deadline) {
        std::vector<longplay::SMatchEnd> now;
        ASSERT_TRUE(longplay::ReadMatchEnds(testsupport::ReadTextFile(run.logFile), now))
            << testsupport::ReadTextFile(run.logFile);
        if (now.size() > ends.size()) {
            const long peak = longplay::StatusKb(run.process.Pid(), "VmHWM");
            const long resident = longplay::StatusKb(run.process.Pid(), "VmRSS");
            for (size_t i = ends.size(); i < now.size(); ++i) {
                now[i].peakResidentKb = peak;
                now[i].residentKb = resident;
                ends.push_back(now[i]);
            }
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(ends.size(), fields.size()) << longplay::Describe(ends) << testsupport::ReadTextFile(run.stderrFile);
    ASSERT_TRUE(run.process.Wait(120000)) << "the run did not end after its fifth match";
    EXPECT_EQ(run.process.ExitCode(), 0) << testsupport::ReadTextFile(run.stderrFile);
    const std::string measured = longplay::Describe(ends);
    std::printf("%s", measured.c_str());

    // Every match was played to its winner on its field and left for the results.
    const std::string log = testsupport::ReadTextFile(run.logFile);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_NE(log.find("Match run: seed " + std::to_string(3 + i) + ", field " + std::to_string(fields[i]) + ","),
                  std::string::npos)
            << "match " << i + 1;
    size_t left = 0;
    for (size_t at = log.find("Leaving the match: scene 12 to scene 11 (ended)"); at != std::string::npos;
         at = log.find("Leaving the match: scene 12 to scene 11 (ended)", at + 1))
        ++left;
    EXPECT_EQ(left, fields.size());
    EXPECT_NE(testsupport::ReadTextFile(run.stdoutFile).find("\nmatch=5 winner="), std::string::npos);

    // The textures alive at each end, followed through the log: the same count as the engine's
    // list. The card pictures' cache keeps the cards drawn in the last 1000 frames (a picture and
    // its text render each) and lets them go as they age, in any scene: they differ from end to
    // end and are left out. The rest must be what the second match left (the first may not have
    // drawn a card of every size, whose shared label atlases are made on first use), and the
    // models and surfaces what the first left.
    const std::vector<longplay::TextureCensus> census = longplay::TexturesAtMatchEnds(log);
    ASSERT_EQ(census.size(), ends.size());
    std::vector<longplay::TextureCensus> kept(census.size());
    for (size_t i = 0; i < census.size(); ++i) {
        EXPECT_EQ(longplay::Total(census[i]), int(ends[i].textures)) << "match " << i + 1;
        for (const auto& [what, count] : census[i])
            if (what.rfind("cards/", 0) != 0 && what != "target X8R8G8B8 512x512")
                kept[i][what] = count;
        std::printf("match %zu: %d textures besides the card cache; more than after match 1: %s\n", i + 1,
                    longplay::Total(kept[i]), longplay::MoreIn(kept[i], kept[0]).c_str());
    }
    EXPECT_EQ(longplay::MoreIn(kept.back(), kept[1]), "") << measured;
    EXPECT_EQ(longplay::MoreIn(kept[1], kept.back()), "") << measured;
    const longplay::SMatchEnd &first = ends.front(), &fifth = ends.back();
    EXPECT_EQ(fifth.surfaces, first.surfaces) << measured;
    EXPECT_EQ(fifth.models, first.models) << measured;
    // The peak resident memory after the fifth match may be at most a tenth above the first's.
    // Each match's peak is its first battle, played at one update a frame, on top of what the run
    // holds when the match starts. Two things made the first match's peak no measure of the run's:
    // the run went from the splash straight into it, without the voices the main menu loads
    // before a player's match (every unit's, 25 MB, loaded again as each match is left), so the
    // run now loads them before its first match; and the fields' first battles differ (field 7's
    // peak 45 MB above field 0's), so the first match is played on the field whose first battle
    // needs the most of the five, and the later ones show what the run gains.
    ASSERT_GT(first.peakResidentKb, 0) << measured;
    EXPECT_LE(double(fifth.peakResidentKb), 1.10 * double(first.peakResidentKb)) << measured;

    std::istringstream lines(log + testsupport::ReadTextFile(run.stderrFile));
    for (std::string l; std::getline(lines, l);)
        for (const char* fault : kDeviceFaults)
            EXPECT_EQ(l.find(fault), std::string::npos) << l;
}

} // namespace
