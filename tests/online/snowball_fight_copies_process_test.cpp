// Snowball fights played by copies of the program over one platform service on loopback, each with
// its own program folder, runtime folder and user, driven by their pages' own clicks
// (--lobby-script). Christmas 2018 is current (the service's community value), so the room starts
// the snow-castle mode; --snowball-start, given to every copy, gives the first person's seat (or,
// with =K, the K-th) the snow of a fight and the first turn and puts the first computer (or, with
// people in every seat, the next person) four panels away from it with 7 snow, alike on every
// copy. That seat plays by itself (--end-match) and throws on its first turn, its own copy telling
// the others (a member's copy too); every copy must fight the same fight (the rounds, the throws,
// the hits with the snow they take, the cards, the result, the ban) and begin the chapters after it
// with the same state. A copy's script may have its person dodge the first rounds (":snowball=R").
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/room/online_room_copies.h"

namespace {

class SnowballFightCopiesRun : public OnlineRoomCopies {
protected:
    std::vector<std::string> ServiceOptions() const override { return {"--test"}; }
    // The first fight's lines a copy logged that every copy logs alike, up to its end: its start,
    // the cards played, the throws, reflections and hits (with the snow the hit player held), the
    // snow handed out, the result and the ban. The decisions' lines are each machine's own.
    static std::vector<std::string> FightLines(const SGameRun& run)
    {
        const std::string log = Log(run), marker = "Snowball fight: ";
        std::vector<std::string> out;
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            const std::string line = log.substr(at, log.find('\n', at) - at);
            if (line.find("the person here") != std::string::npos || line.find("computer player") != std::string::npos ||
                line.find("may not throw") != std::string::npos)
                continue;
            out.push_back(line);
            if (line.find("Snowball fight: over;") != std::string::npos)
                break;
        }
        return out;
    }
    struct SFight {
        int copies = 2;
        int thrower = 0;     // the person's seat that throws, counted among the people (from 0)
        int dodgeRounds = 0; // every copy's person dodges in the rounds before this one (0: never)
    };
    // The copies meet in a mode-5 room: the host begins once all are in; each fights the thrower's
    // fight and tells the chapters after it.
    void Fight(const SFight& f)
    {
        SetCommunityStat("STAT_EVT_XMAS2018", 1);
        const std::vector<std::string> options = {
            f.thrower ? "--snowball-start=" + std::to_string(f.thrower) : std::string("--snowball-start"),
            "--end-match=4:cpu"};
        const std::string then = f.dodgeRounds ? ":snowball=" + std::to_string(f.dodgeRounds) : "";
        std::vector<std::string> host = options;
        host.insert(host.end(), {"--room-seed=28", "--room-field=16"});
        std::vector<SGameRun*> runs = {
            &Start("a", "host:Snow Fight:tide:begin=" + std::to_string(f.copies) + then, host)};
        ASSERT_TRUE(WaitFor(*runs[0], "Lobby script: hosting, state 500\n")) << Log(*runs[0]);
        ASSERT_TRUE(WaitFor(*runs[0], "Lobby script: game mode ")) << Log(*runs[0]);
        EXPECT_EQ(After(*runs[0], "Lobby script: game mode "), "5") << Log(*runs[0]);
        for (int k = 1; k < f.copies; ++k) {
            runs.push_back(&Start(std::string(1, char('a' + k)), "join:Snow Fight:tide:play" + then, options));
            ASSERT_TRUE(WaitFor(*runs[0], "Lobby script: players \"" + std::to_string(k + 1) + "\"\n")) << Log(*runs[0]);
        }
        for (SGameRun* run : runs) {
            ASSERT_TRUE(WaitFor(*run, "Snowball fight: over; player ", 900000)) << Log(*run);
            ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 3, shared state hash ", 600000)) << Log(*run);
        }
        const std::vector<std::string> first = FightLines(*runs[0]);
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first.front().find(" starts a fight at panel "), std::string::npos) << first.front();
        const auto has = [&first](const std::string& text) {
            return std::any_of(first.begin(), first.end(), [&text](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(has(" wins after round ") || has("a draw after round")) << Log(*runs[0]);
        // The target came with 7 snow: once hit, 3 of them fly to the hitters.
        if (has("is hit (snow 7)")) {
            EXPECT_TRUE(has("3 snow of player ")) << Log(*runs[0]);
        }
        // The thrower's copy alone told the others of the fight (kind 64): the host's copy, or the
        // member's whose person throws.
        const std::string starter = first.front().substr(std::string("Snowball fight: player ").size());
        const std::string sent = "  Snowball fight start of player " + starter.substr(0, starter.find(' ')) + " sent from this machine";
        const auto senders = std::count_if(runs.begin(), runs.end(),
                                           [&sent](const SGameRun* run) { return Log(*run).find(sent) != std::string::npos; });
        EXPECT_EQ(senders, 1) << sent;
        EXPECT_EQ(Log(*runs[0]).find(sent) == std::string::npos, f.thrower > 0) << Log(*runs[0]);
        if (f.dodgeRounds > 0) {
            // Nobody is hit before the dodging ends: the fight goes on to that round.
            EXPECT_TRUE(has("Snowball fight: round " + std::to_string(f.dodgeRounds) + ", ")) << Log(*runs[0]);
            EXPECT_FALSE(has(" wins after round 0") || has(" wins after round 1")) << Log(*runs[0]);
        }
        for (size_t k = 1; k < runs.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(FightLines(*runs[k]), first);
            for (int chapter = 2; chapter <= 3; ++chapter) {
                SCOPED_TRACE(chapter);
                ASSERT_FALSE(ChapterHash(*runs[0], chapter).empty()) << Log(*runs[0]);
                EXPECT_EQ(ChapterHash(*runs[k], chapter), ChapterHash(*runs[0], chapter))
                    << StateDifference(*runs[0], *runs[k], chapter);
            }
        }
    }
};

TEST_F(SnowballFightCopiesRun, TwoCopiesFightTheSameFight)
{
    Fight({2, 0, 0});
}

// A member's person throws: its copy sends the start, which the host passes on to the other member.
TEST_F(SnowballFightCopiesRun, ThreeCopiesFightAFightAMemberStarts)
{
    Fight({3, 2, 0});
}

// People on both sides dodge the first two rounds: the fight goes on to round 2.
TEST_F(SnowballFightCopiesRun, FourCopiesFightTheSameFightOverRounds)
{
    Fight({4, 0, 2});
}

} // namespace
