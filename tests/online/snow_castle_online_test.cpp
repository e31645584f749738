// The snow-castle round across machines on the game's codecs. The host builds with its three
// computers while a scripted peer, member 1, builds for its seat: it answers the deal with its
// readiness, places two of its dealt pieces once the clock runs and ends its build. A spectating
// client is then fed what the host sent and relayed, at the frames it did, on the host's one
// channel, over a clean and a lossy, slow link: it builds the same castle piece by piece in stacking order, with the same
// scores and state hash. A machine that joins after two rounds rebuilds the castles from the
// snapshot's castles block.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "engine/debug_log.h"
#include "ingame_events/board_event_services.h"
#include "ingame_events/snow_castle_event.h"
#include "ingame_events/snow_castle_pieces.h"
#include "ingame_events/snow_castle_rules.h"
#include "match/match_state_hash.h"
#include "match/state/game_event_stack.h"
#include "match/state/game_packet.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_resources.h"
#include "match/winner_sequence.h"
#include "online/resume_snapshot.h"
#include "online/steam/steam_services.h"
#include "online/state_snapshot.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_fixture.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

constexpr uint16_t kSession = 0x6363;
constexpr int kFrameLimit = 60 * 150;
constexpr int kRoundChannel = 74, kScoresChannel = 75, kPieceChannel = 76, kClockChannel = 77;

struct SPacketAt {
    int frame = 0;
    int sender = 0, channel = 0;
    SGamePacket packet{};
};

// A piece as every machine holds it: type, owner, order, turn, and its position (a pixel apart at
// most: the records carry thousandths of the plot).
using PieceKey = std::tuple<int, int, int, int, int, int>;

struct SRun {
    std::vector<SPacketAt> sent; // the host's run: what the host and the peer sent
    std::vector<PieceKey> castle;
    std::array<int, 4> scores{};
    uint64_t castleHash = 0, hash = 0;
    int frames = 0;
};

SLinkConditions BadLink()
{
    SLinkConditions bad;
    bad.lossPercent = 25;
    bad.delayMs = 200;
    bad.jitterMs = 120;
    bad.resendMs = 150;
    return bad;
}

std::vector<PieceKey> Keys(const CQZAGameEvent_SnowCastle& event, uint8_t round)
{
    std::vector<PieceKey> keys;
    const auto found = event.Castles().find(round);
    if (found == event.Castles().end())
        return keys;
    for (const auto& p : found->second)
        keys.emplace_back(p->type, p->owner, p->order, p->rotationIndex, p->x, p->y);
    return keys;
}

void ExpectSameCastle(const std::vector<PieceKey>& theirs, const std::vector<PieceKey>& mine)
{
    ASSERT_EQ(theirs.size(), mine.size());
    for (size_t i = 0; i < mine.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::get<0>(theirs[i]), std::get<0>(mine[i])) << "type";
        EXPECT_EQ(std::get<1>(theirs[i]), std::get<1>(mine[i])) << "owner";
        EXPECT_EQ(std::get<2>(theirs[i]), std::get<2>(mine[i])) << "order";
        EXPECT_EQ(std::get<3>(theirs[i]), std::get<3>(mine[i])) << "turn";
        EXPECT_NEAR(std::get<4>(theirs[i]), std::get<4>(mine[i]), 1) << "x";
        EXPECT_NEAR(std::get<5>(theirs[i]), std::get<5>(mine[i]), 1) << "y";
    }
}

class SnowCastleOnline : public ::testing::Test {
protected:
    void TearDown() override
    {
        g_GameEventStack.clear();
        peer.reset();
        other.reset();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
    }

    // A fresh mode-5 match with 40 snow for everybody, on a host or a spectating client, with the
    // peer as the other member (member 1 beside a host, the host beside a client). Beside a host,
    // `other` is member 2 on seat 2 when asked for.
    void Machine(bool host, bool withOther = false)
    {
        peer.reset();
        other.reset();
        testsupport::EndOnlineSession();
        testsupport::SMatchDescription d;
        d.gameMode = 5;
        d.grid = testsupport::RingGrid();
        d.seed = 63;
        testsupport::SetUpMatch(d);
        testsupport::StartTestSteam();
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + (host ? "/host.log" : "/client.log");
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        g_CastleBuildArea = {100, 50, 600, 550};
        g_FrameDeltaMs = 1000.0f / 60.0f;
        g_FrameTickCount = 100000;
        g_WinnerSequence = SWinnerSequence();
        peer = std::make_unique<testsupport::CMessagePeer>(host ? 4502 : 4501, "Peer");
        testsupport::AcceptPeerSession(peer->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        g_SessionId = kSession;
        g_IsMatchHost = host ? 1 : 0;
        g_HostMemberIndex = 0;
        g_HostSteamId = host ? self : peer->Id();
        g_LobbyMembers.assign(2, SLobbyMember());
        g_LobbyMembers[0].steamId = host ? self : peer->Id();
        g_LobbyMembers[1].steamId = host ? peer->Id() : self;
        for (SLobbyMember& m : g_LobbyMembers)
            m.state = 1;
        for (int i = 0; i < 4; ++i) {
            g_Players[size_t(i)].controllerKind = host ? kControllerLocalCpu : kControllerRemoteCpu;
            Match_SetSnowCount(i, 40, true);
        }
        g_Players[1].controllerKind = kControllerRemoteHuman;
        if (withOther) {
            other = std::make_unique<testsupport::CMessagePeer>(4503, "Other");
            testsupport::AcceptPeerSession(other->Id());
            g_LobbyMembers.emplace_back();
            g_LobbyMembers[2].steamId = other->Id();
            g_LobbyMembers[2].state = 1;
            g_Players[2].controllerKind = kControllerRemoteHuman;
        }
        g_LocalPlayer = host ? 0 : -1; // the client watches
        event = Evt_FindSnowCastleEvent();
        ASSERT_NE(event, nullptr);
        g_ChapterCounter = 6;
        g_GameEventStack.clear();
        Evt_CheckSnowCastleRound();
        ASSERT_TRUE(event->IsActive());
    }
    void Frame()
    {
        g_FrameTickCount += 17;
        SteamTest_Advance(17);
        Net_RunSteamCallbacks();
        event->Tick();
    }
    SRun Finish(SRun run) const
    {
        run.castle = Keys(*event, 1);
        run.scores = event->Scores();
        run.castleHash = event->StateHash();
        run.hash = Match_ComputeSharedStateHash();
        return run;
    }
    SGamePacket Message(int32_t kind) const
    {
        SGamePacket packet = Match_MakeGameMessage(kind);
        Match_PutMessageShort(packet, 8, int16_t(uint16_t(g_MatchSeed)));
        return packet;
    }

    // The host's round, the peer building for seat 1: ready on the deal, two of its dealt pieces
    // once the clock runs, then its end.
    SRun Host()
    {
        Machine(true);
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SRun run;
        std::vector<int> mine;
        bool clock = false;
        int placed = 0;
        uint16_t sequence = 0;
        // What the peer sends the host, the host relays to every other machine on its own channel.
        const auto send = [&](const SGamePacket& packet, int channel) {
            peer->Send(self, packet, 1, channel, kSession, sequence++);
            run.sent.push_back({run.frames, 0, channel, packet});
        };
        for (; run.frames < kFrameLimit && event->IsActive(); ++run.frames) {
            Frame();
            for (int sender = 0; sender < 4; ++sender)
                for (int channel : {kRoundChannel, kScoresChannel, kPieceChannel, kClockChannel})
                    for (SGamePacket packet{}; peer->Receive(sender, channel, packet);) {
                        run.sent.push_back({run.frames, sender, channel, packet});
                        const int32_t kind = Match_GetMessageKind(packet);
                        if (kind == 54) {
                            uint8_t payload[24];
                            for (int b = 0; b < 24; ++b)
                                payload[b] = Match_GetMessageByte(packet, 10 + b);
                            const SnowCastleDeal deal = SnowCastle_ReadDeal(payload);
                            for (const auto& slot : deal)
                                mine.push_back(slot[1]);
                            send(Message(55), kRoundChannel);
                        }
                        clock = clock || kind == 63;
                    }
            // Once the clock runs: a tile and a decoration a second apart, then the end.
            if (clock && placed < 2 && run.frames % 60 == 0 && mine.size() == 6) {
                SSnowCastlePieceRecord r;
                r.tag = uint16_t(g_MatchSeed);
                r.type = int8_t(mine[placed == 0 ? 0 : 4]);
                r.owner = 1;
                r.order = int16_t(1000 + placed);
                r.rotation = int8_t(placed == 0 ? 3 : 0);
                r.x = int16_t(400 + 100 * placed);
                r.y = int16_t(800 - 200 * placed);
                uint8_t bytes[kSnowCastleRecordBytes];
                SnowCastle_EncodeRecord(r, bytes);
                SGamePacket packet = Message(62);
                for (size_t b = 0; b < kSnowCastleRecordBytes; ++b)
                    Match_PutMessageByte(packet, 8 + int(b), bytes[b]);
                send(packet, kPieceChannel);
                if (++placed == 2) {
                    SGamePacket end = Message(57);
                    Match_PutMessageByte(end, 10, 1);
                    send(end, kRoundChannel);
                }
            }
        }
        return Finish(run);
    }

    // The spectating client fed everything the host's run saw sent, over the link.
    SRun Client(const SRun& host, const SLinkConditions& link)
    {
        Machine(false);
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SteamTest_Core()->SetLinkConditions(peer->Id(), self, link);
        SRun run;
        size_t next = 0;
        uint16_t sequence = 0;
        for (; run.frames < kFrameLimit && (event->IsActive() || next < host.sent.size()); ++run.frames) {
            for (; next < host.sent.size() && host.sent[next].frame <= run.frames; ++next)
                peer->Send(self, host.sent[next].packet, host.sent[next].sender, host.sent[next].channel, kSession,
                           sequence++);
            Frame();
        }
        return Finish(run);
    }

    SGamePacket Piece(int type, int owner) const
    {
        SSnowCastlePieceRecord r;
        r.tag = uint16_t(g_MatchSeed);
        r.type = int8_t(type);
        r.owner = int8_t(owner);
        r.order = 1000;
        r.x = 500;
        r.y = 500;
        uint8_t bytes[kSnowCastleRecordBytes];
        SnowCastle_EncodeRecord(r, bytes);
        SGamePacket packet = Message(62);
        for (size_t b = 0; b < kSnowCastleRecordBytes; ++b)
            Match_PutMessageByte(packet, 8 + int(b), bytes[b]);
        return packet;
    }
    SGamePacket End(int player) const
    {
        SGamePacket packet = Message(57);
        Match_PutMessageByte(packet, 10, uint8_t(player));
        return packet;
    }

    std::unique_ptr<testsupport::CMessagePeer> peer, other;
    CQZAGameEvent_SnowCastle* event = nullptr;
};

TEST_F(SnowCastleOnline, ASpectatorBuildsTheHostsAndTheRemoteBuildersCastleAlike)
{
    const SRun host = Host();
    ASSERT_LT(host.frames, kFrameLimit) << "the host's round did not end";
    // The peer's two pieces and the computers' are in; seat 1 scored its two.
    int remote = 0, computers = 0;
    for (const PieceKey& k : host.castle)
        (std::get<1>(k) == 1 ? remote : computers) += 1;
    EXPECT_EQ(remote, 2);
    EXPECT_GT(computers, 0);
    EXPECT_GE(host.scores[1], 2);
    for (const SLinkConditions& link : {SLinkConditions(), BadLink()}) {
        SCOPED_TRACE(link.lossPercent ? "lossy, slow link" : "clean link");
        const SRun client = Client(host, link);
        ASSERT_LT(client.frames, kFrameLimit) << "the client's round did not end";
        ExpectSameCastle(client.castle, host.castle);
        EXPECT_EQ(client.scores, host.scores);
        EXPECT_EQ(client.castleHash, host.castleHash);
        EXPECT_EQ(client.hash, host.hash);
        EXPECT_EQ(Match_GetSnowCount(1), 40) << "the snow goes back to the round's start";
    }
}

TEST_F(SnowCastleOnline, AMachineThatJoinsAfterTwoRoundsGetsTheCastlesFromTheSnapshot)
{
    // Two rounds played on the host by its computers alone.
    testsupport::SMatchDescription d;
    d.gameMode = 5;
    d.grid = testsupport::RingGrid();
    testsupport::SetUpMatch(d);
    g_CastleBuildArea = {100, 50, 600, 550};
    g_FrameDeltaMs = 25.0f;
    g_IsMatchHost = 1;
    g_WinnerSequence = SWinnerSequence();
    for (int i = 0; i < 4; ++i)
        Match_SetSnowCount(i, 100, true);
    CQZAGameEvent_SnowCastle* played = Evt_FindSnowCastleEvent();
    ASSERT_NE(played, nullptr);
    for (int round = 1; round <= 2; ++round) {
        g_ChapterCounter = 6 * round;
        g_GameEventStack.clear();
        Evt_CheckSnowCastleRound();
        for (int n = 0; n < 20000 && played->IsActive(); ++n)
            played->Tick();
        ASSERT_FALSE(played->IsActive());
    }
    const std::vector<PieceKey> first = Keys(*played, 1), second = Keys(*played, 2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const uint64_t castles = played->StateHash();
    SStateSnapshot snapshot;
    Net_InitStateSnapshot(snapshot);
    Net_BuildStateSnapshot(snapshot);

    // The joining machine: the same match set up afresh, then rebuilt from the snapshot.
    testsupport::SetUpMatch(d);
    g_IsMatchHost = 0;
    CQZAGameEvent_SnowCastle* joined = Evt_FindSnowCastleEvent();
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->GetCastleCount(), 0);
    Net_ApplyResumeSnapshot(snapshot);
    EXPECT_EQ(joined->GetCastleCount(), 2);
    ExpectSameCastle(Keys(*joined, 1), first);
    ExpectSameCastle(Keys(*joined, 2), second);
    EXPECT_EQ(joined->StateHash(), castles);
}

// The host passes on only what speaks for its sender. Member 1 (seat 1) sends, beside its own piece
// and end, a piece and an end for seat 2 and a deal of its own making; member 2 (seat 2) sees
// only the host's deal and member 1's own piece and end, and the host refuses the false ones too.
TEST_F(SnowCastleOnline, TheHostRelaysNoCastleMessageThatSpeaksForAnotherSeat)
{
    Machine(true, true);
    const uint64_t self = Net_GetSteamServices()->GetUserId();
    uint16_t sequenceA = 0, sequenceB = 0;
    std::vector<int> dealtA;
    int deals = 0, script = 0, scriptFrame = 0;
    std::vector<int> pieceOwners, endPlayers;
    bool clock = false, seat2DoneEarly = false;
    int frames = 0;
    for (; frames < kFrameLimit && event->IsActive(); ++frames) {
        Frame();
        for (int channel : {kRoundChannel, kScoresChannel, kPieceChannel, kClockChannel}) {
            for (SGamePacket packet{}; peer->Receive(0, channel, packet);)
                if (Match_GetMessageKind(packet) == 54) {
                    uint8_t payload[24];
                    for (int b = 0; b < 24; ++b)
                        payload[b] = Match_GetMessageByte(packet, 10 + b);
                    for (const auto& slot : SnowCastle_ReadDeal(payload))
                        dealtA.push_back(slot[1]);
                    peer->Send(self, Message(55), 1, kRoundChannel, kSession, sequenceA++);
                }
            for (SGamePacket packet{}; other->Receive(0, channel, packet);) {
                switch (Match_GetMessageKind(packet)) {
                case 54:
                    if (++deals == 1)
                        other->Send(self, Message(55), 2, kRoundChannel, kSession, sequenceB++);
                    break;
                case 57: endPlayers.push_back(Match_GetMessageByte(packet, 10)); break;
                case 62: pieceOwners.push_back(int8_t(Match_GetMessageByte(packet, 8 + 3))); break;
                case 63: clock = true; break;
                default: break;
                }
            }
        }
        // Once the clock runs, member 1's messages a second apart; member 2 ends two seconds after.
        if (!clock || dealtA.size() != 6 || frames < scriptFrame)
            continue;
        scriptFrame = frames + 60;
        const auto sendA = [&](const SGamePacket& packet, int channel) {
            peer->Send(self, packet, 1, channel, kSession, sequenceA++);
        };
        switch (script++) {
        case 0: sendA(Message(54), kRoundChannel); break;
        case 1: sendA(Piece(dealtA[0], 2), kPieceChannel); break;
        case 2: sendA(Piece(dealtA[1], 1), kPieceChannel); break;
        case 3: sendA(End(2), kRoundChannel); break;
        case 4: sendA(End(1), kRoundChannel); break;
        case 6:
            seat2DoneEarly = event->IsDone(2);
            other->Send(self, End(2), 2, kRoundChannel, kSession, sequenceB++);
            break;
        default: break;
        }
    }
    ASSERT_LT(frames, kFrameLimit) << "the host's round did not end";
    EXPECT_EQ(deals, 1) << "member 1's deal was passed on";
    EXPECT_EQ(std::count(pieceOwners.begin(), pieceOwners.end(), 2), 0) << "a piece for seat 2 was passed on";
    EXPECT_EQ(std::count(pieceOwners.begin(), pieceOwners.end(), 1), 1) << "member 1's own piece";
    EXPECT_EQ(std::count(endPlayers.begin(), endPlayers.end(), 2), 0) << "an end for seat 2 was passed on";
    EXPECT_EQ(std::count(endPlayers.begin(), endPlayers.end(), 1), 1) << "member 1's own end";
    EXPECT_FALSE(seat2DoneEarly) << "the host took member 1's end for seat 2";
    int seat1 = 0, seat2 = 0;
    for (const PieceKey& k : Keys(*event, 1)) {
        seat1 += std::get<1>(k) == 1 ? 1 : 0;
        seat2 += std::get<1>(k) == 2 ? 1 : 0;
    }
    EXPECT_EQ(seat1, 1);
    EXPECT_EQ(seat2, 0);
}

} // namespace
