// A channel that carries several kinds (70: the card and hyper sequences and the minigames): a
// reader waiting for one kind leaves the others for their own readers.
#include <gtest/gtest.h>

#include <memory>

#include "match/state/game_messages.h"
#include "match/state/online_session.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x4545;
constexpr int kChannel = 70;

class SharedChannel : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        peer = std::make_unique<testsupport::CMessagePeer>(613, "Peer");
        testsupport::HostSessionWithPeer(kSession, peer->Id());
        P(1).controllerKind = kControllerRemoteHuman;
    }
    void TearDown() override
    {
        SGamePacket drain{};
        while (Match_ReceiveGameMessage(1, drain, kChannel)) {
        }
        peer.reset();
        g_LobbyMembers.clear();
        g_HostMemberIndex = -1;
        MatchTest::TearDown();
    }
    void Send(int32_t kind, uint8_t tag)
    {
        SGamePacket m = Match_MakeGameMessage(kind);
        m[8] = tag;
        ASSERT_TRUE(peer->Send(g_LobbyMembers[0].steamId, m, 1, kChannel, kSession, 0));
    }
    std::unique_ptr<testsupport::CMessagePeer> peer;
};

TEST_F(SharedChannel, AnotherKindIsHeldForItsOwnReader)
{
    Send(45, 1);
    Send(43, 2);
    Send(44, 3);
    SGamePacket got{};
    ASSERT_TRUE(Match_ReceiveGameMessageOfKind(1, got, kChannel, 44));
    EXPECT_EQ(got[8], 3);
    EXPECT_EQ(Match_CountHeldGameMessages(), 2u);
    // The kind-45 reader gets its message; a plain reader then the held kind 43.
    ASSERT_TRUE(Match_ReceiveGameMessageOfKind(1, got, kChannel, 45));
    EXPECT_EQ(got[8], 1);
    ASSERT_TRUE(Match_ReceiveGameMessage(1, got, kChannel));
    EXPECT_EQ(Match_GetMessageKind(got), 43);
    EXPECT_EQ(Match_CountHeldGameMessages(), 0u);
    EXPECT_FALSE(Match_ReceiveGameMessageOfKind(1, got, kChannel, 44)) << "nothing left";
}

TEST_F(SharedChannel, TheHoldingBufferKeepsTheNewestFewAndForgetsAnEarlierSession)
{
    for (uint8_t tag = 1; tag <= 6; ++tag)
        Send(46, tag);
    SGamePacket got{};
    EXPECT_FALSE(Match_ReceiveGameMessageOfKind(1, got, kChannel, 44));
    EXPECT_EQ(Match_CountHeldGameMessages(), kHeldGameMessagesPerChannel);
    ASSERT_TRUE(Match_ReceiveGameMessageOfKind(1, got, kChannel, 46));
    // Five were read (one more than the buffer holds), the first of them dropped.
    EXPECT_EQ(got[8], 2);
    g_SessionId = kSession + 1; // a new session: what was held goes
    EXPECT_FALSE(Match_ReceiveGameMessageOfKind(1, got, kChannel, 46));
    EXPECT_EQ(Match_CountHeldGameMessages(), 0u);
}

} // namespace
