// A snowball fight played by a person in the built program: the game with Christmas 2018 made
// current (--community-stat), --snowball-start (the first seat has the 10 snow of a throw and
// plays first, a computer stands four panels away) and --snowball-cards (it holds 1110 and 1111),
// on field 16, from the title through free battle and the room into the snow-castle match by
// clicks (tests/ingame_events/display/click_road.h). At the person's first action choice the test
// clicks THROW where the log puts it, then the target player's panel the area selection logs. In
// the first round the person throws, without a card, at a panel no computer chose (their choices
// are logged), so that the fight goes on to a round where it defends: there it plays 1111 through
// the card button and the hand and dodges to another panel, and is not hit. In the later rounds it
// plays the card of its role (each card once: they cost stars) and picks the panels the log names
// (two targets as an attacker with its card). The log then shows the result, the snow handed out and status 1112 for the thrower
// (build/frames/SnowballRun_Panel.png: the team panel with its two labels).
#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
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

class SnowballFightClickProcess : public clickroad::ClickRoad {
protected:
    // As PickPanel, the places off `avoid` first.
    std::string PickPanelAvoiding(int player, const std::vector<int>& avoid, const std::string& text, size_t from,
                                  size_t* at)
    {
        const std::string marker = "Area selection of player " + std::to_string(player) + ": clickable panels";
        if (WaitForLine(marker, from, 60000).empty())
            return {};
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::vector<clickroad::SPlace> order = clickroad::PanelsAfter(LastLine(marker, from), "clickable panels");
            if (order.empty())
                return {};
            std::stable_partition(order.begin(), order.end(), [&avoid](const clickroad::SPlace& q) {
                return std::find(avoid.begin(), avoid.end(), q.panel) == avoid.end();
            });
            const clickroad::SPlace& p = order[size_t(attempt) % order.size()];
            Click(p.x, p.y);
            const std::string line = WaitForLine(text, from, 1500, at);
            if (!line.empty())
                return line;
        }
        return {};
    }
    // The panels of the computers' decisions logged from `from` on, once `count` are there.
    std::vector<int> ComputerChoices(size_t from, int count)
    {
        const std::string marker = "Snowball fight: computer player ";
        std::vector<int> panels;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (int(panels.size()) < count && std::chrono::steady_clock::now() < end && run.process.Running()) {
            panels.clear();
            const std::string all = Log();
            for (size_t k = all.find(marker, from); k != std::string::npos; k = all.find(marker, k + 1)) {
                int who = -1, panel = -1;
                if (std::sscanf(all.c_str() + k + marker.size(), "%d decides: panel %d", &who, &panel) == 2)
                    panels.push_back(panel);
            }
            if (int(panels.size()) < count)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return panels;
    }
};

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
    int targetPanel = -1, sideA = 0, sideB = 0;
    ASSERT_EQ(std::sscanf(fight.c_str() + fight.find("at panel"), "at panel %d (%d against %d)", &targetPanel, &sideA,
                          &sideB),
              3)
        << fight;
    const int computers = sideA + sideB - 1;

    // Every round the person is in: a panel the log names. The first time the team panel shows,
    // its frame is kept.
    bool grabbed = false, defended = false, dodged = false;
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
        int ownPanel = -1;
        ASSERT_EQ(std::sscanf(choose.c_str() + choose.find(" on panel "), " on panel %d", &ownPanel), 1) << choose;
        // Until the person has defended once, it throws to miss.
        const bool toMiss = attacker && !defended;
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
        // Each card is played once: a card costs stars, and after two the person may not have
        // the stars for a third (the hand then lists it unusable).
        const std::string roleCard = attacker ? "1110" : "1111";
        const bool playCard = choose.find("a card to play") != std::string::npos && !toMiss &&
                              std::find(cardsPlayed.begin(), cardsPlayed.end(), roleCard) == cardsPlayed.end();
        if (playCard) {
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
            const std::string& card = roleCard;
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
        const std::string decides = "Snowball fight: the person here decides: panel ";
        std::string decided;
        if (toMiss) {
            // Off every panel a defender steps to (and any a computer aims at), once they are chosen.
            const std::vector<int> chosen = ComputerChoices(roundAt, computers);
            ASSERT_EQ(int(chosen.size()), computers) << Log();
            decided = PickPanelAvoiding(player, chosen, decides, roundAt, &at);
        } else if (attacker) {
            // An attacker with its card aims at two panels: the places are clicked in turn.
            decided = PickPanel(player, targetPanel, decides, roundAt, &at);
        } else {
            // The defender steps off its panel.
            decided = PickPanelAvoiding(player, {ownPanel}, decides, roundAt, &at);
        }
        ASSERT_FALSE(decided.empty()) << Log();
        Step(decided);
        int steppedTo = -1;
        std::sscanf(decided.c_str() + decided.find(decides) + decides.size(), "%d", &steppedTo);
        if (!attacker && steppedTo != ownPanel && decided.find("with a card") != std::string::npos) {
            // Dodged, its reflect card in play: the round's balls miss it or go back to their
            // throwers. The round ends with the person's next choice or the fight's end.
            dodged = true;
            size_t roundEnd = at;
            WaitForLine("Snowball fight: the person here chooses as the ", at, 240000, &roundEnd);
            if (roundEnd == at)
                WaitForLine(over, at, 240000, &roundEnd);
            const std::string lines = Log().substr(at, roundEnd - at);
            EXPECT_NE(lines.find("Snowball fight: player " + who + " plays card 1111"), std::string::npos) << lines;
            EXPECT_EQ(lines.find("Snowball fight: player " + who + " is hit"), std::string::npos) << lines;
        }
    }
    EXPECT_TRUE(grabbed) << "the team panel's two labels";
    EXPECT_TRUE(defended) << "the fight reached a round where the person defends";
    EXPECT_TRUE(dodged) << "the person dodged with 1111";
    EXPECT_NE(std::find(cardsPlayed.begin(), cardsPlayed.end(), "1111"), cardsPlayed.end()) << "the person reflected";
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
    Finish();
}

} // namespace
