// Online matches that lose their host or welcome a watcher, with copies on one service, each
// driven by its pages' own clicks (--lobby-script); every copy plays its own seat by itself
// (--end-match) and tells the shared state each chapter began with.
#include <csignal>

#include "tests/room/online_room_copies.h"

namespace {

// Minutes of play on three copies: each compares the chapters' shared state hashes across them.
using MatchHostLossRun = OnlineRoomCopies;

const std::vector<std::string> kMatchOptions = {"--end-match=4:cpu", "--goal-level=5"};

std::vector<std::string> With(std::vector<std::string> more)
{
    more.insert(more.end(), kMatchOptions.begin(), kMatchOptions.end());
    return more;
}

// A, B and C play with a computer; A's copy is killed at chapter 2. B takes the match over (the
// computers it saw as the host's become its own), A's seat goes to a computer, and B and C play on
// to the winner alike.
TEST_F(MatchHostLossRun, AClientTakesTheMatchOverAndTheLostSeatGoesToAComputer)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide:begin=3", With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:play", kMatchOptions);
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"2\"\n")) << Log(a);
    SGameRun& c = Start("c", "join:Harbour Room:tide:play", kMatchOptions);
    for (SGameRun* run : {&a, &b, &c})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 2, shared state hash ", 600000)) << Log(*run);
    a.process.Signal(SIGKILL);
    // The host and its members began the first two chapters alike.
    for (int chapter = 1; chapter <= 2; ++chapter) {
        SCOPED_TRACE(chapter);
        for (SGameRun* run : {&b, &c})
            EXPECT_EQ(ChapterHash(a, chapter), ChapterHash(*run, chapter)) << StateDifference(a, *run, chapter);
    }

    ASSERT_TRUE(WaitFor(b, "The match moved to a new host: slot 1 (this machine)\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, " (this copy), seat kinds 3,1,2,3\n")) << Log(b);
    ASSERT_TRUE(WaitFor(c, "The match moved to a new host: slot 1\n")) << Log(c);
    ASSERT_TRUE(WaitFor(c, ", seat kinds 4,2,1,4\n")) << Log(c);
    // B, the host now, ends the match after chapter 4 with its first computer; both reach the
    // results.
    ASSERT_TRUE(WaitFor(b, "Match: ended early after chapter 4", 600000)) << Log(b);
    for (SGameRun* run : {&b, &c})
        ASSERT_TRUE(WaitFor(*run, "Scene 11\n", 600000)) << Log(*run);
    for (int chapter = 3; chapter <= 4; ++chapter) {
        SCOPED_TRACE(chapter);
        ASSERT_FALSE(ChapterHash(b, chapter).empty()) << Log(b);
        EXPECT_EQ(ChapterHash(b, chapter), ChapterHash(c, chapter)) << StateDifference(b, c, chapter);
    }
}

// A and B play; C joins from the lobby list while the match runs, waits on its member page for the
// snapshot and the panel state, and follows the match from the next chapter alike with B; its chat
// line shows on A and B under its name.
TEST_F(MatchHostLossRun, AWatcherJoinsARunningMatchAndChats)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide:begin=2", With({"--room-seed=28", "--room-field=0"}));
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:play", kMatchOptions);
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 1, shared state hash ", 600000)) << Log(*run);
    SGameRun& c = Start("c", "join:Harbour Room:tide:chat=Hello from C", kMatchOptions);
    ASSERT_TRUE(WaitFor(c, "Lobby script: listed \"Harbour Room\"")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: in the room, state 600\n")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Room: the snapshot's player slots applied, its game set-up applied", 600000)) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Scene 12\n")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: chapter ", 600000)) << Log(c);
    const int first = std::stoi(After(c, "Lobby script: chapter "));
    ASSERT_TRUE(WaitFor(c, "Lobby script: chapter " + std::to_string(first + 1) + ", shared", 600000)) << Log(c);
    // The state that chapter began with, on the watcher as on both players' copies.
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter " + std::to_string(first + 1) + ", shared", 600000)) << Log(*run);
        EXPECT_EQ(ChapterHash(c, first + 1), ChapterHash(*run, first + 1)) << StateDifference(c, *run, first + 1);
    }

    ASSERT_TRUE(WaitFor(c, "Lobby script: chat typed \"Hello from C\"\n", 600000)) << Log(c);
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chat line of \"Anna\", slot 54: Hello from C\n")) << Log(*run);
}

} // namespace
