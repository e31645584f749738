// A whole match on a screen of its own: the built program plays a seeded match of four computer
// players in its window (fast, but for its first battle and its winner sequence), its battles
// drawn as they are fought, to its winner, and then stands in the results scene. Frames of the
// first battle, of the last chapter's winner bands and of the results scene go to build/frames/;
// the log names the switch from the match scene (12) to the results (11).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/frame_capture.h"
#include "tests/support/game_process.h"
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

// The results scene: its background's white top-left corner and its warm bottom-right one.
bool ShowsResultsPlaceholder(const SFrame& f)
{
    return Distance(f.Rgb(2, kH / 2), 0xFFFFFF) <= 60 && Distance(f.Rgb(kW - 3, kH - 3), 0xFFC896) <= 60;
}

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

    // The results scene: its background.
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
