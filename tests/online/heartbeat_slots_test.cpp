// A heartbeat names its member by the slot id the game gives: a seat's 0..3 or a spectator's 54 up
// (its record, 4 up, + 50). Under 4..53 it names no member: the host refreshes no record for it,
// and a client drops no member on the host's word, however many records the table holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "online/match_members.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"
#include "tests/online/logged_lines.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x6363;

std::vector<uint8_t> Bytes(const auto& message) { return std::vector<uint8_t>(message.begin(), message.end()); }

class HeartbeatSlots : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::StartOnlineSession(kSession);
        g_LobbyMembers.assign(60, SLobbyMember());
        peer = std::make_unique<testsupport::CMessagePeer>(971, "Peer");
        testsupport::AcceptPeerSession(peer->Id());
        g_FrameTickCount = kNow;
    }
    void TearDown() override
    {
        peer.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    // Every record is a member heard a second ago (well inside the silence limit).
    static constexpr uint64_t kNow = 100000, kBefore = kNow - 1000;
    void FillTable()
    {
        for (size_t i = 0; i < g_LobbyMembers.size(); ++i) {
            testsupport::SetLobbyMember(int(i), 5000 + i, 2);
            g_LobbyMembers[i].lastHeardTime = kBefore;
        }
    }
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

TEST_F(HeartbeatSlots, TheHostRefreshesOnlyTheMemberASeatOrSpectatorIdNames)
{
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    g_HostMemberIndex = 0;
    g_HostSteamId = Self();
    FillTable();
    testsupport::SetLobbyMember(0, Self(), 1);
    g_LobbyMembers[0].lastHeardTime = kNow; // no heartbeat of its own due
    // The peer watches from record 5 (slot id 55); before that, it sat in seat 2.
    struct Row {
        int record, slot;
        bool heard;
    };
    const Row rows[] = {{5, 5, false}, {5, 55, true}, {2, 52, false}, {2, 2, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("record " + std::to_string(row.record) + ", slot " + std::to_string(row.slot));
        testsupport::SetLobbyMember(row.record, peer->Id(), 2);
        g_LobbyMembers[size_t(row.record)].lastHeardTime = kBefore;
        ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeHeartbeat(200, int16_t(row.slot), kSession, 0)),
                                  kHeartbeatChannel));
        EXPECT_EQ(onlinetest::LoggedLines(Net_UpdateMatchHeartbeat).size(), row.heard ? 0u : 1u);
        EXPECT_EQ(g_LobbyMembers[size_t(row.record)].lastHeardTime, row.heard ? kNow : kBefore);
        testsupport::SetLobbyMember(row.record, 5000 + uint64_t(row.record), 2);
    }
}

TEST_F(HeartbeatSlots, AClientDropsNoMemberUnderAnIdThatNamesNone)
{
    // This machine watches from record 4; the peer hosts from record 0.
    g_IsMatchHost = 0;
    g_LocalPlayer = 54;
    FillTable();
    g_HostMemberIndex = 0;
    g_HostSteamId = peer->Id();
    testsupport::SetLobbyMember(0, peer->Id(), 1);
    testsupport::SetLobbyMember(4, Self(), 2);
    g_LobbyMembers[4].lastHeardTime = kNow;
    for (int slot : {5, 49, 53}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const uint64_t held = g_LobbyMembers[size_t(slot >= 50 ? slot - 50 : slot)].steamId;
        ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeHeartbeat(kDropLeftLobby, int16_t(slot), kSession, 0)),
                                  kHeartbeatChannel));
        Net_UpdateMatchHeartbeat();
        EXPECT_EQ(g_LobbyMembers[size_t(slot >= 50 ? slot - 50 : slot)].steamId, held);
    }
    ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeHeartbeat(kDropLeftLobby, 55, kSession, 0)), kHeartbeatChannel));
    Net_UpdateMatchHeartbeat();
    EXPECT_EQ(g_LobbyMembers[5].steamId, 0u) << "slot 55 is record 5's member";
}

} // namespace
