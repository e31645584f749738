// Scripted peers beside the player on the embedded backend: a lobby of the player and peers,
// its owner moving on, and raw packets under injected loss, delay and drops that arrive the
// same way in every run of the same seed.
#include <gtest/gtest.h>

#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_platform.h"
#include "platform/steam/steam_test_hooks.h"
#include "tests/support/test_steam.h"

namespace {

// The player's side: the game's services, accepting every session, keeping what it heard.
class CPlayer {
public:
    CPlayer()
    {
        m_Listener = Net_GetSteamServices()->Subscribe([this](const SSteamEvent& e) {
            if (const auto* r = std::get_if<SSteamSessionRequest>(&e))
                Net_GetSteamServices()->AcceptSession(r->remote);
            events.push_back(e);
        });
    }
    ~CPlayer()
    {
        if (Net_GetSteamServices())
            Net_GetSteamServices()->Unsubscribe(m_Listener);
    }
    std::vector<SSteamEvent> events;

private:
    int m_Listener = 0;
};

class ScriptedPeers : public ::testing::Test {
protected:
    void TearDown() override { testsupport::StopTestSteam(); }
};

TEST_F(ScriptedPeers, TheLobbyOfThePlayerAndItsPeersMovesItsOwnerOn)
{
    testsupport::StartTestSteam();
    CPlayer player;
    ISteamServices& mm = *Net_GetSteamMatchmaking();
    CScriptedPeer first(*SteamTest_Core(), 501, "First");
    CScriptedPeer second(*SteamTest_Core(), 502, "Second");
    const SteamCall call = mm.CreateLobby(SteamLobbyPublic, 8);
    Net_RunSteamCallbacks();
    SteamId lobby = 0;
    for (const auto& e : player.events)
        if (const auto* c = std::get_if<SSteamLobbyCreated>(&e); c && c->call == call)
            lobby = c->lobby;
    ASSERT_NE(lobby, 0u);
    ASSERT_TRUE(first.Join(lobby));
    ASSERT_TRUE(second.Join(lobby));
    Net_RunSteamCallbacks();
    EXPECT_EQ(mm.GetLobbyMemberCount(lobby), 3);
    EXPECT_EQ(mm.GetPersonaNameOf(first.Id()), "First");
    // The player leaves: the first peer to have joined owns the lobby.
    mm.LeaveLobby(lobby);
    first.Pump();
    second.Pump();
    EXPECT_EQ(second.Services().GetLobbyOwner(lobby), first.Id());
    // The owner drops: the lobby goes on with the last one.
    first.Drop();
    second.Pump();
    EXPECT_EQ(second.Services().GetLobbyOwner(lobby), second.Id());
    SSteamLobbyMembersChanged last;
    for (const SSteamEvent& e : second.Events())
        if (const auto* m = std::get_if<SSteamLobbyMembersChanged>(&e))
            last = *m;
    EXPECT_EQ(last.changed, first.Id());
    EXPECT_EQ(last.change, uint32_t(SteamMemberDisconnected));
}

struct SArrival {
    uint64_t tick;
    int32_t channel;
    std::string payload;
    bool operator==(const SArrival&) const = default;
};

// A peer sends 40 reliable and 40 unreliable packets over a lossy, slow link, then drops; the
// player reads every 10 ms of the test clock.
std::vector<SArrival> RunLossyExchange(uint64_t seed, bool* sendAfterDropFailed)
{
    testsupport::StopTestSteam();
    SSteamTestSetup setup;
    setup.seed = seed;
    SteamTest_Setup(setup);
    Steam_Start(std::string());
    Net_InitSteam();
    CPlayer player;
    ISteamServices& me = *Net_GetSteamServices();
    CScriptedPeer peer(*SteamTest_Core(), 700, "Peer");
    SLinkConditions link;
    link.lossPercent = 30;
    link.delayMs = 80;
    link.jitterMs = 50;
    link.resendMs = 60;
    SteamTest_Core()->SetLinkConditions(peer.Id(), me.GetUserId(), link);
    std::vector<SArrival> arrivals;
    for (uint64_t tick = 0; tick < 300; ++tick) {
        if (tick < 40) {
            const std::string n = std::to_string(tick);
            peer.Send(me.GetUserId(), std::vector<uint8_t>(n.begin(), n.end()), 40);
            peer.Send(me.GetUserId(), std::vector<uint8_t>(n.begin(), n.end()), 41, SteamSendUnreliable);
        }
        SteamTest_Advance(10);
        Net_RunSteamCallbacks();
        for (int32_t channel : {40, 41}) {
            uint32_t size = 0;
            while (me.IsPacketAvailable(&size, channel)) {
                std::string bytes(size, '\0');
                SteamId sender = 0;
                me.ReadPacket(bytes.data(), size, &size, &sender, channel);
                EXPECT_EQ(sender, peer.Id());
                arrivals.push_back({tick, channel, bytes});
            }
        }
    }
    peer.Drop();
    *sendAfterDropFailed = !peer.Send(me.GetUserId(), {1}, 40);
    return arrivals;
}

TEST_F(ScriptedPeers, LossDelayAndDropsRepeatUnderTheTestClock)
{
    bool dropped = false;
    const std::vector<SArrival> first = RunLossyExchange(42, &dropped);
    EXPECT_TRUE(dropped);
    const std::vector<SArrival> again = RunLossyExchange(42, &dropped);
    const std::vector<SArrival> other = RunLossyExchange(43, &dropped);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Every reliable packet came, in order and no sooner than the link's delay; some
    // unreliable ones were lost.
    std::vector<std::string> reliable;
    size_t unreliable = 0;
    for (const SArrival& a : first) {
        if (a.channel == 40) {
            reliable.push_back(a.payload);
            EXPECT_GE(a.tick + 1, uint64_t(std::stoi(a.payload)) + 8);
        } else {
            ++unreliable;
        }
    }
    ASSERT_EQ(reliable.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(reliable[size_t(i)], std::to_string(i));
    EXPECT_LT(unreliable, 40u);
    EXPECT_GT(unreliable, 10u);
}

} // namespace
