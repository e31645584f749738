// The room page of a member who joined a running match: it waits for the host's snapshot and
// panel state (a stranger's are dropped), stops waiting when the host announces the next session
// (the match ended) and gives the session up when the host falls silent for 30 s.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/byte_order.h"
#include "frontend/room_state.h"
#include "match/state/room_match_setup_stub.h"
#include "online/match_members.h"
#include "online/session_members.h"
#include "online/snapshot_panel_state.h"
#include "online/state_snapshot.h"
#include "room/online_room_join_wait.h"
#include "room/room_match_start.h"
#include "shell/base/frame_globals.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

// Plays the waiting member against two fake peers, the host and a stranger, who send raw messages
// to this machine's own id. Each test queues messages or moves g_FrameTickCount, runs the wait one
// frame at a time through Update, and reads the outcome from the room, lobby and match globals.
// The stranger sends the same bytes as the host and goes first, so a difference in outcome can
// only come from who sent them.
constexpr uint16_t kSession = 0x2929;

class SpectatorJoin : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        host = std::make_unique<testsupport::CMessagePeer>(921, "Host");
        stranger = std::make_unique<testsupport::CMessagePeer>(922, "Stranger");
        g_SessionId = kSession;
        g_FrameTickCount = 50000;
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host->Id();
        g_LocalPlayer = 54;
        // The host takes slot 0, in line with g_HostMemberIndex, and counts as heard at the
        // current tick, so its silence is measured from 50000.
        g_LobbyMembers.assign(8, SLobbyMember());
        g_LobbyMembers[0].steamId = host->Id();
        g_LobbyMembers[0].state = 1;
        g_LobbyMembers[0].lastHeardTime = g_FrameTickCount;
        g_SpectatorJoin = SSpectatorJoin();
        g_SpectatorJoin.midMatchJoin = 1;
        g_ResumeMatch = 0;
        g_Room.frameCounter = 0;
        g_Room.leaveReason = -1;
        g_ChatSystemLines.clear();
    }
    void TearDown() override
    {
        // The peers go before the online session is ended, and the match fixture's own clean-up
        // runs last, the reverse of SetUp.
        stranger.reset();
        host.reset();
        testsupport::EndOnlineSession();
        g_ResumeMatch = 0;
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    // Runs one frame of the wait. True means leave for the match; false covers both still waiting
    // and having stopped, so the tests read midMatchJoin and leaveReason to tell these apart.
    bool Update()
    {
        const bool toMatch = OnlineRoom_UpdateSpectatorJoin();
        ++g_Room.frameCounter;
        return toMatch;
    }
    std::unique_ptr<testsupport::CMessagePeer> host, stranger;
};

TEST_F(SpectatorJoin, ItLeavesForTheMatchOnceTheHostsSnapshotAndPanelStateAreIn)
{
    // Set before the snapshot is built, so that its bytes carry a 7 that stands out from the 0
    // written afterwards.
    g_LobbyMembers[0].level = 7;
    const int32_t unit = g_Players[1].unitId;
    const int32_t card = g_Players[1].deck[3];
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    const std::vector<uint8_t> bytes(snapshot.bytes, snapshot.bytes + kStateSnapshotBytes);
    // This machine's own picture of the match differs until the host's blocks are applied.
    g_LobbyMembers[0].level = 0;
    g_Players[1].unitId = 0;
    g_Players[1].deck[3] = 0;
    g_RoomSavedFieldEvents[1] = 99;
    const std::vector<uint8_t> panels = Net_BuildPanelState();
    ASSERT_TRUE(stranger->SendRaw(Self(), bytes, 25));
    ASSERT_TRUE(stranger->SendRaw(Self(), panels, 27));
    // Two frames give the stranger's pair as much time as the host's pair needs below, where the
    // snapshot is taken in one frame and the panel state in the next.
    EXPECT_FALSE(Update());
    EXPECT_FALSE(Update());
    EXPECT_EQ(g_ResumeMatch, 0) << "a stranger's snapshot is no way into the match";
    EXPECT_EQ(g_Players[1].unitId, 0);
    ASSERT_TRUE(host->SendRaw(Self(), bytes, 25));
    EXPECT_FALSE(Update()) << "the panel state is still to come";
    // The snapshot is applied in the frame it arrives, without waiting for the panel state; only
    // leaving for the match needs both.
    EXPECT_EQ(g_LobbyMembers[0].level, 7) << "the snapshot's player slots are applied";
    EXPECT_EQ(g_Players[1].unitId, unit) << "and its game set-up";
    EXPECT_EQ(g_Players[1].deck[3], card);
    EXPECT_EQ(g_RoomSavedFieldEvents[1], g_RoomBoardEvents.second);
    ASSERT_TRUE(host->SendRaw(Self(), panels, 27));
    EXPECT_TRUE(Update());
    EXPECT_EQ(g_ResumeMatch, 1);
}

TEST_F(SpectatorJoin, TheNextSessionEndsTheWaitAndASilentHostTheSession)
{
    // The message names the current session and the one that follows it, here 0x2929 and 0x292E.
    const auto change = Net_MakeHeartbeat(kSessionChangeKind, 0, kSession, kSession + 5);
    ASSERT_TRUE(stranger->SendRaw(Self(), std::vector<uint8_t>(change.begin(), change.end()), kHeartbeatChannel));
    EXPECT_FALSE(Update());
    EXPECT_EQ(g_SpectatorJoin.midMatchJoin, 1) << "only the host's word counts";
    ASSERT_TRUE(host->SendRaw(Self(), std::vector<uint8_t>(change.begin(), change.end()), kHeartbeatChannel));
    // The wait ends but there is no match to enter, so the result stays false while the member
    // moves to the new session id.
    EXPECT_FALSE(Update());
    EXPECT_EQ(g_SpectatorJoin.midMatchJoin, 0);
    EXPECT_EQ(g_SessionId, kSession + 5);
    ASSERT_FALSE(g_ChatSystemLines.empty());
    EXPECT_EQ(g_ChatSystemLines.back(), "CHAT_SYSTEM_GAMEENDED");

    // The wait is switched on again for the second half. The clock has stood at 50000 so far, so
    // 29999 ms of silence is still tolerated and 30000 ms is not.
    g_SpectatorJoin.midMatchJoin = 1;
    g_FrameTickCount += 29999;
    EXPECT_FALSE(Update());
    EXPECT_EQ(g_Room.leaveReason, -1);
    g_FrameTickCount += 1;
    EXPECT_FALSE(Update());
    EXPECT_EQ(g_Room.leaveReason, 3) << "the host's connection was lost";
    EXPECT_EQ(g_Room.state, ROOM_LOBBY_NOTICE) << "the lobby list tells why";
    // Losing the host empties the whole member list, including the host's slot, so this step has
    // to come last in the test.
    EXPECT_TRUE(g_LobbyMembers.empty()) << "the session is closed";
}

} // namespace
