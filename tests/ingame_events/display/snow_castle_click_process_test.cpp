// A snow castle built by a person in the built program: the game with Christmas 2018 made current
// (--community-stat, so the room plays the snow-castle mode), the first castle round at the end of
// chapter 1 (--castle-at-chapter-1) with 40 snow for everybody when it starts (--castle-snow), the
// person's board turns played by the seat itself (--end-match, far off), from the title through
// free battle and the room into the match by clicks (tests/ingame_events/display/click_road.h).
// When the build's clock starts the test reads the tray, the plot and the end button from the log,
// takes a tile from the tray, turns it with the right button, places it, places a decoration and
// ends the build; the log names the pieces and the round's scores and the match goes on
// (build/frames/SnowCastleRun_Build.png: the fenced plot with the held piece;
// SnowCastleRun_Board.png: the board after the round).
#include <cstdlib>

#include "tests/ingame_events/display/click_road.h"

namespace {

using clickroad::B;
using clickroad::kH;
using clickroad::kW;
using clickroad::R;
using clickroad::SFrame;

struct SBuildPanel {
    int player = -1;
    std::vector<std::pair<int, int>> slots;
    int left = 0, top = 0, right = 0, bottom = 0, endX = 0, endY = 0;
};

// "Snow castle: player P builds, tray at X,Y X,Y ..., plot L,T,R,B, end at X,Y".
bool ReadBuildPanel(const std::string& line, SBuildPanel& panel)
{
    const size_t at = line.find("Snow castle: player ");
    if (at == std::string::npos || std::sscanf(line.c_str() + at, "Snow castle: player %d builds", &panel.player) != 1)
        return false;
    const size_t tray = line.find("tray at "), plot = line.find(", plot "), end = line.find(", end at ");
    if (tray == std::string::npos || plot == std::string::npos || end == std::string::npos)
        return false;
    std::istringstream words(line.substr(tray + 8, plot - tray - 8));
    for (std::string w; words >> w;) {
        int x = 0, y = 0;
        if (std::sscanf(w.c_str(), "%d,%d", &x, &y) == 2)
            panel.slots.push_back({x, y});
    }
    return std::sscanf(line.c_str() + plot, ", plot %d,%d,%d,%d", &panel.left, &panel.top, &panel.right,
                       &panel.bottom) == 4 &&
           std::sscanf(line.c_str() + end, ", end at %d,%d", &panel.endX, &panel.endY) == 2;
}

class SnowCastleClickProcess : public clickroad::ClickRoad {
protected:
    void Press(int button, int x, int y)
    {
        const std::string b = std::to_string(button);
        X("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
          " sleep 0.12 mousedown " + b + " sleep 0.12 mouseup " + b);
    }
    // Presses `button` at (x, y) until `text` comes after `from`.
    std::string PressUntilLine(int button, int x, int y, const std::string& text, size_t from, size_t* at)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Press(button, x, y);
            const std::string line = WaitForLine(text, from, 1500, at);
            if (!line.empty())
                return line;
        }
        return {};
    }
};

TEST_F(SnowCastleClickProcess, APersonTakesTurnsAndPlacesPiecesAndEndsTheBuild)
{
    ASSERT_TRUE(ToTheMatch({"--community-stat=STAT_EVT_XMAS2018:1", "--castle-at-chapter-1", "--castle-snow=40",
                            "--end-match=1000:local"},
                           [] {}))
        << Log();
    size_t at = 0;
    ASSERT_FALSE(WaitForLine("Snow castle: round 1 starts", 0, 600000, &at).empty()) << Log();
    Step("the castle round starts");
    const std::string built = WaitForLine(" builds, tray at ", at, 120000, &at);
    ASSERT_FALSE(built.empty()) << Log();
    SBuildPanel panel;
    ASSERT_TRUE(ReadBuildPanel(built, panel)) << built;
    ASSERT_EQ(panel.slots.size(), 6u) << built;
    ASSERT_LT(panel.left + 40, panel.right) << built;
    ASSERT_LT(panel.top + 40, panel.bottom) << built;
    Step(built);
    const std::string who = "Snow castle: player " + std::to_string(panel.player);
    const int cx = (panel.left + panel.right) / 2, cy = (panel.top + panel.bottom) / 2;

    // A tile from slot 0, turned inside the plot with the right button, then placed by the left.
    const std::string took = ClickUntilLine(panel.slots[0].first, panel.slots[0].second,
                                            who + " takes a piece of type ", at, &at);
    ASSERT_FALSE(took.empty()) << Log();
    ASSERT_NE(took.find("from tray slot 0"), std::string::npos) << took;
    int tile = -1;
    ASSERT_EQ(std::sscanf(took.c_str() + took.find("of type "), "of type %d", &tile), 1) << took;
    ASSERT_FALSE(PressUntilLine(3, cx, cy + 60, who + " turns the held piece", at, &at).empty()) << Log();
    const std::string placed = PressUntilLine(1, cx, cy + 60, who + " places piece ", at, &at);
    ASSERT_FALSE(placed.empty()) << Log();
    EXPECT_NE(placed.find("places piece " + std::to_string(tile) + " at"), std::string::npos) << placed;
    Step(placed);

    // A decoration (slots 4 and 5) placed above it.
    const std::string deco = ClickUntilLine(panel.slots[4].first, panel.slots[4].second,
                                            who + " takes a piece of type ", at, &at);
    ASSERT_FALSE(deco.empty()) << Log();
    ASSERT_NE(deco.find("from tray slot 4"), std::string::npos) << deco;
    int decoration = -1;
    ASSERT_EQ(std::sscanf(deco.c_str() + deco.find("of type "), "of type %d", &decoration), 1) << deco;
    const std::string placedDeco = ClickUntilLine(cx, cy - 40, who + " places piece ", at, &at);
    ASSERT_FALSE(placedDeco.empty()) << Log();
    EXPECT_NE(placedDeco.find("places piece " + std::to_string(decoration) + " at"), std::string::npos)
        << placedDeco;
    Step(placedDeco);

    // The frame: the plot's fence in wood (red over blue) just outside both of its sides while the
    // decoration stays in hand.
    const bool fenced = matchwindow::GrabUntil(server, frame, 200, 50, [&](const SFrame& f) {
        int wood = 0;
        for (int y = cy - 60; y <= cy + 60; y += 10)
            for (int x : {panel.left - 3, panel.right + 3}) {
                const uint32_t c = f.Rgb(x, y);
                wood += R(c) > B(c) + 30;
            }
        return wood >= 16;
    });
    if (!frame.rgba.empty())
        testsupport::SaveFramePng("SnowCastleRun_Build", kW, kH, frame.rgba);
    EXPECT_TRUE(fenced) << "the plot's fence";
    const SFrame buildFrame = frame;

    ASSERT_FALSE(ClickUntilLine(panel.endX, panel.endY, who + " ends the build", at, &at).empty()) << Log();
    const std::string scores = WaitForLine("Snow castle: round 1 scores ", at, 240000, &at);
    ASSERT_FALSE(scores.empty()) << Log();
    Step(scores);
    int score[4] = {0, 0, 0, 0};
    ASSERT_EQ(std::sscanf(scores.c_str() + scores.find("scores "), "scores %d %d %d %d", &score[0], &score[1],
                          &score[2], &score[3]),
              4)
        << scores;
    // The scores count by player number; the person placed two pieces at least (a slow run may
    // have placed a repeated click's copy too).
    int most = 0;
    for (int s : score)
        most = std::max(most, s);
    EXPECT_GE(most, 2) << scores;
    // The match goes on: the round's screen gives way to the board (most of a grid of points
    // unlike the build's frame).
    ASSERT_FALSE(WaitForLine("Snow castle: round 1 over, the board goes on", at, 120000, &at).empty()) << Log();
    const bool board = !buildFrame.rgba.empty() && matchwindow::GrabUntil(server, frame, 200, 50, [&](const SFrame& f) {
        int unlike = 0, all = 0;
        for (int y = 20; y < kH; y += 40)
            for (int x = 20; x < kW; x += 40, ++all) {
                const uint32_t a = f.Rgb(x, y), b = buildFrame.Rgb(x, y);
                unlike += std::abs(R(a) - R(b)) + std::abs(clickroad::G(a) - clickroad::G(b)) + std::abs(B(a) - B(b)) > 60;
            }
        return unlike * 2 > all;
    });
    if (!frame.rgba.empty())
        testsupport::SaveFramePng("SnowCastleRun_Board", kW, kH, frame.rgba);
    EXPECT_TRUE(board) << "the board after the round";
    Finish();
}

} // namespace
