// Two copies meet in an online room and start a match together, each driven by its pages' own
// clicks (--lobby-script): host A and member B. B reports ready and A sees its badge; A changes the
// speed, which sends B back to not ready; B is ready again and A begins; both reach the deck page,
// confirm, see the intro and enter the match with the same game set-up and the same state at the
// first chapter's start.
#include "tests/room/online_room_copies.h"

namespace {

using RoomMatchStartRun = OnlineRoomCopies;

TEST_F(RoomMatchStartRun, AHostAndAMemberGetReadyBeginAndEnterTheSameMatch)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide:play", {"--room-seed=28", "--room-field=0"});
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:play");
    ASSERT_TRUE(WaitFor(b, "Lobby script: in the room, state 600\n")) << Log(b);

    // READY, and the badge on the host's page.
    ASSERT_TRUE(WaitFor(b, "Lobby script: my seat ready\n")) << Log(b);
    ASSERT_TRUE(WaitFor(a, "Lobby script: ready badge of seat 1 (")) << Log(a);
    // The host's change of speed sends the member back to not ready, on both pages.
    ASSERT_TRUE(WaitFor(a, "Lobby script: speed ")) << Log(a);
    ASSERT_TRUE(WaitFor(b, "Lobby script: my seat back to not ready, speed " + After(a, "Lobby script: speed ") + "\n"))
        << Log(b);
    ASSERT_TRUE(WaitFor(a, "Lobby script: seat 1 not ready\n")) << Log(a);
    ASSERT_TRUE(WaitFor(b, "Lobby script: my seat ready again\n")) << Log(b);
    ASSERT_TRUE(WaitFor(a, "Lobby script: ready badge of seat 1 again\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: BEGIN\n")) << Log(a);

    // The deck phase on both: the page changes, then the deck page, confirmed.
    ASSERT_TRUE(WaitFor(a, "Lobby script: state 505, ")) << Log(a);
    ASSERT_TRUE(WaitFor(b, "Lobby script: state 606, ")) << Log(b);
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Room: the deck page takes clicks\n")) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Lobby script: deck OK\n")) << Log(*run);
    }
    for (SGameRun* run : {&a, &b}) {
        ASSERT_TRUE(WaitFor(*run, "Room: the intro runs\n")) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Scene 12\n")) << Log(*run);
    }

    // The same game set-up: its block and the draw pile's order.
    const std::string sent = After(a, "Room: game setup sent, hash ");
    ASSERT_FALSE(sent.empty()) << Log(a);
    ASSERT_TRUE(WaitFor(b, "Room: game setup received, hash ")) << Log(b);
    EXPECT_EQ(After(b, "Room: game setup received, hash "), sent);
    // And the same state when the first chapter begins, on the host as on its member.
    for (SGameRun* run : {&a, &b})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: chapter 1, shared state hash ")) << Log(*run);
    EXPECT_EQ(ChapterHash(a, 1), ChapterHash(b, 1)) << StateDifference(a, b, 1);
}

} // namespace
