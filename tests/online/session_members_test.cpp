// What every reader and sender of the session shares: the sender check, finding a member by its
// user, broadcasting to the connected members, draining a channel, the player's online record
// and the transport's lobby-creation texts, on the embedded backend with scripted peers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "online/match_members.h"
#include "online/session_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "tests/online/logged_lines.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

constexpr uint16_t kSession = 77;

// The fixture makes this machine the host: its own user sits in record 0 with state 1, and the
// other seven of the eight records start as default ones. Tests then write ids straight into the
// table or seat a scripted peer with Peer(). The table and the role are globals, so SetUp sets
// them afresh for each test.
class SessionMembers : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartTestSteam();
        testsupport::StartOnlineSession(kSession);
        g_LobbyMembers.assign(8, SLobbyMember());
        g_LocalPlayer = 0;
        g_IsMatchHost = 1;
        m_Own = Net_GetSteamServices()->GetUserId();
        g_LobbyMembers[0].steamId = m_Own;
        g_LobbyMembers[0].state = 1;
    }
    void TearDown() override
    {
        // The peers are built on the core of the running test Steam, so they are destroyed before
        // the session ends and Steam stops.
        m_Peers.clear();
        testsupport::EndOnlineSession();
        // One test moves the local player to record 3; the global outlives the fixture, so it is
        // put back here.
        g_LocalPlayer = 0;
        testsupport::StopTestSteam();
    }
    // Seats a scripted peer in the given record, which must be below 8, and opens the session
    // between the two machines. The returned reference stays good when more peers are added,
    // because the vector holds pointers and growing it does not move the peers themselves.
    CScriptedPeer& Peer(uint32_t account, const char* name, int record, int state)
    {
        m_Peers.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), account, name));
        CScriptedPeer& p = *m_Peers.back();
        g_LobbyMembers[size_t(record)].steamId = p.Id();
        g_LobbyMembers[size_t(record)].state = state;
        g_LobbyMembers[size_t(record)].name = name;
        testsupport::AcceptPeerSession(p.Id());
        p.Pump(); // the peer takes this machine's session
        // Whatever waits on channel 1000 by now is read and discarded.
        p.ReceiveAll(1000);
        return p;
    }
    uint64_t m_Own = 0;
    std::vector<std::unique_ptr<CScriptedPeer>> m_Peers;
};

TEST_F(SessionMembers, APacketIsTakenOnlyFromWhomItMustComeInThisSession)
{
    const uint64_t a = 0x0110000100000A01ull, b = 0x0110000100000B02ull;
    g_LobbyMembers[2].steamId = a;
    g_LobbyMembers[4].steamId = b;
    // Only the client rows depend on this id. The host rows are judged by the record the slot
    // names, which is why b is taken there although the host id is a.
    g_HostSteamId = a;
    struct Case {
        bool host;
        uint64_t sender;
        int slot;
        uint16_t tag;
        bool taken;
        const char* what;
    } cases[] = {
        {true, a, 2, kSession, true, "host: the member of the named seat"},
        {true, b, 54, kSession, true, "host: slot 54 is record 4"},
        {true, b, 4, kSession, true, "host: slot 4 names record 4 as well"},
        {true, a, 3, kSession, false, "host: another seat's member"},
        {true, a, 2, kSession - 1, false, "host: an old session"},
        {true, a, 58, kSession, false, "host: past the table"},
        {true, m_Own, 0, kSession, false, "host: its own user, even in its own record"},
        {false, a, 9999, kSession, true, "client: the host, whatever the slot"},
        {false, b, 54, kSession, false, "client: a member other than the host"},
        {false, a, 2, kSession + 1, false, "client: another session"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_IsMatchHost = c.host ? 1 : 0;
        EXPECT_EQ(Net_IsValidSessionPacket(c.sender, c.slot, c.tag), c.taken);
    }
}

TEST_F(SessionMembers, SendersAreFoundByRecordSkippingTheLocalOne)
{
    const uint64_t a = 0x0110000100000A01ull;
    // Two records share one user, so the result shows which is preferred: the lower one, 3, until
    // that is the local player's. Then the search goes on to record 6 and answers with its slot
    // id, 6 + 50 = 56.
    g_LobbyMembers[3].steamId = a; // state 0: still found
    g_LobbyMembers[6].steamId = a;
    EXPECT_EQ(Net_FindMemberBySender(a), 3);
    g_LocalPlayer = 3;
    EXPECT_EQ(Net_FindMemberBySender(a), 56);
    EXPECT_EQ(Net_FindMemberBySender(0x0110000100000999ull), -1);
    EXPECT_EQ(Net_FindMemberBySender(0), -1); // not a free record
    EXPECT_TRUE(Net_IsOtherSteamId(1, 2));
    EXPECT_FALSE(Net_IsOtherSteamId(5, 5));
}

TEST_F(SessionMembers, SteamIdValidityByAccountTypeAndUniverse)
{
    // Packs the fields of a Steam id: universe from bit 56, account type from bit 52, instance
    // from bit 32 and the account in the low 32 bits. For example, id(1, 1, 1, 42) is
    // 0x011000010000002A.
    auto id = [](uint64_t universe, uint64_t type, uint64_t instance, uint32_t account) {
        return (universe << 56) | (type << 52) | (instance << 32) | account;
    };
    // Many rows differ from a neighbour in one field, to pin a limit. Type 1 passes with instance
    // 4 and fails with 5, type 7 passes with instance 0 and fails with 1, and type 4 with account
    // 0 passes only when its instance is not 0.
    struct Case {
        uint64_t id;
        bool valid;
    } cases[] = {
        {id(1, 1, 1, 42), true},   {id(1, 1, 4, 42), true},  {id(1, 1, 5, 42), false},
        {id(1, 1, 1, 0), false},   {id(0, 1, 1, 42), false}, {id(5, 1, 1, 42), false},
        {id(1, 0, 1, 42), false},  {id(1, 11, 0, 42), false}, {id(1, 7, 0, 42), true},
        {id(1, 7, 1, 42), false},  {id(1, 3, 0, 0), false},  {id(1, 3, 0, 9), true},
        {id(1, 4, 0, 0), false},   {id(1, 4, 2, 0), true},   {id(1, 8, 0x40000, 3), true},
        {0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Net_IsValidSteamId(c.id), c.valid) << std::hex << c.id;
}

TEST_F(SessionMembers, ABroadcastReachesTheConnectedMembersButTheExcludedAndLogsNamesAsText)
{
    // The name is made of printf directives: if it were used as a format rather than as an
    // argument, the logged line would not hold it unchanged.
    CScriptedPeer& seat = Peer(901, "%s%n%s", 1, 1);
    CScriptedPeer& excluded = Peer(902, "Excluded", 2, 1);
    // State 0 marks a record as not connected, so this peer gets nothing although its id is in the
    // table and its session is accepted.
    CScriptedPeer& gone = Peer(903, "Gone", 3, 0);
    CScriptedPeer& watcher = Peer(904, "Watcher", 5, 2);
    const std::vector<uint8_t> bytes = {9, 8, 7};
    const auto lines = onlinetest::LoggedLines([&] {
        Net_BroadcastPacket(bytes.data(), int32_t(bytes.size()), SteamSendReliable, 20, excluded.Id());
    });
    EXPECT_EQ(seat.ReceiveAll(20), (std::vector<std::vector<uint8_t>>{bytes}));
    EXPECT_EQ(watcher.ReceiveAll(20), (std::vector<std::vector<uint8_t>>{bytes}));
    EXPECT_TRUE(excluded.ReceiveAll(20).empty());
    EXPECT_TRUE(gone.ReceiveAll(20).empty());
    // Record 0 is in state 1 too, yet there is no third line: the broadcast passes over the local
    // machine.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Sending packet (3 bytes) to player #1: %s%n%s"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("to player #5: Watcher"), std::string::npos) << lines[1];
}

TEST_F(SessionMembers, AWrongSizedPacketIsDrainedAndTheNextReadInTheSameFrame)
{
    CScriptedPeer& peer = Peer(901, "Peer", 1, 1);
    ASSERT_TRUE(peer.Send(m_Own, std::vector<uint8_t>(5, 1), 32));
    ASSERT_TRUE(peer.Send(m_Own, std::vector<uint8_t>(8, 2), 32));
    Net_RunSteamCallbacks();
    std::vector<uint8_t> out;
    uint64_t sender = 0;
    // Dropped is distinct from None, so a reader can tell a discarded packet from an empty channel
    // and carry on to the good one behind it.
    EXPECT_EQ(Net_ReadChannelPacket(32, 8, out, sender), ENetRead::Dropped);
    EXPECT_EQ(Net_ReadChannelPacket(32, 8, out, sender), ENetRead::Read);
    EXPECT_EQ(out, std::vector<uint8_t>(8, 2));
    EXPECT_EQ(sender, peer.Id());
    EXPECT_EQ(Net_ReadChannelPacket(32, 8, out, sender), ENetRead::None);
}

TEST_F(SessionMembers, TheOnlineRecordStopsAtTheFirstStatisticThatCannotBeRead)
{
    // The value 55 shows which fields the read touched. Level takes statistic 3, games fails on
    // statistic 5 and becomes 0, and wins, which comes after it, keeps 55.
    g_OnlineLevel = g_OnlineGames = g_OnlineWins = 55;
    g_OnlineRecordRead = 0;
    testsupport::SetTestStat(3, 12);
    testsupport::SetTestStat(5, -1);
    testsupport::SetTestStat(6, 4);
    EXPECT_FALSE(Room_ReadOnlineRecord());
    EXPECT_EQ(g_OnlineLevel, 12);
    EXPECT_EQ(g_OnlineGames, 0);
    EXPECT_EQ(g_OnlineWins, 55);
    EXPECT_EQ(g_OnlineRecordRead, 0);
    testsupport::SetTestStat(5, 30);
    EXPECT_TRUE(Room_ReadOnlineRecord());
    EXPECT_EQ(g_OnlineGames, 30);
    EXPECT_EQ(g_OnlineWins, 4);
    EXPECT_EQ(g_OnlineRecordRead, 1);
    // With no Steam at all the read fails before it writes anything: games stays 30 instead of
    // falling to 0.
    testsupport::StopTestSteam();
    g_OnlineRecordRead = 0;
    EXPECT_FALSE(Room_ReadOnlineRecord());
    EXPECT_EQ(g_OnlineGames, 30);
    // TearDown ends the session and stops Steam itself, so the test hands back a running one.
    testsupport::StartTestSteam();
}

TEST_F(SessionMembers, AFailedLobbyCreationNamesItsCause)
{
    struct Case {
        int32_t result;
        const char* text;
    } cases[] = {
        {2, "Unknown internal Steam error."}, {3, "No connection to Steam."}, {15, "No rights to create lobby."},
        {16, "No response from Steam server."}, {25, "Too many created lobbies."}, {4, ""}, {1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Net_LobbyCreationErrorText(c.result), c.text) << c.result;
    // The services refuse a ninth lobby of one user: the transport shows why.
    QZASteamNetwork network;
    for (int k = 0; k < 9; ++k) {
        // Each round starts from a reset state, so createState tells of that round's attempt
        // alone. The reset does not give the earlier lobbies up, or the ninth would not be
        // refused.
        network.ResetLobbyState();
        network.CreateLobby();
        Net_RunSteamCallbacks();
        // The outcome is read after the callbacks have run: 1 for the first eight attempts, 2 for
        // the refused one, whose text is that of result 25 above.
        EXPECT_EQ(network.createState, k < 8 ? 1 : 2) << k;
    }
    EXPECT_EQ(network.errorText, "Too many created lobbies.");
}

TEST_F(SessionMembers, FreeingASeatClearsItsPlayerAndRecord)
{
    CScriptedPeer& peer = Peer(901, "Peer", 1, 1);
    (void)peer;
    // The fixture makes no players, so the test creates two, enough for index 1 to exist, and
    // clears them at the end.
    g_Players.resize(2);
    g_Players[1].controllerKind = 2;
    g_Players[1].seatState = 4;
    g_Players[1].encodedName[0] = 7;
    Room_FreeMemberSlot(1);
    EXPECT_EQ(g_Players[1].controllerKind, 0);
    // A free seat is not all zeros: its state goes back to 1 and the record's petId to -1, so
    // zeroing both structures would not pass.
    EXPECT_EQ(g_Players[1].seatState, 1);
    EXPECT_EQ(g_Players[1].encodedName[0], 0);
    EXPECT_EQ(g_LobbyMembers[1].steamId, 0u);
    EXPECT_EQ(g_LobbyMembers[1].petId, -1);
    g_Players.clear();
}

} // namespace
