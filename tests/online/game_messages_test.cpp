// In-match messages between the host, its clients and the platform transport: header stamping,
// the transport channels of the host and its clients, the relay of a client's message to the
// other clients, and the packets that are refused (wrong session, wrong sender, this machine's
// own user) or discarded (a wrong size) without blocking the channel.
#include <gtest/gtest.h>

#include "match/pause_menu.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/winner_sequence.h"
#include "online/steam/steam_services.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

// The transport channel is the acting player plus five times this number: player 0 uses 235 and
// player 1 uses 236.
constexpr int kTurnChannel = 47;
constexpr uint16_t kSession = 0x4D2;

// Every test starts from SetUp's state: four default players, no lobby members and sequence 0, so
// there is nobody to send to. A test then takes a role with HostWithTwoClients or ClientOfFirst;
// until then `first` and `second` are null.
class GameMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartTestSteam();
        g_Players.clear();
        for (int i = 0; i < 4; ++i)
            g_Players.emplace_back();
        g_LobbyMembers.clear();
        g_SessionId = kSession;
        g_GameMessageSeq = 0;
        g_OnlineMatchNotice = SOnlineMatchNotice();
        g_PauseMenu = SPauseMenu();
    }
    void TearDown() override
    {
        first.reset();
        second.reset();
        g_LobbyMembers.clear();
        g_Players.clear();
        g_IsMatchHost = 1;
        g_HostMemberIndex = -1;
        g_HostSteamId = 0;
        testsupport::StopTestSteam();
    }

    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }

    // This machine hosts members 0 (itself), 1 and 2; players 1 and 2 are the clients' seats.
    void HostWithTwoClients()
    {
        first = std::make_unique<testsupport::CMessagePeer>(501, "First");
        second = std::make_unique<testsupport::CMessagePeer>(502, "Second");
        g_IsMatchHost = 1;
        g_HostMemberIndex = 0;
        g_LobbyMembers.resize(3);
        g_LobbyMembers[0].steamId = Self();
        g_LobbyMembers[1].steamId = first->Id();
        g_LobbyMembers[2].steamId = second->Id();
        // The host picks its recipients by this kind: the test that turns seat 2 into a computer
        // leaves the member record in place, and `second` still receives nothing.
        g_Players[1].controllerKind = kControllerRemoteHuman;
        g_Players[2].controllerKind = kControllerRemoteHuman;
        AcceptSessions();
    }

    // This machine is client member 1 (player 1) of the host `first`, member 0.
    void ClientOfFirst()
    {
        first = std::make_unique<testsupport::CMessagePeer>(501, "Host");
        second = std::make_unique<testsupport::CMessagePeer>(502, "Other");
        g_IsMatchHost = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = first->Id();
        g_LobbyMembers.resize(3);
        g_LobbyMembers[0].steamId = first->Id();
        g_LobbyMembers[1].steamId = Self();
        g_LobbyMembers[2].steamId = second->Id();
        AcceptSessions();
    }

    // Sending to a user accepts its session, as the transport object does for every request.
    void AcceptSessions()
    {
        // Both peers must exist by now, as their pointers are dereferenced; the role helpers
        // therefore call this last.
        for (const testsupport::CMessagePeer* peer : {first.get(), second.get()})
            testsupport::AcceptPeerSession(peer->Id());
    }

    // The payload starts at byte 8, after four bytes of kind, two of session and two of sequence.
    // The header is left to the sender: Match_SendGameMessage stamps it from the globals, while a
    // peer's Send is given the session and sequence as arguments.
    static SGamePacket TurnMessage(int32_t kind, int32_t value)
    {
        SGamePacket p = Match_MakeGameMessage(kind);
        Match_PutMessageWord(p, 8, value);
        return p;
    }

    std::unique_ptr<testsupport::CMessagePeer> first, second;
};

TEST_F(GameMessages, TheCodecLaysOutKindHeaderAndPayloadLittleEndian)
{
    SGamePacket p = Match_MakeGameMessage(0x01020304);
    Match_StampGameMessage(p, 0xBEEF, 0x12345);
    Match_PutMessageShort(p, 14, -2);
    Match_PutMessageByte(p, 591, 9);
    Match_PutMessageWord(p, 590, 7); // past the end: nothing
    EXPECT_EQ((std::vector<uint8_t>(p.begin(), p.begin() + 8)),
              (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 0xEF, 0xBE, 0x45, 0x23}));
    EXPECT_EQ(Match_GetMessageShort(p, 14), -2);
    EXPECT_EQ(Match_GetMessageByte(p, 591), 9);
    // Byte 591 holds 9, so a partial read would give 9 x 256 = 2304; the zero shows that a word
    // reaching past the end is not read at all.
    EXPECT_EQ(Match_GetMessageWord(p, 590), 0);
    EXPECT_EQ(Match_GetMessageSession(p), 0xBEEF);
    EXPECT_EQ(Match_GetMessageSequence(p), 0x2345) << "the low 16 bits of the counter";
    EXPECT_EQ(Match_TransportChannel(1, 47), 236);
}

TEST_F(GameMessages, OfflineSendsGoNowhereButCountAndReceivesFindNothing)
{
    g_IsMatchHost = 1;
    g_GameMessageSeq = 41;
    SGamePacket p = TurnMessage(2, 1);
    // The packet is stamped in place with the counter's value before the counter moves on, so 41
    // goes into the header and 42 is left for the next message. Having no recipient is not a
    // failure.
    EXPECT_TRUE(Match_SendGameMessage(0, p, kTurnChannel));
    EXPECT_EQ(g_GameMessageSeq, 42);
    EXPECT_EQ(Match_GetMessageSequence(p), 41);
    EXPECT_EQ(Match_GetMessageSession(p), kSession);
    SGamePacket in{};
    EXPECT_FALSE(Match_ReceiveGameMessage(1, in, kTurnChannel));
}

TEST_F(GameMessages, TheHostSendsItsOwnToTheRemotePlayersOnItsChannel)
{
    HostWithTwoClients();
    g_Players[2].controllerKind = kControllerLocalCpu; // not a recipient
    g_GameMessageSeq = 5;
    SGamePacket p = TurnMessage(8, 3);
    EXPECT_TRUE(Match_SendGameMessage(0, p, kTurnChannel));
    SGamePacket in{};
    uint64_t from = 0;
    ASSERT_TRUE(first->Receive(0, kTurnChannel, in, &from));
    EXPECT_EQ(from, Self());
    EXPECT_EQ(in, p);
    EXPECT_EQ(Match_GetMessageSequence(in), 5);
    EXPECT_FALSE(second->Receive(0, kTurnChannel, in)) << "a computer seat receives nothing";
}

TEST_F(GameMessages, TheHostAcceptsAClientsMessageAndRelaysItUnchanged)
{
    HostWithTwoClients();
    // The arguments after the packet are the acting player, channel, session and sequence. 77 is
    // unlike the host's own counter, which stands at 0, so the relayed header shows whose number
    // it carries.
    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 4), 1, kTurnChannel, kSession, 77));
    SGamePacket in{};
    ASSERT_TRUE(Match_ReceiveGameMessage(1, in, kTurnChannel));
    EXPECT_EQ(Match_GetMessageKind(in), 8);
    EXPECT_EQ(Match_GetMessageWord(in, 8), 4);
    EXPECT_EQ(g_GameMessageSeq, 1) << "an accepted receive counts; the relay does not";

    SGamePacket relayed{};
    uint64_t from = 0;
    // The client's message came in on 236 but goes out on 235, under the host's Steam id, so the
    // other client needs only the host's channel to hear it.
    ASSERT_TRUE(second->Receive(0, kTurnChannel, relayed, &from)) << "on the host's channel 0 + 5 x 47";
    EXPECT_EQ(from, Self());
    EXPECT_EQ(relayed, in);
    EXPECT_EQ(Match_GetMessageSequence(relayed), 77) << "the first sender's header";
    EXPECT_FALSE(first->Receive(0, kTurnChannel, relayed)) << "never back to its sender";
}

TEST_F(GameMessages, AWrongSessionOrSenderIsRefusedAndTheNextPacketStillArrives)
{
    HostWithTwoClients();
    SGamePacket in{};
    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 1), 1, kTurnChannel, kSession + 1, 0));
    EXPECT_FALSE(Match_ReceiveGameMessage(1, in, kTurnChannel)) << "the old session";
    ASSERT_TRUE(second->Send(Self(), TurnMessage(8, 2), 1, kTurnChannel, kSession, 0));
    EXPECT_FALSE(Match_ReceiveGameMessage(1, in, kTurnChannel)) << "member 2 on player 1's channel";
    EXPECT_EQ(g_GameMessageSeq, 0);
    SGamePacket relayed{};
    EXPECT_FALSE(second->Receive(0, kTurnChannel, relayed)) << "a refused packet is not relayed";

    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 3), 1, kTurnChannel, kSession, 0));
    // One call is enough, because each refused packet was taken off the channel by the call that
    // refused it.
    ASSERT_TRUE(Match_ReceiveGameMessage(1, in, kTurnChannel));
    EXPECT_EQ(Match_GetMessageWord(in, 8), 3);
}

TEST_F(GameMessages, APacketOfTheWrongSizeIsDiscardedWithoutBlockingItsChannel)
{
    HostWithTwoClients();
    const int32_t channel = Match_TransportChannel(1, kTurnChannel);
    ASSERT_TRUE(first->SendRaw(Self(), std::vector<uint8_t>(100, 0x11), channel));
    ASSERT_TRUE(first->SendRaw(Self(), std::vector<uint8_t>(600, 0x22), channel));
    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 5), 1, kTurnChannel, kSession, 0));
    SGamePacket in{};
    // Each call takes one packet off the channel and reports false for a discarded one, so false
    // does not mean that the channel is empty: the third call still finds the message with 5.
    EXPECT_FALSE(Match_ReceiveGameMessage(1, in, kTurnChannel));
    EXPECT_FALSE(Match_ReceiveGameMessage(1, in, kTurnChannel));
    ASSERT_TRUE(Match_ReceiveGameMessage(1, in, kTurnChannel));
    EXPECT_EQ(Match_GetMessageWord(in, 8), 5);
}

TEST_F(GameMessages, AClientSendsToTheHostAndReadsOnlyTheHostsChannel)
{
    ClientOfFirst();
    SGamePacket p = TurnMessage(2, 1);
    EXPECT_TRUE(Match_SendGameMessage(1, p, kTurnChannel));
    SGamePacket in{};
    ASSERT_TRUE(first->Receive(1, kTurnChannel, in)) << "on the acting player's channel 1 + 5 x 47";
    EXPECT_EQ(in, p);

    // Another client sends to this machine directly: never read, whatever its channel.
    ASSERT_TRUE(second->Send(Self(), TurnMessage(8, 9), 0, kTurnChannel, kSession, 0));
    // The message waits on 235, the very channel the host uses, so it is its sender that rules it
    // out.
    EXPECT_FALSE(Match_ReceiveGameMessage(2, in, kTurnChannel));
    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 6), 0, kTurnChannel, kSession, 0));
    // Player 2 is asked for, yet the message was sent as player 0: a client reads the host's
    // channel 235 whichever player is acting, since the host relays the other clients' messages
    // there.
    ASSERT_TRUE(Match_ReceiveGameMessage(2, in, kTurnChannel));
    EXPECT_EQ(Match_GetMessageWord(in, 8), 6);
}

TEST_F(GameMessages, TheHostDrawsTheSeedAndTheClientTakesIt)
{
    HostWithTwoClients();
    g_MatchSeedKnown = 0;
    Match_ExchangeMatchSeed();
    ASSERT_TRUE(g_MatchSeedKnown);
    const uint16_t seed = g_MatchSeed;
    SGamePacket in{};
    ASSERT_TRUE(first->Receive(0, kMatchSeedChannel, in));
    EXPECT_EQ(Match_GetMessageKind(in), kMatchSeedKind);
    EXPECT_EQ(uint16_t(Match_GetMessageShort(in, 8)), seed);
    // ClientOfFirst builds its peers under the same ids, 501 and 502, and its assignments would
    // construct them before the old ones were destroyed.
    first.reset();
    second.reset();

    ClientOfFirst();
    g_MatchSeedKnown = 0;
    // With nothing received yet the exchange returns without a seed, so it has to be called again
    // once the host's message is there.
    Match_ExchangeMatchSeed();
    EXPECT_FALSE(g_MatchSeedKnown) << "waits for the host";
    SGamePacket seedMessage = Match_MakeGameMessage(kMatchSeedKind);
    // 60001 does not fit a signed short: it travels as 60001 - 65536 = -5535 and must be read back
    // as unsigned to give 60001 again.
    Match_PutMessageShort(seedMessage, 8, int16_t(uint16_t(60001)));
    ASSERT_TRUE(first->Send(Self(), seedMessage, 0, kMatchSeedChannel, kSession, 0));
    Match_ExchangeMatchSeed();
    EXPECT_TRUE(g_MatchSeedKnown);
    EXPECT_EQ(g_MatchSeed, 60001);
}

TEST_F(GameMessages, TheResultNoticeRenewsTheSessionAndTheOldOnesMessagesAreRefused)
{
    HostWithTwoClients();
    g_LocalPlayer = 0;
    g_LobbyMembers[1].state = 1;
    g_LobbyMembers[2].state = 0; // left: no notice
    Match_BroadcastMatchResult();
    EXPECT_EQ(g_PrevSessionId, kSession);
    EXPECT_NE(g_SessionId, kSession);
    EXPECT_EQ(g_RoomInMatch, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g_Players[size_t(i)].seatState, 3);

    std::vector<uint8_t> notice;
    // The notice goes out raw on channel 32, outside the game message format, as four
    // little-endian 16-bit words.
    ASSERT_TRUE(first->ReceiveRaw(32, notice));
    ASSERT_EQ(notice.size(), 8u);
    const auto word = [&notice](int i) { return uint16_t(notice[size_t(2 * i)] | notice[size_t(2 * i + 1)] << 8); };
    EXPECT_EQ(word(0), 6);
    EXPECT_EQ(word(1), 0) << "the host's local player";
    EXPECT_EQ(word(2), kSession);
    EXPECT_EQ(word(3), g_SessionId);
    EXPECT_FALSE(second->ReceiveRaw(32, notice));

    // This client still stamps the old session; once it uses the number from the notice, the same
    // channel accepts it.
    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 1), 1, kTurnChannel, kSession, 0));
    SGamePacket in{};
    EXPECT_FALSE(Match_ReceiveGameMessage(1, in, kTurnChannel)) << "a late message of the finished match";
    ASSERT_TRUE(first->Send(Self(), TurnMessage(8, 2), 1, kTurnChannel, g_SessionId, 0));
    EXPECT_TRUE(Match_ReceiveGameMessage(1, in, kTurnChannel));
}

TEST_F(GameMessages, TheNetworkIsBusyWhileANoticeOrThePauseMenuHoldsIt)
{
    EXPECT_TRUE(Match_IsNetworkSyncIdle());
    g_PauseMenu.inputHold = 1;
    EXPECT_FALSE(Match_IsNetworkSyncIdle());
    // Cleared so that the notice alone makes the network busy below; either cause is enough by
    // itself.
    g_PauseMenu.inputHold = 0;
    g_OnlineMatchNotice.kind = 4;
    EXPECT_FALSE(Match_IsNetworkSyncIdle());
}

} // namespace
