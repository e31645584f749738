// The seat messages name their member by its slot id: a seat's 0..3 or a spectator's from 54 (its
// record, 4 up, + 50). An answer or a request under any other id names no member and is dropped,
// logged once, however many records the table holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/state/match_globals.h"
#include "match/state/online_session.h"
#include "online/chat.h"
#include "online/match_members.h"
#include "online/seat_messages.h"
#include "tests/match/match_test_support.h"
#include "tests/online/logged_lines.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x6161;

std::vector<uint8_t> Bytes(const auto& message) { return std::vector<uint8_t>(message.begin(), message.end()); }

class SeatMessages : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::StartOnlineSession(kSession);
        g_LobbyMembers.assign(60, SLobbyMember());
        g_LocalTakingOverSeat = 0;
        peer = std::make_unique<testsupport::CMessagePeer>(961, "Peer");
        testsupport::AcceptPeerSession(peer->Id());
    }
    void TearDown() override
    {
        peer.reset();
        testsupport::EndOnlineSession();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

TEST_F(SeatMessages, AnAnswerOrRequestUnderAnIdNoMemberHoldsIsDropped)
{
    // This machine watches from record 4; the peer hosts from record 0; every record is a member.
    g_IsMatchHost = 0;
    g_LocalPlayer = 54;
    g_HostMemberIndex = 0;
    g_HostSteamId = peer->Id();
    for (size_t i = 0; i < g_LobbyMembers.size(); ++i)
        testsupport::SetLobbyMember(int(i), 5000 + i, 2);
    testsupport::SetLobbyMember(0, peer->Id(), 1);
    testsupport::SetLobbyMember(4, Self(), 2);
    for (int slot : {4, 5, 49, 50, 53}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeSeatAnswer(slot, 2, kSession)), kSeatAnswerChannel));
        EXPECT_EQ(onlinetest::LoggedLines(Net_ReceiveSeatMessages).size(), 1u);
        EXPECT_EQ(g_Players[2].takeoverMember, -1);
        EXPECT_TRUE(g_ChatSystemLines.empty());
    }
    ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeSeatAnswer(55, 2, kSession)), kSeatAnswerChannel));
    Net_ReceiveSeatMessages();
    EXPECT_EQ(g_Players[2].takeoverMember, 55);

    // This machine hosts; the peer waits in record 5 and asks under its record's number.
    g_IsMatchHost = 1;
    g_LocalPlayer = 0;
    g_HostSteamId = Self();
    testsupport::SetLobbyMember(0, Self(), 1);
    testsupport::SetLobbyMember(5, peer->Id(), 2);
    ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeSeatRequest(5, kSession)), kSeatRequestChannel));
    EXPECT_EQ(onlinetest::LoggedLines(Net_ReceiveSeatMessages).size(), 1u);
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    ASSERT_TRUE(peer->SendRaw(Self(), Bytes(Net_MakeSeatRequest(55, kSession)), kSeatRequestChannel));
    Net_ReceiveSeatMessages();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 12);
    EXPECT_EQ(g_OnlineMatchNotice.member, 55);
}

} // namespace
