// The board effect sequences in lock step: a host runs a scripted event of every kind of the board
// sequences over a set-up match while a scripted spectator keeps every packet it is sent; then the
// same process becomes that spectator's machine, with other local random generators, is fed the
// recorded packets and runs the same events. After every sequence the board, hands, piles, stars
// and hit points hash the same on both. A packet of the wrong type or size in front of the host's
// message leaves the client waiting (logged) until the right one comes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "board/field_info.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "match/match_state_hash.h"
#include "match/state/game_messages.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "match/state/player_event.h"
#include "match/state/player_resources.h"
#include "matchview/board_camera_sweep.h"
#include "match/sequences/effect_sequences.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "match/state/card_id_mappings.h"
#include "tests/support/match_fixture.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

constexpr uint16_t kSession = 0x3B3B;
constexpr uint32_t kHostAccount = 3201;
constexpr uint32_t kSpectatorAccount = 3202;

struct SStep {
    int32_t kind;
    int player;
};

// One event of every kind of the board sequences.
const SStep kSteps[] = {{22, -1}, {23, -1}, {24, -1}, {25, -1}, {26, -1}, {27, -1}, {28, -1}, {50, 0},
                        {51, 1},  {52, -1}, {53, 2},  {54, 3},  {55, 0},  {56, 1},  {57, 2},  {58, 3},
                        {59, 0},  {60, 1},  {64, 2},  {67, 3},  {73, 0}};

struct SPacket {
    int32_t channel;
    std::vector<uint8_t> bytes;
};

struct SRun {
    std::vector<uint64_t> hashes;          // after each step
    std::vector<std::vector<SPacket>> sent; // host: what the spectator got during each step
    std::vector<int> updates;
};

testsupport::SMatchDescription Description()
{
    testsupport::SMatchDescription d;
    d.seed = 21;
    d.seats[0].unitId = 100;
    d.seats[1].unitId = 101;
    d.seats[2].unitId = 102;
    d.seats[3].unitId = 103;
    d.turnSlots = {0, 1, 2, 3};
    return d;
}

std::vector<int32_t> HostChannels()
{
    std::vector<int32_t> channels;
    for (int n = 0; n < 140; ++n)
        channels.push_back(5 * n);
    return channels;
}

SPlayerEvent EventOf(const SStep& s)
{
    SPlayerEvent e;
    e.kind = s.kind;
    e.player = s.player;
    if (s.kind == 52) {
        e.param[0] = 120;
        e.param[1] = 1;
        const float step = 1.0f;
        std::memcpy(&e.param[2], &step, 4);
    } else if (s.kind == 56) {
        e.player = -1; // from the draw pile
        e.param[0] = 0;
        e.param[1] = 2;
    } else if (s.kind == 58) {
        e.param[0] = 1;
    } else if (s.kind == 59) {
        e.param[0] = int32_t(uint32_t(1) | (uint32_t(2) << 16));
        e.param[1] = int32_t(uint32_t(3) | (uint32_t(0xFFFF) << 16));
        e.param[2] = int32_t(0xFFFF);
        e.param[3] = 102;
        e.param[4] = 103;
        e.param[5] = 104;
    } else if (s.kind == 73) {
        e.extra = 207;
    }
    return e;
}

// What both machines set up before a step: an expired bomb for 27, a trap under the player for 54,
// traps in the draw pile for 64.
void Prepare(const SStep& s)
{
    if (s.kind == 27) {
        g_Board.panels[14].bomb.present = 1;
        g_Board.panels[14].bomb.countdown = 0;
    } else if (s.kind == 54) {
        Match_PlacePanelCard(g_Players[size_t(s.player)].panel, Db_GetCoopCardVariant(128, true), 0, 1);
    }
    for (CInGamePlayer& p : g_Players)
        if (p.hp < 2)
            p.hp = 5; // everyone stands again for the next step
}

class EffectSequencesLockStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
    }
    void TearDown() override
    {
        peers.clear();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
        View_ResetEffectSequences();
        testsupport::ClearMatchForTest();
        testsupport::StopTestSteam();
    }
    CScriptedPeer& AddPeer(uint32_t account)
    {
        peers.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), account, "Peer"));
        testsupport::AcceptPeerSession(peers.back()->Id());
        return *peers.back();
    }
    void Online(bool host, uint64_t hostId, uint64_t spectatorId)
    {
        testsupport::StartLockStepSession(host, kSession, hostId, spectatorId);
        g_LobbyMembers[4].inMatch = 1;
        g_LobbyMembers[4].loadFlags[0] = g_LobbyMembers[4].loadFlags[1] = 1;
        for (size_t i = 0; i < 4; ++i)
            g_Players[i].controllerKind = host ? kControllerLocalCpu : kControllerRemoteCpu;
        View_ResetEffectSequences();
        for (size_t i = 0; i < 4; ++i)
            g_Players[i].hp = 5;
    }
    // Runs the step's sequence to its end; the updates it took.
    int RunStep(const SStep& s)
    {
        Prepare(s);
        View_StartEffectSequence(EventOf(s));
        int n = 0;
        while (n < 5000 && View_RunEffectSequence(s.kind)) {
            if (s.kind == 52)
                View_RunEffectSequence(55);
            ++n;
            Net_RunSteamCallbacks();
        }
        g_PlayerEventQueue.clear(); // the battle kind 58 queues is not this test's
        return n;
    }
    SRun HostRun()
    {
        SRun run;
        testsupport::StartTestSteam(kHostAccount);
        CScriptedPeer& spectator = AddPeer(kSpectatorAccount);
        testsupport::SetUpMatch(Description());
        Online(true, Net_GetSteamServices()->GetUserId(), spectator.Id());
        const std::vector<int32_t> channels = HostChannels();
        for (const SStep& s : kSteps) {
            run.updates.push_back(RunStep(s));
            run.hashes.push_back(Match_ComputeSharedStateHash());
            spectator.Pump();
            std::vector<SPacket> got;
            for (const int32_t c : channels)
                for (std::vector<uint8_t> bytes; spectator.Receive(c, &bytes);)
                    got.push_back({c, bytes});
            run.sent.push_back(got);
        }
        peers.clear();
        testsupport::StopTestSteam();
        return run;
    }
    SRun ClientRun(const SRun& host, bool noise)
    {
        SRun run;
        testsupport::StartTestSteam(kSpectatorAccount);
        CScriptedPeer& hostPeer = AddPeer(kHostAccount);
        testsupport::SetUpMatch(Description());
        Online(false, hostPeer.Id(), Net_GetSteamServices()->GetUserId());
        // Other local generators: only the host's messages may decide.
        g_Random.Seed(4242);
        std::srand(4242);
        for (size_t k = 0; k < std::size(kSteps); ++k) {
            for (const SPacket& p : host.sent[k]) {
                if (noise) {
                    // The same channel: first a message of another type, then one of a wrong size.
                    std::vector<uint8_t> other = p.bytes;
                    other[0] = uint8_t(other[0] + 1);
                    hostPeer.Send(Net_GetSteamServices()->GetUserId(), other, p.channel);
                    hostPeer.Send(Net_GetSteamServices()->GetUserId(), std::vector<uint8_t>(p.bytes.begin(), p.bytes.begin() + 100),
                                  p.channel);
                }
                hostPeer.Send(Net_GetSteamServices()->GetUserId(), p.bytes, p.channel);
            }
            run.updates.push_back(RunStep(kSteps[k]));
            run.hashes.push_back(Match_ComputeSharedStateHash());
        }
        peers.clear();
        return run;
    }
    std::string Log()
    {
        std::ifstream in(g_LogFilePath);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::unique_ptr<CScriptedPeer>> peers;
};

TEST_F(EffectSequencesLockStep, EverySequenceEndsWithTheSameStateOnTheHostAndTheClient)
{
    const SRun host = HostRun();
    int messages = 0;
    for (const auto& step : host.sent)
        messages += int(step.size());
    EXPECT_EQ(messages, 11) << "one message for each kind that shares a choice";
    const SRun client = ClientRun(host, false);
    EXPECT_NE(host.hashes.front(), host.hashes.back()) << "the sequences changed the match";
    for (size_t k = 0; k < std::size(kSteps); ++k) {
        EXPECT_EQ(host.hashes[k], client.hashes[k]) << "after kind " << kSteps[k].kind;
        EXPECT_LT(client.updates[k], 5000) << "kind " << kSteps[k].kind << " ended";
    }
}

TEST_F(EffectSequencesLockStep, AClientHandedAWrongTypeOrSizeWaitsForTheRightMessage)
{
    const SRun host = HostRun();
    const SRun client = ClientRun(host, true);
    for (size_t k = 0; k < std::size(kSteps); ++k)
        EXPECT_EQ(host.hashes[k], client.hashes[k]) << "after kind " << kSteps[k].kind;
    EXPECT_NE(Log().find("Dropped a game packet of 100 bytes"), std::string::npos) << "the short packet";
    EXPECT_NE(Log().find("A sequence ignored a message of type 37 on channel 62 (waiting for type 36)"), std::string::npos);
}

} // namespace
