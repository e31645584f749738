// Four copies in one online room, each driven by its pages' own clicks (--lobby-script): A hosts,
// B and C take seats and get ready, D takes the last seat and moves to the spectators. At the start
// D's empty seat becomes a computer; A, B and C play, D watches, and all four have the same game
// set-up.
#include "tests/room/online_room_copies.h"

namespace {

using RoomFourCopiesRun = OnlineRoomCopies;

TEST_F(RoomFourCopiesRun, ASpectatorsEmptySeatBecomesAComputerAndEveryCopyHasTheSameSetUp)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide:begin=4", {"--room-seed=28", "--room-field=0"});
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:play");
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"2\"\n")) << Log(a);
    SGameRun& c = Start("c", "join:Harbour Room:tide:play");
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"3\"\n")) << Log(a);
    SGameRun& d = Start("d", "join:Harbour Room:tide:spectate");
    ASSERT_TRUE(WaitFor(d, "Lobby script: in the room, state 600\n")) << Log(d);
    ASSERT_TRUE(WaitFor(d, "as member, slot 3")) << Log(d);

    // D's seat switch: the request (type 17) granted, its seat empty on the host's page.
    ASSERT_TRUE(WaitFor(d, "Lobby script: to the spectators\n")) << Log(d);
    ASSERT_TRUE(WaitFor(d, "Lobby script: a spectator, record ")) << Log(d);
    ASSERT_TRUE(WaitFor(a, "Lobby script: 4 members in, every seat ready, seat kinds 1,2,2,0\n")) << Log(a);

    // At the start the empty seat is a computer's.
    ASSERT_TRUE(WaitFor(a, "Lobby script: seat kinds 1,2,2,3\n")) << Log(a);
    for (SGameRun* run : {&a, &b, &c}) {
        ASSERT_TRUE(WaitFor(*run, "Lobby script: deck OK\n")) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Room: the intro runs\n")) << Log(*run);
    }
    for (SGameRun* run : {&a, &b, &c, &d})
        ASSERT_TRUE(WaitFor(*run, "Scene 12\n")) << Log(*run);
    EXPECT_EQ(Log(d).find("Lobby script: deck OK\n"), std::string::npos) << "a spectator has no deck page";

    const std::string sent = After(a, "Room: game setup sent, hash ");
    ASSERT_FALSE(sent.empty()) << Log(a);
    for (SGameRun* run : {&b, &c, &d}) {
        ASSERT_TRUE(WaitFor(*run, "Room: game setup received, hash ")) << Log(*run);
        EXPECT_EQ(After(*run, "Room: game setup received, hash "), sent) << Log(*run);
    }
}

} // namespace
