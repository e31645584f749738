// Three copies in one online room lose their host: A hosts, B and C follow the room. A's process
// is ended (or stopped) by its saved pid; the service drops it, B (the first seat left) becomes
// the host in seat 0 and the lobby's owner, C follows B, and C's READY reaches B. A host cut off
// from its members while it keeps the lobby ends their sessions instead.
#include <csignal>

#include "platform/steam/service_control.h"
#include "tests/room/online_room_copies.h"

namespace {

// The user id a follower copy tells at its start.
std::string UserOf(const SGameRun& run)
{
    const std::string log = testsupport::ReadTextFile(run.logFile);
    const std::string marker = "Lobby script: user ";
    const size_t at = log.find(marker);
    if (at == std::string::npos)
        return {};
    const size_t from = at + marker.size();
    return log.substr(from, log.find('\n', from) - from);
}

class RoomHostLossRun : public OnlineRoomCopies, public ::testing::WithParamInterface<int> {};

TEST_P(RoomHostLossRun, TheFirstMemberBecomesHostAndTheRoomGoesOn)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide");
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:follow");
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"2\"\n")) << Log(a);
    SGameRun& c = Start("c", "join:Harbour Room:tide:follow");
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"3\"\n")) << Log(a);
    for (SGameRun* run : {&b, &c})
        ASSERT_TRUE(WaitFor(*run, "Lobby script: state 600, ")) << Log(*run);
    // B sits in seat 1 and C in seat 2 (both not ready; the host's seat is ready).
    ASSERT_TRUE(WaitFor(c, ", kinds 2,2,1,0\n")) << Log(c);
    ASSERT_TRUE(WaitFor(b, ", kinds 2,1,2,0\n")) << Log(b);
    const std::string userB = UserOf(b);
    ASSERT_FALSE(userB.empty()) << Log(b);

    a.process.Signal(GetParam());
    ASSERT_TRUE(WaitFor(b, "Room: the room moved to a new host, " + userB + " (this machine), state 501\n")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: state 501, ")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: state 500, ")) << Log(b);
    ASSERT_TRUE(WaitFor(b, "Lobby script: host " + userB + " (this copy)\n")) << Log(b);
    ASSERT_TRUE(WaitFor(c, "Room: the room moved to a new host, " + userB + " (another member), state 601\n")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: state 601, ")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: state 600, ")) << Log(c);
    ASSERT_TRUE(WaitFor(c, "Lobby script: host " + userB + "\n")) << Log(c);
    // The lobby's owner and its "hostid" are B.
    ASSERT_TRUE(WaitFor(b, "Lobby script: hostid " + userB + ", owner " + userB + "\n")) << Log(b);
    // C, now in seat 1 of B's room, gets ready, and B sees it.
    ASSERT_TRUE(WaitFor(c, "Lobby script: my seat ready under the new host\n")) << Log(c);
    ASSERT_TRUE(WaitFor(b, "Lobby script: seats 0,0,1,1, kinds 1,2,0,0\n")) << Log(b);
    EXPECT_EQ(Log(b).find("the online session ends"), std::string::npos) << Log(b);
    EXPECT_EQ(Log(c).find("the online session ends"), std::string::npos) << Log(c);
}

// A partition cuts every packet of A's to B and C while A keeps the lobby (and its place in it):
// the silent host still owns the lobby, so B and C give the room up with the host lost.
class RoomPartitionRun : public OnlineRoomCopies {
protected:
    std::vector<std::string> ServiceOptions() const override { return {"--test"}; }
};

TEST_F(RoomPartitionRun, MembersOfAHostCutOffWhoKeepsTheLobbyEndTheirSession)
{
    SGameRun& a = Start("a", "host:Harbour Room:tide");
    ASSERT_TRUE(WaitFor(a, "Lobby script: hosting, state 500\n")) << Log(a);
    SGameRun& b = Start("b", "join:Harbour Room:tide:follow");
    ASSERT_TRUE(WaitFor(a, "Lobby script: players \"2\"\n")) << Log(a);
    SGameRun& c = Start("c", "join:Harbour Room:tide:follow");
    ASSERT_TRUE(WaitFor(c, ", kinds 2,2,1,0\n")) << Log(c);
    ASSERT_TRUE(WaitFor(b, ", kinds 2,1,2,0\n")) << Log(b);
    const std::string hostId = After(b, "Lobby script: host ");
    ASSERT_FALSE(hostId.empty()) << Log(b);
    CSteamServiceControl control;
    std::string error;
    const uint16_t port = uint16_t(std::stoi(m_Address.substr(m_Address.find(':') + 1)));
    ASSERT_TRUE(control.Connect("127.0.0.1", port, 10000, &error)) << error;
    SLinkConditions cut;
    cut.cut = true;
    for (const SGameRun* run : {&b, &c})
        ASSERT_TRUE(control.SetLink(std::stoull(hostId), std::stoull(UserOf(*run)), cut));
    for (SGameRun* run : {&b, &c}) {
        ASSERT_TRUE(WaitFor(*run, "Room: the host is silent; the lobby's owner is still the host\n")) << Log(*run);
        ASSERT_TRUE(WaitFor(*run, "Room: the online session ends (reason 3, member)\n")) << Log(*run);
        EXPECT_EQ(Log(*run).find("Room: the room moved to a new host"), std::string::npos) << Log(*run);
    }
}

INSTANTIATE_TEST_SUITE_P(Killed, RoomHostLossRun, ::testing::Values(SIGKILL));
INSTANTIATE_TEST_SUITE_P(Stopped, RoomHostLossRun, ::testing::Values(SIGSTOP));

} // namespace
