// A whole match on a screen of its own: the built program plays a seeded match of four computer
// players in its window (fast, but for its first battle and its winner sequence), its battles
// drawn as they are fought, to its winner, then its results, which move on by themselves as no
// person is seated, and goes back to the room. Frames of the first battle, of the last chapter's
// winner bands and of the results' rows go to build/frames/; the log names the switches from the
// match scene (12) to the results (11) and on to the room (7), and the save's points grow by the
// match's total.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/save_file.h"
#include "tests/support/child_process.h"
#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
#include "tests/support/save_fixture.h"
#include "tests/support/test_paths.h"

// Last: it brings in Xlib, whose macros would clash with the headers above.
#include "tests/shell_run/display/match_window.h"

namespace {

using matchwindow::Distance;
using matchwindow::GrabUntil;
using matchwindow::kH;
using matchwindow::kW;
using matchwindow::SFrame;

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

// The results scene: its background's white left edge and its warm bottom-right corner.
bool ShowsResultsBackground(const SFrame& f)
{
    return Distance(f.Rgb(2, kH / 2), 0xFFFFFF) <= 60 && Distance(f.Rgb(kW - 3, kH - 3), 0xFFC896) <= 60;
}

// How many score rows show their icon, a gold star on a blue disc at (cx - 189, cy - 152 + 28k).
int RowIcons(const SFrame& f)
{
    int n = 0;
    for (int k = 0; k < 12; ++k) {
        const int l = kW / 2 - 189, t = kH / 2 - 152 + 28 * k;
        const bool star = Distance(f.Rgb(l + 11, t + 11), 0xFFDC50) <= 70;
        const bool disc = Distance(f.Rgb(l + 3, t + 11), 0x508CE6) <= 70 || Distance(f.Rgb(l + 19, t + 11), 0x508CE6) <= 70;
        if (!star || !disc)
            break;
        ++n;
    }
    return n;
}

// The points of the save's first slot, or -1 when the file does not load.
int32_t SavedPoints(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SSaveFileSlots slots;
    if (Game_DecodeSaveFile(bytes, false, slots) != ESaveDecode::Ok || !slots.slots[0].header.Used())
        return -1;
    return slots.slots[0].header.Stars();
}

TEST(MatchResultsRun, AMatchPlaysToItsWinnerShowsItsResultsAndGoesBackToTheRoomWithItsPoints)
{
    const std::string dir = testsupport::ScratchDir(testsupport::CurrentTestName());
    constexpr int32_t kPointsBefore = 120;
    std::vector<testsupport::SFixtureSlot> slots(3);
    slots[0].used = true;
    slots[0].name = "WREN";
    slots[0].stars = kPointsBefore;
    ASSERT_TRUE(MakeProgramFolder(dir + "/match", TestSettingsFile()));
    ASSERT_TRUE(testsupport::WriteSaveFile(dir + "/match/user.dat", slots, 0));
    testsupport::CXServer server;
    ASSERT_TRUE(server.Start(dir, {}, "1600x900")) << "no X server could be started";
    SGameRun run;
    ASSERT_TRUE(StartGame(run, dir, "match",
                          {"--audio=null", "--seed=3", "--field=0", "--seats=cpu,cpu,cpu,cpu", "--matches=1",
                           "--speed=600"},
                          {"DISPLAY=" + server.Name()}));
    matchwindow::CStdout out(run.stdoutFile);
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

    // The results: their background, then their rows, as many as the score shows.
    ASSERT_TRUE(out.WaitFor("scene=", run, 240, line)) << testsupport::ReadTextFile(run.stderrFile);
    EXPECT_EQ(line, "scene=11");
    EXPECT_TRUE(GrabUntil(server, frame, 40, 50, ShowsResultsBackground));
    ASSERT_TRUE(testsupport::WaitForFileText(run.logFile, " rows shown, total ", 10000));
    std::string log = testsupport::ReadTextFile(run.logFile);
    int player = -1, rows = -1, total = -1;
    const size_t score = log.find("Results: player ");
    ASSERT_NE(score, std::string::npos) << log;
    ASSERT_EQ(std::sscanf(log.c_str() + score, "Results: player %d, %d rows shown, total %d", &player, &rows, &total), 3);
    EXPECT_GE(rows, 1);
    EXPECT_GT(total, 0);
    EXPECT_TRUE(GrabUntil(server, frame, 400, 50, [rows](const SFrame& f) { return RowIcons(f) == rows; }))
        << RowIcons(frame) << " of " << rows << " rows";
    testsupport::SaveFramePng("MatchResultsRun_results", kW, kH, frame.rgba);

    // Back in the room once the results have played out; the save holds the match's points.
    ASSERT_TRUE(out.WaitFor("scene=7", run, 120, line)) << testsupport::ReadTextFile(run.stdoutFile);
    ASSERT_TRUE(run.process.Wait(60000)) << "the run did not end in the room";
    EXPECT_EQ(run.process.ExitCode(), 0);
    log = testsupport::ReadTextFile(run.logFile);
    const size_t left = log.find("Leaving the match: scene 12 to scene 11 (ended)");
    const size_t back = log.find("points added, ");
    EXPECT_NE(left, std::string::npos) << log;
    ASSERT_NE(back, std::string::npos) << log;
    EXPECT_LT(left, back);
    EXPECT_NE(log.find("scene 11 to scene 7", back), std::string::npos) << log;
    EXPECT_EQ(SavedPoints(dir + "/match/user.dat"), kPointsBefore + total);
    const std::string text = testsupport::ReadTextFile(run.stdoutFile);
    EXPECT_NE(text.find("\nhash="), std::string::npos) << text;
}

} // namespace
