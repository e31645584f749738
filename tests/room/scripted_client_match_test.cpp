// A host plays a match of computer players on a small ring. Seat 3 belongs to a member who never
// speaks: the host drops it after 30 s of silence and hands the seat to a computer.
// A scripted spectator joins at the first chapter (snapshot, load confirmation, heartbeats) and
// keeps every packet the host sends it, with its time. Then the same process becomes that
// spectator's machine: it reads the host's snapshot and panel state, sets up a match from another
// seed (other decks, homes and pile) resumed from them, and, fed the recorded packets at the times
// they were sent (plus the link's delay), computes its own chapters. Every chapter start has the
// same state hash on both machines, with and without loss and delay on the link.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/byte_order.h"
#include "frontend/room_state.h"
#include "match/match_scene.h"
#include "match/match_state_hash.h"
#include "match/online_upkeep.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/room_match_setup_stub.h"
#include "match/winner_sequence.h"
#include "online/match_members.h"
#include "online/snapshot_panel_state.h"
#include "online/state_snapshot.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "room/online_room_join_wait.h"
#include "shell/base/frame_globals.h"
#include "shell/game_globals.h"
#include "frontend/screen_records.h"
#include "tests/support/match_fixture.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

constexpr uint16_t kSession = 0x3A3A;
constexpr uint32_t kHostAccount = 3101;
constexpr uint32_t kSpectatorAccount = 3102;
constexpr uint32_t kSilentAccount = 3103;
constexpr int kChapters = 10;
constexpr long kFrameLimit = 200000;
constexpr int32_t kSnapshotChannel = 25;
constexpr int32_t kPanelStateChannel = 27;

struct SRecordedPacket {
    uint64_t at = 0;
    int32_t channel = 0;
    std::vector<uint8_t> bytes;
};

struct SRun {
    std::map<int, uint64_t> chapterHashes;
    std::vector<SRecordedPacket> received; // by the spectator, host run only
    std::vector<uint8_t> snapshot, panelState; // what the host sent the spectator to join with
    int32_t seat3Kind = -1;
    uint64_t seat3TakenOverAfterMs = 0; // host run: from the start to the computer taking seat 3
    long loadNoticeFrames = 0;          // frames with the notice of a member still loading (kind 10)
    long frames = 0;
};

// Every channel the host sends a spectator on: the session's fixed ones and the in-match
// messages of the host's member index 0.
std::vector<int32_t> HostChannels()
{
    std::vector<int32_t> channels = {25, 26, 27, 29, 31, 32, 80, 81};
    for (int n = 0; n < 140; ++n)
        channels.push_back(5 * n);
    return channels;
}

testsupport::SMatchDescription Description(uint32_t seed)
{
    testsupport::SMatchDescription d;
    d.seed = seed;
    d.seats[0].unitId = 100;
    d.seats[1].unitId = 101;
    d.seats[2].unitId = 102;
    d.seats[3].unitId = 103;
    d.turnSlots = {0, 1, 2, 3};
    return d;
}

class ScriptedClientMatch : public ::testing::Test {
protected:
    void TearDown() override
    {
        peers.clear();
        testsupport::EndOnlineSession();
        testsupport::ClearMatchForTest();
        testsupport::StopTestSteam();
    }

    CScriptedPeer& AddPeer(uint32_t account)
    {
        peers.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), account, "Peer"));
        testsupport::AcceptPeerSession(peers.back()->Id());
        return *peers.back();
    }

    // The online globals of a machine, after the match set-up.
    void Online(bool host, uint64_t hostId, uint64_t silentId, uint64_t spectatorId)
    {
        g_Game.sceneInit = 0;
        testsupport::StartLockStepSession(host, kSession, hostId, spectatorId);
        testsupport::SetLobbyMember(3, silentId, 1);
        if (!host)
            g_LobbyMembers[4].loadFlags[0] = g_LobbyMembers[4].loadFlags[1] = g_LobbyMembers[4].inMatch = 1;
        for (SLobbyMember& m : g_LobbyMembers)
            m.lastHeardTime = g_FrameTickCount;
        for (size_t i = 0; i < 3; ++i)
            g_Players[i].controllerKind = host ? kControllerLocalCpu : kControllerRemoteCpu;
        g_Players[3].controllerKind = kControllerRemoteHuman;
        g_Players[3].steamId = silentId;
        g_MatchState.tallies.remotePlayerCounters[0] = g_MatchState.tallies.remotePlayerCounters[1] = 1;
    }

    // One frame of 1000/60 ms: the clocks, one update, the platform's deliveries.
    void Frame(SRun& run)
    {
        ++run.frames;
        g_FrameDeltaMs = 1000.0f / 60.0f;
        const uint64_t now = 1000000 + uint64_t(run.frames) * 1000 / 60;
        SteamTest_Advance(now - g_FrameTickCount);
        g_FrameTickCount = now;
        g_UpdatesPerFrame = 1;
        if (!run.chapterHashes.count(g_ChapterCounter))
            run.chapterHashes[g_ChapterCounter] = Match_ComputeSharedStateHash();
        run.loadNoticeFrames += g_OnlineMatchNotice.kind == 10 ? 1 : 0;
        Match_UpdateMatchScene();
        g_UpdateCounter = (g_UpdateCounter + 1) % 10000;
        Net_RunSteamCallbacks();
    }

    bool Done(const SRun& run) const
    {
        return run.chapterHashes.count(kChapters) || g_WinnerSequence.active || run.frames >= kFrameLimit;
    }

    SRun HostRun(uint32_t seed, const SLinkConditions& link)
    {
        SRun run;
        g_FrameTickCount = 1000000;
        testsupport::StartTestSteam(kHostAccount);
        CScriptedPeer& spectator = AddPeer(kSpectatorAccount);
        CScriptedPeer& silent = AddPeer(kSilentAccount);
        SteamTest_Core()->SetLinkConditions(Net_GetSteamServices()->GetUserId(), spectator.Id(), link);
        testsupport::SetUpMatch(Description(seed));
        Online(true, Net_GetSteamServices()->GetUserId(), silent.Id(), spectator.Id());
        const std::vector<int32_t> channels = HostChannels();
        uint64_t lastBeat = 0;
        const uint64_t start = g_FrameTickCount;
        while (!Done(run)) {
            Frame(run);
            if (run.seat3TakenOverAfterMs == 0 && g_Players[3].controllerKind == kControllerLocalCpu)
                run.seat3TakenOverAfterMs = g_FrameTickCount - start;
            spectator.Pump();
            for (const int32_t c : channels)
                for (std::vector<uint8_t> bytes; spectator.Receive(c, &bytes);) {
                    if (c == kPanelStateChannel) {
                        run.panelState = bytes;
                        continue;
                    }
                    if (c == kSnapshotChannel) {
                        run.snapshot = bytes;
                        SGamePacket loaded = Match_MakeGameMessage(4);
                        Match_StampGameMessage(loaded, kSession, 0);
                        spectator.Send(Net_GetSteamServices()->GetUserId(), std::vector<uint8_t>(loaded.begin(), loaded.end()),
                                       kLoadedChannel);
                        continue;
                    }
                    run.received.push_back({g_FrameTickCount, c, bytes});
                }
            if (g_FrameTickCount - lastBeat >= 5000) {
                lastBeat = g_FrameTickCount;
                const auto beat = Net_MakeHeartbeat(0, 54, kSession, 0);
                spectator.Send(Net_GetSteamServices()->GetUserId(), std::vector<uint8_t>(beat.begin(), beat.end()),
                               kHeartbeatChannel);
            }
        }
        run.seat3Kind = g_Players[3].controllerKind;
        peers.clear();
        testsupport::StopTestSteam();
        return run;
    }

    // The spectator's room page before the match: it waits for the host's snapshot and panel
    // state as they arrive over the link, and leaves for the match once both are in.
    void ReceiveSnapshot(CScriptedPeer& host, const SRun& hostRun)
    {
        g_IsMatchHost = 0;
        g_SessionId = kSession;
        g_HostSteamId = host.Id();
        g_HostMemberIndex = 0;
        g_LocalPlayer = 54;
        g_LobbyMembers.assign(8, SLobbyMember());
        g_LobbyMembers[0].steamId = host.Id();
        g_LobbyMembers[0].state = 1;
        g_LobbyMembers[0].lastHeardTime = g_FrameTickCount;
        g_ResumeMatch = 0;
        g_Room.frameCounter = 0;
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        ASSERT_TRUE(host.Send(self, hostRun.snapshot, kSnapshotChannel));
        ASSERT_TRUE(host.Send(self, hostRun.panelState, kPanelStateChannel));
        bool toMatch = false;
        for (int ms = 0; ms < 20000 && !toMatch; ms += 50) {
            SteamTest_Advance(50);
            g_FrameTickCount += 50;
            host.Pump();
            toMatch = OnlineRoom_UpdateSpectatorJoin();
            ++g_Room.frameCounter;
        }
        ASSERT_TRUE(toMatch);
        EXPECT_EQ(g_ResumeMatch, 1);
        std::vector<uint8_t> beat;
        bool heard = false;
        for (int ms = 0; ms < 5000 && !heard; ms += 50) {
            heard = host.Receive(kHeartbeatChannel, &beat);
            SteamTest_Advance(50);
            host.Pump();
        }
        ASSERT_TRUE(heard) << "the waiting spectator keeps the host hearing it";
        EXPECT_EQ(Match_GetLeS16(beat.data()), kWaitingSpectatorBeatKind);
    }

    SRun ClientRun(uint32_t seed, const SRun& hostRun, const SLinkConditions& link)
    {
        const std::vector<SRecordedPacket>& packets = hostRun.received;
        SRun run;
        g_FrameTickCount = 1000000;
        testsupport::StartTestSteam(kSpectatorAccount);
        CScriptedPeer& host = AddPeer(kHostAccount);
        SteamTest_Core()->SetLinkConditions(host.Id(), Net_GetSteamServices()->GetUserId(), link);
        ReceiveSnapshot(host, hostRun);
        g_FrameTickCount = 1000000;
        testsupport::SMatchDescription resumed = Description(seed + 100);
        resumed.resume = true;
        testsupport::SetUpMatch(resumed);
        const uint64_t silentId = CScriptedPeer(*SteamTest_Core(), kSilentAccount, "Silent").Id();
        Online(false, host.Id(), silentId, Net_GetSteamServices()->GetUserId());
        size_t next = 0;
        while (!Done(run)) {
            for (; next < packets.size() && packets[next].at <= g_FrameTickCount; ++next)
                host.Send(Net_GetSteamServices()->GetUserId(), packets[next].bytes, packets[next].channel);
            Frame(run);
            host.Pump();
        }
        run.seat3Kind = g_Players[3].controllerKind;
        peers.clear();
        return run;
    }

    std::vector<std::unique_ptr<CScriptedPeer>> peers;
};

void ExpectSameChapters(const SRun& host, const SRun& client)
{
    ASSERT_TRUE(host.chapterHashes.count(kChapters)) << "the host played " << host.chapterHashes.size()
                                                     << " chapters in " << host.frames << " frames";
    ASSERT_TRUE(client.chapterHashes.count(kChapters)) << "the client reached " << client.chapterHashes.size()
                                                       << " chapters in " << client.frames << " frames";
    for (int c = 1; c <= kChapters; ++c)
        EXPECT_EQ(host.chapterHashes.at(c), client.chapterHashes.at(c)) << "chapter " << c;
    EXPECT_EQ(host.seat3Kind, kControllerLocalCpu) << "the silent member's seat went to the host's computer";
    EXPECT_EQ(client.seat3Kind, kControllerRemoteCpu);
}

TEST_F(ScriptedClientMatch, EveryChapterStartsAlikeOnTheHostAndTheClient)
{
    const SRun host = HostRun(7, SLinkConditions());
    const SRun client = ClientRun(7, host, SLinkConditions());
    ExpectSameChapters(host, client);
    // Heard last when the spectator's load ended the first notice, a few updates in.
    EXPECT_GE(host.seat3TakenOverAfterMs, 30000u);
    EXPECT_LT(host.seat3TakenOverAfterMs, 30600u);
}

TEST_F(ScriptedClientMatch, LossAndDelayOnTheLinkNeitherHangNorDivergeTheMatch)
{
    SLinkConditions bad;
    bad.lossPercent = 20;
    bad.delayMs = 250;
    bad.jitterMs = 150;
    bad.resendMs = 200;
    const SRun host = HostRun(11, bad);
    const SRun client = ClientRun(11, host, bad);
    ExpectSameChapters(host, client);
    EXPECT_GT(client.frames, host.frames / 2);
    // The host waited for the spectator's load behind the notice, longer than on a clean link.
    const SRun clean = HostRun(11, SLinkConditions());
    EXPECT_GT(host.loadNoticeFrames, clean.loadNoticeFrames);
    EXPECT_GT(clean.loadNoticeFrames, 0);
}

} // namespace
