// The transport object on the embedded backend with scripted peers: lobbies, packets, the
// member-count hook and the authentication checks of joining peers.
#include <gtest/gtest.h>

#include <cstring>

#include "match/online_match_calls.h"
#include "online/match_members.h"
#include "online/steam/steam_network.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "tests/support/test_steam.h"

namespace {

int32_t s_HookCount = -1;
int s_HookCalls = 0;

void RecordCount(int32_t count)
{
    s_HookCount = count;
    ++s_HookCalls;
}

class SteamNetwork : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartTestSteam();
        m_Network = std::make_unique<QZASteamNetwork>();
        s_HookCount = -1;
        s_HookCalls = 0;
    }
    void TearDown() override
    {
        m_Network.reset();
        testsupport::StopTestSteam();
    }
    std::unique_ptr<QZASteamNetwork> m_Network;
};

// The match watches the lobby through the transport object's lobby block, the one that hears the
// lobby's member changes (the room's watch is the screens', tests/room).
TEST_F(SteamNetwork, TheMatchHooksTheTransportsLobby)
{
    g_SteamNetwork = m_Network.get();
    Match_WatchLobbyMembers();
    EXPECT_EQ(m_Network->lobby.memberCountHook, &Net_OnLobbyMembersChanged);
    g_SteamNetwork = nullptr;
}

TEST_F(SteamNetwork, CreatesAndJoinsLobbiesAndCountsMembers)
{
    m_Network->ResetLobbyState();
    m_Network->CreateLobby();
    EXPECT_EQ(m_Network->createState, 0);
    Net_RunSteamCallbacks();
    ASSERT_EQ(m_Network->createState, 1);
    const uint64_t lobby = m_Network->GetLobbyId();
    EXPECT_EQ(m_Network->lobby.lobbyId, lobby);
    EXPECT_EQ(Net_GetSteamMatchmaking()->GetLobbyData(lobby, "name"), "Player's lobby");

    m_Network->lobby.SetMemberCountCallback(RecordCount);
    CScriptedPeer peer(*SteamTest_Core(), 900, "Peer");
    peer.Join(lobby);
    CScriptedPeer elsewhere(*SteamTest_Core(), 901, "Elsewhere");
    elsewhere.Services().CreateLobby(SteamLobbyPublic, 4);
    elsewhere.Pump();
    Net_RunSteamCallbacks();
    EXPECT_EQ(s_HookCount, 2);
    EXPECT_EQ(s_HookCalls, 1);
    peer.Drop();
    Net_RunSteamCallbacks();
    EXPECT_EQ(s_HookCount, 1);
    m_Network->lobby.SetMemberCountCallback(nullptr);

    m_Network->LeaveLobby();
    EXPECT_EQ(m_Network->GetLobbyId(), 0u);
    EXPECT_EQ(m_Network->createState, 0);
    // Joining a lobby that is there, then one that is not.
    SteamId theirs = 0;
    for (const SSteamEvent& e : elsewhere.Events())
        if (const auto* c = std::get_if<SSteamLobbyCreated>(&e))
            theirs = c->lobby;
    m_Network->JoinLobby(theirs);
    EXPECT_EQ(m_Network->GetJoinState(), 1);
    Net_RunSteamCallbacks();
    EXPECT_EQ(m_Network->GetJoinState(), 2);
    EXPECT_EQ(m_Network->GetLobbyId(), theirs);
    m_Network->LeaveLobby();
    m_Network->JoinLobby(Steam_MakeLobbyId(5555));
    Net_RunSteamCallbacks();
    EXPECT_EQ(m_Network->GetJoinState(), 3);
    EXPECT_EQ(m_Network->GetJoinFailure(), SteamEnterDoesntExist);
}

TEST_F(SteamNetwork, PacketsAndTheFirstWordOfTheBuffer)
{
    auto owned = std::make_unique<CScriptedPeer>(*SteamTest_Core(), 900, "Peer");
    CScriptedPeer& peer = *owned;
    const SteamId peerId = peer.Id();
    uint8_t buffer[8];
    std::memset(buffer, 0xEE, sizeof buffer);
    uint32_t size = 0;
    uint64_t sender = 0;
    // Running, nothing to read: false with the first word 0.
    EXPECT_FALSE(m_Network->ReadPacket(buffer, sizeof buffer, &size, &sender, 20));
    EXPECT_EQ(buffer[0] | buffer[1] | buffer[2] | buffer[3], 0);
    EXPECT_EQ(buffer[4], 0xEE);
    // A peer's first packet asks for a session, which is accepted.
    ASSERT_TRUE(peer.Send(Net_GetSteamServices()->GetUserId(), {1, 2, 3, 4, 5}, 20));
    Net_RunSteamCallbacks();
    ASSERT_TRUE(m_Network->ReadPacket(buffer, sizeof buffer, &size, &sender, 20));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(sender, peer.Id());
    EXPECT_TRUE(m_Network->SendPacket(peer.Id(), "ok", 2, SteamSendReliable, 24));
    std::vector<uint8_t> got;
    ASSERT_TRUE(peer.Receive(24, &got));
    EXPECT_EQ(got, (std::vector<uint8_t>{'o', 'k'}));
    EXPECT_TRUE(Net_SetPlayedWith(peer.Id()));
    // Stopped: false, and the buffer as it was.
    owned.reset();
    testsupport::StopTestSteam();
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_FALSE(m_Network->ReadPacket(buffer, sizeof buffer, &size, &sender, 20));
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_FALSE(m_Network->SendPacket(peerId, "x", 1, SteamSendReliable, 20));
    EXPECT_FALSE(Net_SetPlayedWith(peerId));
}

TEST_F(SteamNetwork, PeerAuthChecksAreDecidedByAnswerOrAfterFiveSeconds)
{
    CScriptedPeer good(*SteamTest_Core(), 900, "Good");
    CScriptedPeer late(*SteamTest_Core(), 901, "Late");
    auto ticketOf = [](CScriptedPeer& peer, uint8_t (&block)[1028]) {
        uint32_t length = 0;
        peer.Services().GetAuthTicket(block, 1024, &length);
        for (int i = 0; i < 4; ++i)
            block[1024 + i] = uint8_t(length >> (8 * i));
    };
    uint8_t lateTicket[1028] = {};
    uint8_t goodTicket[1028] = {};
    ticketOf(late, lateTicket);
    ticketOf(good, goodTicket);
    m_Network->BeginPeerAuth(lateTicket, late.Id(), 1000);
    EXPECT_EQ(m_Network->NextDecidedPeerAuth(1000), nullptr);
    EXPECT_EQ(m_Network->NextDecidedPeerAuth(5999), nullptr);
    ASSERT_NE(m_Network->NextDecidedPeerAuth(6000), nullptr);
    EXPECT_EQ(m_Network->NextDecidedPeerAuth(6000)->authResult, -1);
    m_Network->BeginPeerAuth(goodTicket, good.Id(), 2000);
    Net_RunSteamCallbacks();
    // Both answered now; the first in arrival order comes first.
    SPeerAuth* decided = m_Network->NextDecidedPeerAuth(2000);
    ASSERT_NE(decided, nullptr);
    EXPECT_EQ(decided->peer, late.Id());
    EXPECT_EQ(decided->authResult, SteamAuthOk);
    m_Network->RemovePeerAuth(late.Id());
    decided = m_Network->NextDecidedPeerAuth(2000);
    ASSERT_NE(decided, nullptr);
    EXPECT_EQ(decided->peer, good.Id());
    // A ticket the services refuse to check leaves no record.
    uint8_t junk[1028] = {};
    junk[1024] = 3;
    m_Network->BeginPeerAuth(junk, late.Id(), 3000);
    EXPECT_EQ(m_Network->peerAuths.size(), 1u);
    // A cancelled ticket ends the check without an answer.
    good.Services().CancelAuthTicket(1);
    m_Network->ClearPeerAuths();
    EXPECT_TRUE(m_Network->peerAuths.empty());
}

} // namespace
