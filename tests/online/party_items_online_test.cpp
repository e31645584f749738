// A party item used on a client reaches the host: a scripted peer, member 1 of the host's room,
// sends the kind-53 record of its player's balloons on channel 79; the host's party items read it
// at their next poll and raise the balloons over that player, leaving the shared state hash as it
// was. A record that claims another player than the sender's seat, or an item that is not one of
// the eight, is refused and logged.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/debug_log.h"
#include "ingame_events/party_balloons.h"
#include "ingame_events/party_item_message.h"
#include "ingame_events/party_items.h"
#include "match/match_state_hash.h"
#include "match/state/online_session.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"

namespace {

constexpr uint16_t kSession = 0x5353;

class PartyItemsOnline : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_UpdatesPerFrame = 1;
        peer = std::make_unique<testsupport::CMessagePeer>(4502, "Peer");
        testsupport::AcceptPeerSession(peer->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        g_SessionId = kSession;
        g_IsMatchHost = 1;
        g_HostMemberIndex = 0;
        g_HostSteamId = self;
        g_LobbyMembers.assign(2, SLobbyMember());
        g_LobbyMembers[0].steamId = self;
        g_LobbyMembers[1].steamId = peer->Id();
        for (SLobbyMember& m : g_LobbyMembers)
            m.state = 1;
        for (int i = 0; i < 4; ++i)
            P(i).controllerKind = kControllerLocalCpu;
        P(0).controllerKind = kControllerLocalHuman;
        P(1).controllerKind = kControllerRemoteHuman;
        g_LocalPlayer = 0;
        Evt_SetPartyItemInventory(SPartyItemInventory());
        Evt_ResetPartyItems();
    }
    void TearDown() override
    {
        peer.reset();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
        MatchTest::TearDown();
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Send(const SPartyItemRecord& r)
    {
        peer->Send(Net_GetSteamServices()->GetUserId(), Evt_EncodePartyItemMessage(r), 1, kPartyItemMessageChannel,
                   kSession, sequence++);
    }
    // Two seconds of match updates: at least one poll.
    void Updates()
    {
        for (int n = 0; n < 120; ++n) {
            g_FrameTickCount += 17;
            SteamTest_Advance(17);
            Net_RunSteamCallbacks();
            Evt_UpdatePartyItems(SInputState());
        }
    }

    std::unique_ptr<testsupport::CMessagePeer> peer;
    uint16_t sequence = 0;
};

TEST_F(PartyItemsOnline, AClientsBalloonsRiseOnTheHostAndTheHashStays)
{
    const uint64_t hash = Match_ComputeSharedStateHash();
    Send({1, 1, 0, 0.0f, 11030});
    Updates();
    EXPECT_TRUE(Evt_IsBalloonUp(1)) << Log();
    EXPECT_FALSE(Evt_IsBalloonUp(0));
    EXPECT_EQ(Match_ComputeSharedStateHash(), hash);
    EXPECT_NE(Log().find("balloons (variant 0) rise over player 1"), std::string::npos) << Log();
}

TEST_F(PartyItemsOnline, ARecordForAnotherSeatOrAnUnknownItemIsRefused)
{
    Send({2, 2, 0, 0.0f, 11040}); // member 1 speaks for player 2
    Updates();
    Send({1, 1, 0, 1.5f, 11005}); // no such item
    Updates();
    EXPECT_FALSE(Evt_IsCloudUp(2));
    EXPECT_EQ(g_PartyItems.playerFireworks[1].state, FIREWORKS_IDLE);
    EXPECT_NE(Log().find("a record of item 11040 for player 2 from player 1's machine refused"), std::string::npos)
        << Log();
    EXPECT_NE(Log().find("a record of item 11005 for player 1 from player 1's machine refused"), std::string::npos);
}

// On a client every record comes relayed on the host's channel: one for any other person's seat
// is applied (here a third copy's, player 2), one for this machine's own player or a computer's
// seat is refused.
TEST_F(PartyItemsOnline, AClientTakesRelayedRecordsOfOtherPeopleOnly)
{
    g_IsMatchHost = 0;
    g_HostMemberIndex = 1;
    g_HostSteamId = peer->Id();
    P(2).controllerKind = kControllerRemoteHuman;
    P(3).controllerKind = kControllerRemoteCpu;
    Send({2, 2, 0, 0.0f, 11030}); // the host's channel is member 1's here
    Send({0, 0, 0, 0.0f, 11040});
    Send({3, 3, 0, 0.0f, 11040});
    for (int round = 0; round < 3; ++round)
        Updates();
    EXPECT_TRUE(Evt_IsBalloonUp(2)) << Log();
    EXPECT_FALSE(Evt_IsCloudUp(0));
    EXPECT_FALSE(Evt_IsCloudUp(3));
    EXPECT_NE(Log().find("a record of item 11040 for player 0 from"), std::string::npos) << Log();
    EXPECT_NE(Log().find("a record of item 11040 for player 3 from"), std::string::npos) << Log();
}

} // namespace
