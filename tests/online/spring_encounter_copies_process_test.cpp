// The spring event's match played by two copies of the program over one platform service on
// loopback, each with its own program folder, runtime folder and user, driven by their pages' own
// clicks (--lobby-script). The event runs on the host alone: its --community-stat is that copy's
// own value over the service. The host's room starts in the event's game mode, the member takes it
// from the lobby, every minigame opens alike on both (the game, its player, seed and event
// opponent, which the deciding copy sends) and every chapter begins alike (but for the players'
// knock-out tallies, each machine's own).
#include <string>
#include <vector>

#include "tests/room/online_room_copies.h"

namespace {

class SpringEncounterCopiesRun : public OnlineRoomCopies {};

const std::vector<std::string> kMatchOptions = {"--end-match=4:cpu", "--goal-level=5"};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

// The minigames a copy opened before its third chapter began, in order ("game G for player P
// (seed S, opponent O)"): one opened later on one copy may not have opened on the other yet.
std::vector<std::string> MinigamesShown(const SGameRun& run)
{
    const std::string log = testsupport::ReadTextFile(run.logFile), marker = "Minigame shown: ";
    const size_t end = log.find("Lobby script: chapter 3, shared state hash ");
    std::vector<std::string> out;
    for (size_t at = log.find(marker); at != std::string::npos && at < end; at = log.find(marker, at + 1))
        out.push_back(log.substr(at + marker.size(), log.find('\n', at) - at - marker.size()));
    return out;
}

TEST_F(SpringEncounterCopiesRun, TheEventCurrentOnTheHostAloneGivesBothCopiesItsMatch)
{
    SGameRun& a = Start("a", "host:Spring Room:tide:begin=2",
                        With({"--community-stat=STAT_EVT_SPRING:1", "--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: current event ")) << Log(a);
    EXPECT_EQ(After(a, "Lobby script: current event "), "2") << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: game mode ")) << Log(a);
    EXPECT_EQ(After(a, "Lobby script: game mode "), "2") << Log(a);
    SGameRun& b = Start("b", "join:Spring Room:tide:play", kMatchOptions);
    ASSERT_TRUE(WaitFor(b, "Lobby script: current event ")) << Log(b);
    EXPECT_EQ(After(b, "Lobby script: current event "), "0") << Log(b); // not this copy's event
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Lobby script: the match's game mode ", 600000)) << Log(*run);
        EXPECT_EQ(After(*run, "Lobby script: the match's game mode "), "2") << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 3, shared state hash ", 600000)) << Log(*run);
    }
    EXPECT_EQ(ChapterHash(a, 1), ChapterHash(b, 1)) << StateDifference(a, b, 1);
    // Later chapters: every section but the players' alike. A player's record in the shared hash
    // holds its knock-outs against each player, which only the winner's own machine counts when a
    // person wins (an achievement's tally), so a member's person's knock-out parts the hashes.
    for (int chapter = 2; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(SectionsButThePlayers(a, chapter), SectionsButThePlayers(b, chapter));
    }
    EXPECT_EQ(MinigamesShown(a), MinigamesShown(b));
}

} // namespace
