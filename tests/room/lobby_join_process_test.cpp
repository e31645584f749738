// Three copies of the program, each with its own program folder, runtime folder and user, meet in
// an online room on one platform service, each driven by its pages' own clicks and keys
// (--lobby-script): A creates "Harbour Room" with the password "tide"; B finds it, searches for
// it, types a wrong password and then the right one and is admitted; C's list then shows the room
// with two players; B's BACK then frees its record on A's side and the room shows one player again.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/room/online_room_copies.h"

namespace {

class LobbyJoinRun : public OnlineRoomCopies {
protected:
    // `text` in the log after its first `from` bytes.
    static bool WaitForAfter(const SGameRun& run, const std::string& text, size_t from, int timeoutMs = 60000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::string log = Log(run);
            if (log.size() > from && log.find(text, from) != std::string::npos)
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

TEST_F(LobbyJoinRun, ACopyCreatesAPasswordedRoomAnotherJoinsItAndAThirdSeesTwoPlayers)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide");
    ASSERT_TRUE(WaitFor(a, "Room: lobby created\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"1\"\n")) << Log(a);

    const std::string leave = m_Dir + "/b-leaves";
    SGameRun& b = Start("b", "join:Harbour Room:tid,tide:leave-on=" + leave);
    ASSERT_TRUE(WaitFor(b, "Lobby script: listed \"Harbour Room\", ispublic \"No\", players \"1\"\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: search \"harbour room\"\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: search found 1 rooms, \"Harbour Room\" among them\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: search found 0 rooms\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: password \"tid\"\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Room: join result 2 ")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: password \"tide\"\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Room: join result 0 ")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Room: the room settings applied")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Room: joined lobby ")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: in the room, state 600\n")) << Log(b);
    const std::string joined = Log(b);
    EXPECT_NE(joined.find("as member, slot 1"), std::string::npos) << joined;
    EXPECT_LT(joined.find("Room: join result 0 "), joined.find("Lobby script: in the room, state 600"));

    ASSERT_TRUE(WaitFor(a, "admitted to record 1\n")) << Log(a);
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"2\"\n")) << Log(a);

    SGameRun& c = Start("c", "watch:Harbour Room");
    ASSERT_TRUE(WaitFor(c, "Lobby script: \"Harbour Room\" players \"2\"\n")) << Log(c);

    // B's BACK and the prompt's OK: B's session ends, A frees record 1 and writes one player.
    const size_t before = Log(a).size();
    std::ofstream(leave) << "go\n";
    ASSERT_TRUE(WaitFor(b, "Lobby script: leave confirmed\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Room: the online session ends (reason 1, member)\n")) << Log(b);
    ASSERT_TRUE(WaitForAfter(a, "left the lobby (record 1)\n", before)) << Log(a);
    ASSERT_TRUE(WaitForAfter(a, "Lobby script: players \"1\"\n", before)) << Log(a);
    ASSERT_TRUE(WaitFor(c, "Lobby script: \"Harbour Room\" players \"1\"\n")) << Log(c);
}

} // namespace
