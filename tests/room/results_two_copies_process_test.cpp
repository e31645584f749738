// Two copies finish a room's match and see its results: host A and member B on one platform
// service, each with its own program folder, runtime folder and user, each playing its seat by
// itself (--end-match) to the early end after chapter 2. Nobody clicks online: both results move
// on by themselves (telling the room they are at the results, lobby state 5, which the host
// hears) and both come back to their room pages, the host's (500) and the member's (600), with
// the same outcome of the match.
#include <cstdio>

#include "tests/room/online_room_copies.h"

namespace {

using ResultsTwoCopiesRun = OnlineRoomCopies;

const std::vector<std::string> kMatchOptions = {"--end-match=2:cpu", "--goal-level=5"};

TEST_F(ResultsTwoCopiesRun, BothCopiesShowTheSameMatchsResultsMoveOnByThemselvesAndComeBackToTheirRooms)
{
    std::vector<std::string> host = {"--room-seed=28", "--room-field=0"};
    host.insert(host.end(), kMatchOptions.begin(), kMatchOptions.end());
    SGameRun& a = Start("a", "host:Harbour Room:tide:begin=2", host);
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:play", kMatchOptions);
    ASSERT_TRUE(WaitFor(b, "Lobby script: in the room, state 600\n")) << Log(b);

    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Scene 11\n", 600000)) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "  Results: winner ", 60000)) << Log(*run);
    }
    EXPECT_EQ(After(a, "  Results: winner "), After(b, "  Results: winner ")) << "the same outcome on both";
    EXPECT_NE(After(a, "  Results: player "), After(b, "  Results: player ")) << "each its own player";
    // With a remote human seated through its chapters, the match counts on both: statistic 5
    // (online games played) rises by exactly one on each.
    for (SGameRun* run : {&a, &b}) {
        const std::string log = Log(*run);
        const std::string line = "  Results: the online match counts, statistic 5 from ";
        ASSERT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "counted once";
        int from = -1, to = -1;
        ASSERT_EQ(std::sscanf(log.c_str() + log.find(line) + line.size(), "%d to %d", &from, &to), 2);
        EXPECT_EQ(to, from + 1);
    }

    // The host, its match over, takes the member's word that it is at the results.
    EXPECT_TRUE(WaitFor(a, " is at the results (lobby state 5)\n", 120000)) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: back from the results, state 500\n", 120000)) << Log(a);
    ASSERT_TRUE(WaitFor(b, "Lobby script: back from the results, state 600\n", 120000)) << Log(b);
    for (SGameRun* run : {&a, &b})
        EXPECT_NE(Log(*run).find(" points added, "), std::string::npos) << "the results were left, the save written";
}

} // namespace
