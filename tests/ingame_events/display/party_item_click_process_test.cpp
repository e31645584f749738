// A party item used by a person in the built program: two red fireworks and a bunch of balloons
// granted to the player in the embedded platform's store (as the service's operator grants them)
// before the game starts, then from the title through free battle and the room into a match by
// clicks (tests/ingame_events/display/click_road.h). At the person's first action choice the test
// clicks the picker's button, then the fireworks' entry where the log places it; the log names the
// item used and consumed and the fireworks rising over the person's unit
// (build/frames/PartyRun_Picker.png: the open row; PartyRun_Fireworks.png: the board dimmed under
// the rising fireworks).
#include "platform/steam/service_core.h"
#include "tests/ingame_events/display/click_road.h"

namespace {

using clickroad::kW;
using clickroad::kH;
using clickroad::SFrame;

constexpr int32_t kRedFireworks = 11001;
constexpr int32_t kBalloons = 11030;
constexpr uint32_t kBoardClear = 0x55DD99u;

class PartyItemClickProcess : public clickroad::ClickRoad {};

double MeanRed(const SFrame& f)
{
    double sum = 0.0;
    int n = 0;
    for (int y = 0; y < kH; y += 8)
        for (int x = 0; x < kW; x += 8) {
            sum += clickroad::R(f.Rgb(x, y));
            ++n;
        }
    return n ? sum / n : 0.0;
}

// The store's grant to its own player while the game is not running.
void GrantToThePlayer(const std::string& store, int32_t definition, uint16_t quantity)
{
    CSteamServiceCore core;
    SSteamCoreConfig config;
    config.databasePath = store;
    ASSERT_TRUE(core.Start(config));
    const SteamId player = core.LocalUser();
    ASSERT_NE(core.SignIn(player, "Player"), nullptr);
    ASSERT_TRUE(core.Grant(player, definition, quantity));
}

TEST_F(PartyItemClickProcess, APersonOpensThePickerAndLaunchesFireworks)
{
    ASSERT_TRUE(ToTheMatch({}, [this] {
        GrantToThePlayer(dir + "/road/services.db", kRedFireworks, 2);
        GrantToThePlayer(dir + "/road/services.db", kBalloons, 1);
    })) << Log();
    size_t at = 0;
    // The person's own action choice (not a prompt of another's turn, such as a defence).
    const std::string choice = WaitForLine("Action choice of player ", 0, 480000, &at);
    ASSERT_FALSE(choice.empty()) << Log();
    int player = -1;
    ASSERT_EQ(std::sscanf(choice.c_str() + choice.find("Action choice of player"), "Action choice of player %d", &player),
              1)
        << choice;
    const std::string who = std::to_string(player);
    // The picker's button left of the middle row: (35, H / 2 + 30), under the first entry of the
    // open row, so a second click there would use that entry: each click waits long for its line.
    const std::string opens = ClickUntilLine(35, kH / 2 + 30, "Party items: the picker opens:", at, &at, 15000);
    ASSERT_FALSE(opens.empty()) << Log();
    Step(opens);
    int fx = -1, fy = -1;
    bool balloons = false;
    {
        std::istringstream words(opens.substr(opens.find("opens:") + 6));
        for (std::string w; words >> w;) {
            int d = 0, x = 0, y = 0;
            if (std::sscanf(w.c_str(), "%d@%d,%d", &d, &x, &y) != 3)
                continue;
            if (d == kRedFireworks) {
                fx = x;
                fy = y;
            }
            balloons = balloons || d == kBalloons;
        }
    }
    ASSERT_GE(fx, 0) << "no fireworks entry: " << opens;
    EXPECT_TRUE(balloons) << "no balloons entry: " << opens;
    // The entries in a row at x = 42.5 + 80 k, y = H / 2 + 35, over the board.
    EXPECT_EQ(fy, kH / 2 + 35);
    // The open row's frame: its dark border 60 pixels above the entries' centres (drawn with the
    // row; a frame grabbed before the row shows would lack it), and the fireworks' icon at its entry.
    EXPECT_TRUE(matchwindow::GrabUntil(server, frame, 100, 50, [&](const SFrame& f) {
        const uint32_t border = f.Rgb(fx, fy - 59);
        const bool dark = clickroad::R(border) < 100 && clickroad::G(border) < 105 && clickroad::B(border) < 125;
        return dark && matchwindow::Distance(f.Rgb(fx, fy), kBoardClear) > 40;
    })) << "the open row and the fireworks' icon at its entry";
    if (!frame.rgba.empty())
        testsupport::SaveFramePng("PartyRun_Picker", kW, kH, frame.rgba);
    const double pickerRed = MeanRed(frame);
    // The entry lies over the closed picker's button: a second click would open the row again.
    const std::string uses = ClickUntilLine(
        fx, fy, "Party items: player " + who + " uses item " + std::to_string(kRedFireworks), at, &at, 15000);
    ASSERT_FALSE(uses.empty()) << Log();
    const std::string consumed = WaitForLine(
        "Party items: item " + std::to_string(kRedFireworks) + " consumed for player " + who, at, 30000, &at);
    ASSERT_FALSE(consumed.empty()) << Log();
    Step(consumed);
    const std::string rise = WaitForLine("Party items: fireworks (variant 0) rise over player " + who, at, 30000, &at);
    ASSERT_FALSE(rise.empty()) << Log();
    // While fireworks fly the board dims under a dark blue veil: the frame's red falls well below
    // the open picker's.
    EXPECT_TRUE(matchwindow::GrabUntil(server, frame, 300, 50, [&](const SFrame& f) {
        return MeanRed(f) < pickerRed * 0.75;
    })) << "the dimmed board under the fireworks";
    if (!frame.rgba.empty())
        testsupport::SaveFramePng("PartyRun_Fireworks", kW, kH, frame.rgba);
    Finish();
}

} // namespace
