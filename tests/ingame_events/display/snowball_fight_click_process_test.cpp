// A snowball fight played by a person in the built program: the game with Christmas 2018 made
// current (--community-stat), --snowball-start (the first seat has the 10 snow of a throw and
// plays first, a computer stands four panels away) and --snowball-cards (it holds 1110 and 1111),
// on field 16, from the title through free battle and the room into the snow-castle match by
// clicks (tests/ingame_events/display/click_road.h). At the person's first action choice the test
// clicks THROW where the log puts it, then the target player's panel the area selection logs; in
// every round of the fight the person plays the card of its role through the card button and the
// hand, then picks the panels the log names (two targets as an attacker with its card, a panel to
// dodge to as the defender). The log then shows the result, the snow handed out and status 1112
// for the thrower (build/frames/SnowballRun_Panel.png: the team panel with its two labels).
#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/shell_run/display/card_row_places.h"
// Last: it brings in Xlib.
#include "tests/ingame_events/display/click_road.h"

namespace {

using clickroad::kH;
using clickroad::kW;
using clickroad::R;
using clickroad::G;
using clickroad::B;
using clickroad::SFrame;

class SnowballFightClickProcess : public clickroad::ClickRoad {};

TEST_F(SnowballFightClickProcess, APersonThrowsDodgesAndTheFightEndsWithTheBan)
{
    ASSERT_TRUE(ToTheMatch({"--community-stat=STAT_EVT_XMAS2018:1", "--snowball-start", "--snowball-cards", "--room-field=16"},
                           [] {}))
        << Log();
    size_t at = 0;
    const std::string choice = WaitForLine("a person here: ", 0, 480000, &at);
    ASSERT_FALSE(choice.empty()) << Log();
    int player = -1, throwX = 0, throwY = 0;
    ASSERT_EQ(std::sscanf(choice.c_str() + choice.find("Action choice of player"), "Action choice of player %d", &player),
              1)
        << choice;
    const size_t throwAt = choice.find("the throw at ");
    ASSERT_NE(throwAt, std::string::npos) << "no THROW offered: " << choice;
    ASSERT_EQ(std::sscanf(choice.c_str() + throwAt, "the throw at %d,%d", &throwX, &throwY), 2) << choice;
    const std::string who = std::to_string(player);
    // THROW opens the choice of the player to throw at; the target is the one on the ring.
    const std::string starts = "Snowball fight: player " + who + " starts a fight at panel ";
    const std::string marker = "Area selection of player " + who + ": clickable panels";
    bool selecting = false;
    for (int attempt = 0; attempt < 10 && !selecting; ++attempt) {
        Click(throwX, throwY);
        selecting = !WaitForLine(marker, at, 8000).empty();
    }
    ASSERT_TRUE(selecting) << "THROW opened no choice of the target: " << Log();
    const std::string fight = PickPanel(player, -1, starts, at, &at);
    ASSERT_FALSE(fight.empty()) << Log();
    Step(fight);
    int targetPanel = -1;
    ASSERT_EQ(std::sscanf(fight.c_str() + fight.find("at panel"), "at panel %d", &targetPanel), 1) << fight;

    // Every round the person is in: a panel the log names. The first time the team panel shows,
    // its frame is kept.
    bool grabbed = false, defended = false;
    std::vector<std::string> cardsPlayed;
    const std::string over = "Snowball fight: over; player ";
    for (int round = 0; round < 8; ++round) {
        // The person's next choice, or the fight's end.
        std::string choose;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(4);
        while (choose.empty() && Log().find(over, at) == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp && run.process.Running())
            choose = WaitForLine("Snowball fight: the person here chooses as the ", at, 1000, &at);
        if (choose.empty())
            break;
        const bool attacker = choose.find("as the attacker") != std::string::npos;
        const size_t roundAt = at;
        defended = defended || !attacker;
        Step(choose);
        if (!grabbed) {
            // Team 1's red label left of the middle, team 2's blue one right of it, on the panel's row.
            grabbed = matchwindow::GrabUntil(server, frame, 200, 50, [&](const SFrame& f) {
                int red = 0, blue = 0;
                for (int y = 540; y <= 572; y += 4)
                    for (int dx = 200; dx <= 300; dx += 10) {
                        const uint32_t l = f.Rgb(640 - dx, y), r = f.Rgb(640 + dx, y);
                        red += R(l) > G(l) + 60 && R(l) > B(l) + 60;
                        blue += B(r) > R(r) + 60 && B(r) > G(r) + 20;
                    }
                return red >= 20 && blue >= 20;
            });
            if (!frame.rgba.empty())
                testsupport::SaveFramePng("SnowballRun_Panel", kW, kH, frame.rgba);
        }
        if (choose.find("a card to play") != std::string::npos) {
            // The card button opens the hand; the card of the person's role is played.
            int cx = 0, cy = 0;
            ASSERT_EQ(std::sscanf(choose.c_str() + choose.find("the card button at"), "the card button at %d,%d", &cx, &cy),
                      2);
            size_t cardsAt = roundAt;
            const std::string opened = ClickUntilLine(cx, cy, "Card selection opens for player " + who, roundAt, &cardsAt);
            ASSERT_FALSE(opened.empty()) << Log();
            std::vector<std::string> row;
            std::istringstream cards(opened.substr(opened.find("cards") + 5));
            for (std::string entry; cards >> entry;)
                row.push_back(entry.substr(0, entry.find('/')));
            const std::string card = attacker ? "1110" : "1111";
            const auto k = std::find(row.begin(), row.end(), card);
            ASSERT_NE(k, row.end()) << opened;
            ASSERT_LT(row.size(), cardrow::CentresX().size()) << opened;
            const int x = cardrow::CentresX()[row.size()][size_t(k - row.begin())], y = cardrow::CentreY(row.size());
            const std::string played =
                ClickUntilLine(x, y, "Card selection of player " + who + ": hand index", cardsAt, &cardsAt);
            ASSERT_FALSE(played.empty()) << Log();
            Step(played);
            cardsPlayed.push_back(card);
        }
        // An attacker with its card aims at two panels: the places are clicked in turn.
        const std::string decided = PickPanel(player, attacker ? targetPanel : -1,
                                              "Snowball fight: the person here decides: panel ", roundAt, &at);
        ASSERT_FALSE(decided.empty()) << Log();
        Step(decided);
    }
    EXPECT_TRUE(grabbed) << "the team panel's two labels";
    EXPECT_FALSE(cardsPlayed.empty()) << "the person played a snowball card";
    const std::string ended = WaitForLine(over, at, 240000, &at);
    ASSERT_FALSE(ended.empty()) << Log();
    EXPECT_NE(ended.find("player " + who + " gets status 1112"), std::string::npos) << ended;
    const std::string all = Log();
    EXPECT_TRUE(all.find("Snowball fight: a draw after round ") != std::string::npos ||
                all.find("Snowball fight: side ") != std::string::npos)
        << "the fight's result";
    EXPECT_NE(all.find("Snowball fight: player " + who + " throws at panel "), std::string::npos) << "the person threw";
    // A hit player who had snow hands it out to the hitters (one with none drops nothing).
    bool snowHit = false;
    for (size_t hit = all.find("is hit (snow "); hit != std::string::npos; hit = all.find("is hit (snow ", hit + 1)) {
        int snow = 0;
        snowHit = snowHit || (std::sscanf(all.c_str() + hit, "is hit (snow %d)", &snow) == 1 && snow > 0);
    }
    if (snowHit) {
        EXPECT_NE(all.find("handed to the hitters"), std::string::npos) << "a hit hands its snow out";
    }
    Step(defended ? "the person also defended" : "the person only attacked");
    Finish();
}

} // namespace
