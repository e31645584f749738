// The upkeep of an online match: when the notices end (tables of the timings on the host and on a
// client), the wait for members who load the match, the host's answer to a spectator's seat
// request (the button delay, the seat it picks, the answers the peers get), the seat answers a
// client takes or drops, the member-info blocks, the heartbeat that drops a silent member and
// hands its seat to a computer, and leaving after three auto-played turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/online_upkeep.h"
#include "match/pause_menu.h"
#include "engine/byte_order.h"
#include "online/match_members.h"
#include "online/session_members.h"
#include "online/seat_messages.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/screens/settings_screen.h"
#include "tests/match/match_test_support.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"

namespace {

constexpr uint16_t kSession = 0x5151;
constexpr int32_t kSnapshotChannel = 25;

class OnlineUpkeep : public matchtest::MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        testsupport::StartOnlineSession(kSession);
        g_OnlineUpkeep = SOnlineUpkeep();
        g_LocalTakingOverSeat = 0;
        g_MatchState.tallies = SMatchTallies();
        g_ResolutionWidth = 1280;
        g_ResolutionHeight = 720;
        g_LobbyMembers.assign(8, SLobbyMember());
        for (CInGamePlayer& p : g_Players)
            p.controllerKind = kControllerLocalCpu;
    }
    void TearDown() override
    {
        peers.clear();
        testsupport::EndOnlineSession();
        g_PauseMenu = SPauseMenu();
        MatchTest::TearDown();
    }
    uint64_t Self() const { return Net_GetSteamServices()->GetUserId(); }
    testsupport::CMessagePeer& AddPeer(uint32_t account)
    {
        peers.push_back(std::make_unique<testsupport::CMessagePeer>(account, "Peer"));
        testsupport::AcceptPeerSession(peers.back()->Id());
        return *peers.back();
    }
    // This machine hosts from seat 0; a spectator waits in record 4 (slot 54).
    testsupport::CMessagePeer& HostWithSpectator()
    {
        g_IsMatchHost = 1;
        g_LocalPlayer = 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = Self();
        g_Players[0].controllerKind = kControllerLocalHuman;
        testsupport::SetLobbyMember(0, Self(), 1);
        testsupport::CMessagePeer& s = AddPeer(701);
        testsupport::SetLobbyMember(4, s.Id(), 2);
        for (SLobbyMember& m : g_LobbyMembers)
            m.lastHeardTime = g_FrameTickCount;
        return s;
    }
    // This machine is a client in seat 1; the host (a peer) is record 0.
    testsupport::CMessagePeer& ClientOfPeerHost()
    {
        testsupport::CMessagePeer& host = AddPeer(702);
        g_IsMatchHost = 0;
        g_LocalPlayer = 1;
        g_HostMemberIndex = 0;
        g_HostSteamId = host.Id();
        testsupport::SetLobbyMember(0, host.Id(), 1);
        testsupport::SetLobbyMember(1, Self(), 1);
        g_Players[0].controllerKind = kControllerRemoteHuman;
        g_Players[1].controllerKind = kControllerLocalHuman;
        for (int i = 2; i < 4; ++i)
            g_Players[size_t(i)].controllerKind = kControllerRemoteCpu;
        for (SLobbyMember& m : g_LobbyMembers)
            m.lastHeardTime = g_FrameTickCount;
        return host;
    }
    void Raise(int kind)
    {
        g_OnlineMatchNotice.kind = kind;
        g_OnlineMatchNotice.updatesSinceRaised = 0;
    }
    // Runs the notice's handling once per 16 ms frame until it ends or `ms` have passed; the ms
    // it took, or -1.
    int RunNoticeFor(int ms, bool withHeartbeat = false)
    {
        for (int t = 0; t <= ms; t += 16) {
            Match_UpdateOnlineNotice();
            if (g_OnlineMatchNotice.kind == 0)
                return t;
            if (withHeartbeat)
                Match_RunOnlineHeartbeat(false);
            g_FrameTickCount += 16;
        }
        return -1;
    }
    std::vector<uint8_t> ReadRaw(testsupport::CMessagePeer& peer, int32_t channel)
    {
        std::vector<uint8_t> bytes;
        return peer.ReceiveRaw(channel, bytes) ? bytes : std::vector<uint8_t>();
    }
    void ClickAt(int x, int y)
    {
        g_MatchInput.mouseX = x;
        g_MatchInput.mouseY = y;
        g_MatchInput.leftButton = INPUT_PRESSED;
    }
    std::vector<std::unique_ptr<testsupport::CMessagePeer>> peers;
};

std::vector<uint8_t> Bytes(const auto& message) { return std::vector<uint8_t>(message.begin(), message.end()); }

// When notices end: kinds 1..9 by the local member's last-heard time (5.5 s host, 5 s client), the
// load wait by its time-out (10.5 s host, 10 s client), counted from the last-heard time and not
// from the raise, and not put off by the heartbeat that refreshes the local record meanwhile.
TEST_F(OnlineUpkeep, NoticesEndOnTime)
{
    struct Row {
        bool host;
        int kind;
        int heardBeforeRaiseMs;
        int endsAfterMs;
    } rows[] = {
        {true, 1, 0, 5500},   {false, 1, 0, 5000},  {true, 2, 0, 5500},     {false, 3, 0, 5000},
        {false, 4, 0, 5000},  {true, 1, 3000, 2500}, {false, 2, 3000, 2000}, {true, 10, 0, 10500},
        {false, 10, 0, 10000}, {false, 10, 4000, 6000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.host ? "host" : "client") << " kind " << r.kind << " heard "
                                        << r.heardBeforeRaiseMs << " ms before");
        peers.clear();
        g_LobbyMembers.assign(8, SLobbyMember());
        r.host ? (void)HostWithSpectator() : (void)ClientOfPeerHost();
        if (r.kind == 10) { // a joiner that never confirms its load
            g_LobbyMembers[5].state = 2;
            g_LobbyMembers[5].steamId = 12345;
            g_LobbyMembers[5].loadFlags[0] = 1;
            g_LobbyMembers[5].lastHeardTime = g_FrameTickCount;
        }
        g_OnlineUpkeep = SOnlineUpkeep();
        Net_GetLocalMember()->lastHeardTime = g_FrameTickCount - uint64_t(r.heardBeforeRaiseMs);
        g_MatchState.tallies.lastHeartbeat = g_FrameTickCount;
        Raise(r.kind);
        const int took = RunNoticeFor(20000, true);
        EXPECT_GE(took, r.endsAfterMs);
        EXPECT_LT(took, r.endsAfterMs + 16);
        if (r.kind == 10) {
            EXPECT_EQ(g_LobbyMembers[5].loadFlags[1], 1) << "treated as loaded after the time-out";
        }
        for (const SLobbyMember& m : g_LobbyMembers)
            EXPECT_EQ(m.lastHeardTime, g_FrameTickCount) << "ending a notice hears every member now";
    }
}

TEST_F(OnlineUpkeep, ARequestingSpectatorGetsNoSeatNoticeOnceFourHumansPlay)
{
    ClientOfPeerHost();
    Raise(11);
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 11);
    g_Players[2].controllerKind = g_Players[3].controllerKind = kControllerRemoteHuman;
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 5);
}

// A spectator's request raises the host's notice only from the member it names, in this session,
// while it waits in state 2; a request that comes while a notice is pending waits its turn.
TEST_F(OnlineUpkeep, TheHostTakesSeatRequestsOnlyFromTheMemberTheyName)
{
    testsupport::CMessagePeer& spectator = HostWithSpectator();
    testsupport::CMessagePeer& other = AddPeer(703);
    g_LobbyMembers[5].steamId = other.Id();
    g_LobbyMembers[5].state = 2;
    const auto poll = [] {
        g_FrameTickCount += 100;
        Match_PollOnlineSession();
    };
    ASSERT_TRUE(other.SendRaw(Self(), Bytes(Net_MakeSeatRequest(54, kSession)), kSeatRequestChannel));
    ASSERT_TRUE(spectator.SendRaw(Self(), Bytes(Net_MakeSeatRequest(54, kSession + 1)), kSeatRequestChannel));
    ASSERT_TRUE(spectator.SendRaw(Self(), {1, 2, 3}, kSeatRequestChannel));
    poll();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0) << "forged sender, old session and a short packet refused";

    g_LobbyMembers[4].state = 1;
    ASSERT_TRUE(spectator.SendRaw(Self(), Bytes(Net_MakeSeatRequest(54, kSession)), kSeatRequestChannel));
    poll();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0) << "a member already playing asks for no seat";

    g_LobbyMembers[4].state = 2;
    Raise(4);
    ASSERT_TRUE(spectator.SendRaw(Self(), Bytes(Net_MakeSeatRequest(54, kSession)), kSeatRequestChannel));
    poll();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 4) << "the request waits behind the pending notice";
    Match_EndOnlineNotice();
    poll();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 12);
    EXPECT_EQ(g_OnlineMatchNotice.member, 54);
}

// The buttons of the host's notice wait 1000 updates; accepting gives a computer seat and tells
// every connected member; refusing tells only the requester.
TEST_F(OnlineUpkeep, TheHostAcceptsOrRefusesASeatRequestWithTheNoticeButtons)
{
    testsupport::CMessagePeer& spectator = HostWithSpectator();
    testsupport::CMessagePeer& client = AddPeer(704);
    g_LobbyMembers[1].steamId = client.Id();
    g_LobbyMembers[1].state = 1;
    g_Players[1].controllerKind = kControllerRemoteHuman;
    g_Players[3].steamId = spectator.Id(); // its own seat before it left
    const int cx = 640, cy = 360;

    Raise(12);
    g_OnlineMatchNotice.member = 54;
    for (int u = 0; u < kSeatButtonsDelayUpdates; ++u) {
        ClickAt(cx - 100, cy + 100);
        Match_UpdateOnlineNotice();
    }
    EXPECT_EQ(g_OnlineMatchNotice.kind, 12) << "no button during the first 1000 updates";
    ClickAt(cx - 100, cy + 100);
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    EXPECT_EQ(g_Players[3].takeoverMember, 54) << "its old seat comes back to it";
    EXPECT_EQ(Bytes(Net_MakeSeatAnswer(54, 3, kSession)), ReadRaw(spectator, kSeatAnswerChannel));
    EXPECT_EQ(Bytes(Net_MakeSeatAnswer(54, 3, kSession)), ReadRaw(client, kSeatAnswerChannel));
    EXPECT_EQ(g_MatchInput.leftButton, INPUT_HELD);
    ASSERT_FALSE(g_ChatSystemLines.empty());
    EXPECT_NE(g_ChatSystemLines.back().find("CHAT_SYSTEM_PLAYERTAKEOVER"), std::string::npos);

    Raise(12);
    g_OnlineMatchNotice.member = 54;
    g_OnlineMatchNotice.updatesSinceRaised = kSeatButtonsDelayUpdates;
    ClickAt(cx + 100, cy + 100);
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    EXPECT_EQ(Bytes(Net_MakeSeatAnswer(54, kSeatRefused, kSession)), ReadRaw(spectator, kSeatAnswerChannel));
    EXPECT_TRUE(ReadRaw(client, kSeatAnswerChannel).empty()) << "the refusal goes to the requester only";

    // The requester's record freed while the notice waits: the notice ends and seats nobody.
    Raise(12);
    g_OnlineMatchNotice.member = 54;
    g_OnlineMatchNotice.updatesSinceRaised = kSeatButtonsDelayUpdates;
    const SLobbyMember requester = g_LobbyMembers[4];
    g_LobbyMembers[4] = SLobbyMember();
    g_Players[3].takeoverMember = -1;
    ClickAt(cx - 100, cy + 100);
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    for (const CInGamePlayer& p : g_Players)
        EXPECT_EQ(p.takeoverMember, -1) << "no seat for a member who is gone";
    EXPECT_TRUE(ReadRaw(client, kSeatAnswerChannel).empty());
    g_LobbyMembers[4] = requester;

    for (CInGamePlayer& p : g_Players)
        p.controllerKind = kControllerRemoteHuman;
    Raise(12);
    g_OnlineMatchNotice.member = 54;
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0) << "four held seats: the request vanishes";
    EXPECT_TRUE(ReadRaw(spectator, kSeatAnswerChannel).empty()) << "without an answer";
}

TEST_F(OnlineUpkeep, TheTakenOverSeatPrefersTheMembersOwnThenAFreshComputerSeat)
{
    g_Players[0].controllerKind = kControllerLocalHuman;
    g_Players[1].steamId = 77;
    g_Players[2].steamId = 88;
    EXPECT_EQ(Match_ChooseTakeoverSeat(88), 2);
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(Match_ChooseTakeoverSeat(99), 3) << "the only computer seat that never had a member";
    g_Players[3].takeoverMember = 55;
    const int pick = Match_ChooseTakeoverSeat(99);
    EXPECT_TRUE(pick == 1 || pick == 2);
    g_Players[1].controllerKind = g_Players[2].controllerKind = kControllerRemoteHuman;
    EXPECT_EQ(Match_ChooseTakeoverSeat(99), -1);
}

// A client takes seat answers only from the host of its session, and only for a seat and a member
// that exist.
TEST_F(OnlineUpkeep, AClientTakesSeatAnswersOnlyFromTheHost)
{
    testsupport::CMessagePeer& host = ClientOfPeerHost();
    testsupport::CMessagePeer& stranger = AddPeer(705);
    g_LocalPlayer = 54; // this machine watches from record 4
    g_LobbyMembers[4] = g_LobbyMembers[1];
    g_LobbyMembers[1] = SLobbyMember();
    g_Players[1].controllerKind = kControllerRemoteCpu;
    const auto poll = [] {
        g_FrameTickCount += 100;
        Match_PollOnlineSession();
    };
    ASSERT_TRUE(stranger.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(54, 2, kSession)), kSeatAnswerChannel));
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(54, 2, kSession - 1)), kSeatAnswerChannel));
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(54, 7, kSession)), kSeatAnswerChannel));
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(99, 2, kSession)), kSeatAnswerChannel));
    poll();
    for (const CInGamePlayer& p : g_Players)
        EXPECT_EQ(p.takeoverMember, -1);
    EXPECT_EQ(g_OnlineMatchNotice.kind, 4) << "a seat past the four players is a refusal";
    EXPECT_TRUE(g_ChatSystemLines.empty());

    Raise(11);
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(54, kSeatRefused, kSession)), kSeatAnswerChannel));
    poll();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 4);
    EXPECT_EQ(g_LobbyMembers[4].lastRequestTime, g_FrameTickCount);

    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(54, 2, kSession)), kSeatAnswerChannel));
    poll();
    EXPECT_EQ(g_Players[2].takeoverMember, 54);
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    EXPECT_EQ(g_LocalTakingOverSeat, 1);
    ASSERT_EQ(g_ChatSystemLines.size(), 1u);
    EXPECT_NE(g_ChatSystemLines.back().find("CHAT_SYSTEM_PLAYERTAKEOVER"), std::string::npos);

    // Member 9 (slot 59) takes a seat too, but the chat names only the first eight records.
    g_LobbyMembers.resize(10);
    g_LobbyMembers[9].state = 2;
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeSeatAnswer(59, 3, kSession)), kSeatAnswerChannel));
    poll();
    EXPECT_EQ(g_Players[3].takeoverMember, 59);
    EXPECT_EQ(g_ChatSystemLines.size(), 1u);
}

TEST_F(OnlineUpkeep, MemberInfoBlocksRoundTripAndBadOnesAreRefused)
{
    ClientOfPeerHost();
    SLobbyMember m;
    m.steamId = 0x0110000100ABCDEFull;
    m.state = 2;
    m.nameCode[0] = 33;
    m.level = 12;
    m.onlineWins = 4;
    m.loadFlags[0] = 1;
    m.unitId = 20034;
    m.petId = -1;
    SMemberInfo block = Net_PackMemberInfo(5, m);
    ASSERT_TRUE(Net_ApplyMemberInfo(block));
    const SLobbyMember& got = g_LobbyMembers[5];
    EXPECT_EQ(got.steamId, m.steamId);
    EXPECT_EQ(got.state, 2);
    EXPECT_EQ(got.nameCode[0], 33);
    EXPECT_EQ(got.level, 12);
    EXPECT_EQ(got.onlineWins, 4);
    EXPECT_EQ(got.loadFlags[0], 1);
    EXPECT_EQ(got.unitId, 20034);
    EXPECT_EQ(got.petId, -1);

    EXPECT_EQ(got.lastHeardTime, g_FrameTickCount);
    g_LobbyMembers[5] = SLobbyMember();
    block[0] = 55; // the same record by its slot id
    ASSERT_TRUE(Net_ApplyMemberInfo(block));
    EXPECT_EQ(g_LobbyMembers[5].steamId, m.steamId);

    block[0] = 8; // past the table
    EXPECT_FALSE(Net_ApplyMemberInfo(block));
    block = Net_PackMemberInfo(5, m);
    block[16] = 3; // no such state
    EXPECT_FALSE(Net_ApplyMemberInfo(block));
    block = Net_PackMemberInfo(1, m); // this machine's own record under another id
    EXPECT_FALSE(Net_ApplyMemberInfo(block));
    EXPECT_EQ(g_LobbyMembers[1].steamId, Self());
}

// A client hears of a member who joined the running match only from the host of its session: the
// record is filled, the member announced in the chat; a short message is read and has no effect.
TEST_F(OnlineUpkeep, AClientTakesTheHostsWordOfAJoinedMember)
{
    testsupport::CMessagePeer& host = ClientOfPeerHost();
    testsupport::CMessagePeer& stranger = AddPeer(707);
    SLobbyMember joiner;
    joiner.steamId = 0x0110000100ABCDEFull;
    joiner.state = 2;
    joiner.unitId = 100;
    std::vector<uint8_t> message(kMemberInfoMessageBytes, 0);
    Match_PutLe16(message.data(), kSession);
    const SMemberInfo block = Net_PackMemberInfo(6, joiner);
    std::copy(block.begin(), block.end(), message.begin() + 8);
    std::vector<uint8_t> stale = message;
    Match_PutLe16(stale.data(), kSession - 1);
    const std::vector<uint8_t> shortened(message.begin(), message.end() - 1);
    ASSERT_TRUE(stranger.SendRaw(Self(), message, kMemberJoinedChannel));
    ASSERT_TRUE(host.SendRaw(Self(), stale, kMemberJoinedChannel));
    ASSERT_TRUE(host.SendRaw(Self(), shortened, kMemberJoinedChannel));
    g_FrameTickCount += 100;
    Match_PollOnlineSession();
    EXPECT_EQ(g_LobbyMembers[6].steamId, 0u);
    EXPECT_TRUE(g_ChatSystemLines.empty());

    ASSERT_TRUE(host.SendRaw(Self(), message, kMemberJoinedChannel));
    g_FrameTickCount += 100;
    Match_PollOnlineSession();
    EXPECT_EQ(g_LobbyMembers[6].steamId, joiner.steamId);
    EXPECT_EQ(g_LobbyMembers[6].state, 2);
    ASSERT_EQ(g_ChatSystemLines.size(), 1u);
    EXPECT_EQ(g_ChatSystemLines.back().rfind("CHAT_SYSTEM_PLAYERJOINEDLOBBY", 0), 0u);
}

// The host drops a member silent for 30 s: its seat goes to a computer and the others hear of it;
// a client applies the drop the host announces, and losing the host shows the notice.
TEST_F(OnlineUpkeep, SilentMembersAreDroppedAndTheirSeatsTakenOver)
{
    HostWithSpectator();
    testsupport::CMessagePeer& quiet = AddPeer(706);
    g_LobbyMembers[2].steamId = quiet.Id();
    g_LobbyMembers[2].state = 1;
    g_Players[2].controllerKind = kControllerRemoteHuman;
    g_Players[2].autoPlay = 1;
    testsupport::CMessagePeer& spectator = *peers[0];
    const uint64_t start = g_FrameTickCount;
    for (SLobbyMember& m : g_LobbyMembers)
        m.lastHeardTime = start;
    std::vector<uint8_t> beat;
    for (int t = 0; t <= 30000; t += 500) {
        g_FrameTickCount = start + uint64_t(t);
        if (t < 30000) {
            ASSERT_TRUE(spectator.SendRaw(Self(), Bytes(Net_MakeHeartbeat(200, 54, kSession, 0)), kHeartbeatChannel));
        }
        Match_RunOnlineHeartbeat(false);
        if (t == 29500) {
            EXPECT_EQ(g_Players[2].controllerKind, kControllerRemoteHuman) << "heard 29.5 s ago: still playing";
        }
    }
    EXPECT_EQ(g_Players[2].controllerKind, kControllerLocalCpu) << "the computer takes the seat over";
    EXPECT_EQ(g_Players[2].autoPlay, 0);
    EXPECT_EQ(g_LobbyMembers[2].steamId, 0u);
    EXPECT_EQ(g_LobbyMembers[4].state, 2) << "the spectator kept sending";
    bool toldDrop = false;
    for (std::vector<uint8_t> b; spectator.ReceiveRaw(kHeartbeatChannel, b);)
        toldDrop = toldDrop || b == Bytes(Net_MakeHeartbeat(kDropLostConnection, 2, kSession, 0));
    EXPECT_TRUE(toldDrop);
    for (std::vector<uint8_t> b; quiet.ReceiveRaw(kHeartbeatChannel, b);)
        EXPECT_NE(b, Bytes(Net_MakeHeartbeat(kDropLostConnection, 2, kSession, 0))) << "the dropped member is not told";

    peers.clear();
    g_LobbyMembers.assign(8, SLobbyMember());
    testsupport::CMessagePeer& host = ClientOfPeerHost();
    g_LobbyMembers[3].steamId = 4242;
    g_LobbyMembers[3].state = 1;
    g_Players[3].controllerKind = kControllerRemoteHuman;
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeHeartbeat(kDropLeftLobby, 3, kSession, 0)), kHeartbeatChannel));
    g_FrameTickCount += 500;
    Match_RunOnlineHeartbeat(false);
    EXPECT_EQ(g_Players[3].controllerKind, kControllerRemoteCpu);
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeHeartbeat(kDropLostConnection, 0, kSession, 0)), kHeartbeatChannel));
    g_FrameTickCount += 500;
    Match_RunOnlineHeartbeat(false);
    EXPECT_EQ(g_Players[0].controllerKind, kControllerRemoteHuman) << "only the host itself drops the host";
    g_FrameTickCount += 30000;
    Net_UpdateMatchHeartbeat();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 2) << "the host was lost";
    EXPECT_EQ(g_MatchState.tallies.leaveRequested, 1) << "no machine takes the match over yet";
}

// A member who joined the running match gets the snapshot at the chapter start and holds it with
// notice 10 until its load is confirmed (only in this session); the others then hear of it.
TEST_F(OnlineUpkeep, AJoiningMemberGetsTheSnapshotAndTheNoticeWaitsForItsLoad)
{
    testsupport::CMessagePeer& spectator = HostWithSpectator();
    testsupport::CMessagePeer& client = AddPeer(707);
    g_LobbyMembers[1].steamId = client.Id();
    g_LobbyMembers[1].state = 1;
    g_Players[1].controllerKind = kControllerRemoteHuman;
    EXPECT_TRUE(Match_PollMembersAtChapterStart());
    EXPECT_EQ(g_OnlineMatchNotice.kind, 10);
    EXPECT_EQ(ReadRaw(spectator, kSnapshotChannel).size(), 8760u);
    EXPECT_EQ(g_LobbyMembers[4].loadFlags[0], 1);
    EXPECT_FALSE(Match_PollMembersAtChapterStart()) << "once sent, the snapshot is not sent again";
    g_OnlineMatchNotice.kind = 10;

    SGamePacket loaded = Match_MakeGameMessage(4);
    Match_StampGameMessage(loaded, kSession - 1, 0);
    ASSERT_TRUE(spectator.SendRaw(Self(), std::vector<uint8_t>(loaded.begin(), loaded.end()), kLoadedChannel));
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 10) << "a confirmation of another session counts for nothing";
    Match_StampGameMessage(loaded, kSession, 0);
    SGamePacket otherKind = Match_MakeGameMessage(5);
    Match_StampGameMessage(otherKind, kSession, 0);
    ASSERT_TRUE(spectator.SendRaw(Self(), std::vector<uint8_t>(otherKind.begin(), otherKind.end()), kLoadedChannel));
    ASSERT_TRUE(spectator.SendRaw(Self(), std::vector<uint8_t>(loaded.begin(), loaded.begin() + 8), kLoadedChannel));
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 10) << "only a whole message of the loaded kind confirms";
    ASSERT_TRUE(spectator.SendRaw(Self(), std::vector<uint8_t>(loaded.begin(), loaded.end()), kLoadedChannel));
    Match_UpdateOnlineNotice();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    const std::vector<uint8_t> info = ReadRaw(client, kMemberInfoChannel);
    ASSERT_EQ(info.size(), kMemberInfoMessageBytes);
    EXPECT_EQ(info[8], 4) << "the loaded member's record";
}

TEST_F(OnlineUpkeep, TheMatchIsLeftAfterThreeAutoPlayedTurns)
{
    ClientOfPeerHost();
    g_MatchState.tallies.remotePlayerCounters[0] = 1;
    g_Players[1].autoTurns = 2;
    EXPECT_FALSE(Match_ShouldLeaveForInactivity());
    g_Players[1].autoTurns = 3;
    EXPECT_TRUE(Match_ShouldLeaveForInactivity());
    g_LobbyMembers[1].state = 2;
    EXPECT_FALSE(Match_ShouldLeaveForInactivity()) << "a member joining the match is not its player yet";
    g_LobbyMembers[1].state = 1;
    g_MatchState.tallies.remotePlayerCounters[0] = 0;
    EXPECT_FALSE(Match_ShouldLeaveForInactivity()) << "no remote human: nobody waits for this player";
}

} // namespace

// A seat request while the host has the pause menu and the settings open over the match: both
// close, and the buttons are held so the click does not go on to the match.
TEST_F(OnlineUpkeep, ASeatRequestClosesThePauseMenuAndTheSettings)
{
    HostWithSpectator();
    g_PauseMenu.open = 1;
    g_MatchState.tallies.paused = 1;
    g_SettingsScreen.menuOpen = 1;
    Raise(12);
    g_OnlineMatchNotice.member = 54;
    Match_UpdateOnlineNotice();
    EXPECT_FALSE(Game_IsSettingsMenuOpen());
    EXPECT_EQ(g_PauseMenu.open, 0);
    EXPECT_EQ(g_MatchState.tallies.paused, 0);
    EXPECT_EQ(g_MatchInput.leftButton, INPUT_HELD);
    EXPECT_EQ(g_OnlineMatchNotice.kind, 12) << "the request itself waits for the host's answer";
}

// The host's word of the next match's session id: taken from the host in this session only; while
// it is pending the silent host is not timed out (its heartbeats carry the new id).
TEST_F(OnlineUpkeep, AClientKeepsTheNextSessionIdAndDoesNotTimeTheHostOutMeanwhile)
{
    testsupport::CMessagePeer& host = ClientOfPeerHost();
    testsupport::CMessagePeer& stranger = AddPeer(708);
    g_PendingSessionId = 0;
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeHeartbeat(kSessionChangeKind, 0, kSession - 1, 0x7777)), kHeartbeatChannel));
    ASSERT_TRUE(stranger.SendRaw(Self(), Bytes(Net_MakeHeartbeat(kSessionChangeKind, 0, kSession, 0x7778)), kHeartbeatChannel));
    Net_UpdateMatchHeartbeat();
    EXPECT_EQ(g_PendingSessionId, 0) << "another session's tag or another sender changes nothing";
    ASSERT_TRUE(host.SendRaw(Self(), Bytes(Net_MakeHeartbeat(kSessionChangeKind, 0, kSession, 0x7777)), kHeartbeatChannel));
    Net_UpdateMatchHeartbeat();
    EXPECT_EQ(g_PendingSessionId, 0x7777);
    EXPECT_EQ(g_SessionId, kSession) << "taken only when the match is left";

    g_FrameTickCount += 60000;
    Net_UpdateMatchHeartbeat();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 0);
    EXPECT_EQ(g_MatchState.tallies.leaveRequested, 0);
    g_PendingSessionId = 0;
    Net_UpdateMatchHeartbeat();
    EXPECT_EQ(g_OnlineMatchNotice.kind, 2) << "with nothing pending the silent host is lost";
}
