// The board rewards, the board-wide events and the candy exchange in lock step: a host runs a
// chest placement, an AMP event, a chocolate frenzy, a playground and a candy exchange whose pick
// and answer come from two remote players (scripted clients), while a scripted spectator keeps
// every packet it is sent; then the same process becomes that spectator's machine, with other
// local generators, is fed the recorded packets and runs the same events. After every step the
// shared state (board, chests, chips, statuses, candies) hashes the same on both.
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "matchview/candy_exchange.h"
#include "matchview/candy_icons.h"
#include "match/sequences/effect_sequences.h"
#include "online/steam/steam_services.h"
#include "platform/steam/scripted_peer.h"
#include "platform/steam/steam_test_hooks.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_fixture.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_steam.h"

namespace {

// Runs one scenario twice in a single process and compares the results. HostRun executes the kinds
// of kSteps in order and stores, per step, a state hash and the packets the spectator peer
// received. ClientRun takes that record, sends back the packets of step k, runs step k and stores
// its own hash. Both runs start from the same SetUpMatch, which differs only in role, ids and
// controllers. They share the process-wide match and Steam globals, so the host run must shut its
// Steam down before the client run starts.
constexpr uint16_t kSession = 0x3C3C;
constexpr uint32_t kHostAccount = 3301;
constexpr uint32_t kSpectatorAccount = 3302;
constexpr uint32_t kPickerAccount = 3303, kGiverAccount = 3304;
// The exchange: player 1 picks slot 1 of player 2's candies, player 2 gives it.
constexpr int kPicker = 1, kGiver = 2, kPickedSlot = 1, kAnswer = 0;

// The position in this list ties together sent[k], hashes[k] and the test's expected[k], so a new
// kind needs an expected packet count at the same place. Each step starts from the state the one
// before it left behind.
const int32_t kSteps[] = {29, 32, 33, 35, 40};

// The channel is kept with the bytes because the replay has to resend each packet on the channel
// it came from.
struct SPacket {
    int32_t channel;
    std::vector<uint8_t> bytes;
};

// One entry per step in hashes and sent; sent stays empty in a client run. The picker's candies
// are read once, after the last step.
struct SRun {
    std::vector<uint64_t> hashes;
    std::vector<std::vector<SPacket>> sent;
    std::vector<int32_t> pickerCandies;
};

testsupport::SMatchDescription Description()
{
    testsupport::SMatchDescription d;
    d.seed = 33;
    for (int i = 0; i < 4; ++i)
        d.seats[size_t(i)].unitId = 100 + i;
    d.turnSlots = {0, 1, 2, 3};
    return d;
}

// Only the exchange names its players: player 1 picks and param[0] = 2 holds the candies. The
// other kinds run with the default fields.
SPlayerEvent EventOf(int32_t kind)
{
    SPlayerEvent e;
    e.kind = kind;
    if (kind == 40) {
        e.player = kPicker;
        e.param[0] = kGiver;
    }
    return e;
}

class BoardRewardsLockStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_LogFilePath = testsupport::ScratchDir(testsupport::CurrentTestName()) + "/match.log";
        std::ofstream(g_LogFilePath, std::ios::trunc).close();
        g_FrameDeltaMs = 25.0f;
    }
    void TearDown() override
    {
        // The scripted peers go before StopTestSteam, because the spectator peers are built on the
        // core that SteamTest_Core() returns.
        clients.clear();
        spectators.clear();
        testsupport::EndOnlineSession();
        g_LogFilePath.clear();
        g_FrameDeltaMs = 0.0f;
        View_ResetEffectSequences();
        testsupport::ClearMatchForTest();
        testsupport::StopTestSteam();
    }
    // Both machines: the candy mode, favourites 0..3, player 2 holding three candies; the two
    // exchanging players are remote humans on the host's other machines.
    void SetUpMatch(bool host, uint64_t hostId, uint64_t spectatorId, uint64_t pickerId, uint64_t giverId)
    {
        testsupport::SetUpMatch(Description());
        g_GameMode = GameModeCandy;
        testsupport::StartLockStepSession(host, kSession, hostId, spectatorId);
        testsupport::SetLobbyMember(kPicker, pickerId, 1);
        testsupport::SetLobbyMember(kGiver, giverId, 1);
        // Entry 4 lies past the four players, so it is marked by hand as in the match, with both
        // load flags set.
        g_LobbyMembers[4].inMatch = 1;
        g_LobbyMembers[4].loadFlags[0] = g_LobbyMembers[4].loadFlags[1] = 1;
        for (int i = 0; i < 4; ++i) {
            CInGamePlayer& p = g_Players[size_t(i)];
            // On the client no player is local: 0 and 3 become remote computers, 1 and 2 remote
            // humans. The host's choices therefore have to arrive as packets.
            p.controllerKind = host ? kControllerLocalCpu : kControllerRemoteCpu;
            p.hp = 5;
            Match_SetFavouriteCandy(i, i);
        }
        // Must follow the loop, which has just given these two players a computer controller.
        g_Players[kPicker].controllerKind = g_Players[kGiver].controllerKind = kControllerRemoteHuman;
        if (host)
            g_Players[0].controllerKind = kControllerLocalHuman;
        View_ResetEffectSequences();
        // The order given is the slot order: slot 0 holds kind 1, slot 1 kind 3 and slot 2 kind 0,
        // so picking slot 1 must hand over kind 3.
        for (int32_t k : {1, 3, 0})
            Match_GiveCandy(kGiver, k);
    }
    // Returns the number of updates after which the sequence was still running. A result of 5000
    // means it never ended, which the callers reject. Steam callbacks run between updates, so
    // traffic keeps flowing while a sequence waits.
    int RunStep(int32_t kind)
    {
        View_StartEffectSequence(EventOf(kind));
        int n = 0;
        while (n < 5000 && View_RunEffectSequence(kind)) {
            ++n;
            Net_RunSteamCallbacks();
        }
        return n;
    }
    // Icons on their way out are skipped, so a candy that was just given away no longer counts for
    // its old owner even while its icon is still fading.
    std::vector<int32_t> Held(int player)
    {
        std::vector<int32_t> out;
        for (const auto& c : g_Players[size_t(player)].candies)
            if (!View_IsCandyIconLeaving(*c))
                out.push_back(c->kind);
        return out;
    }
    SRun HostRun()
    {
        SRun run;
        testsupport::StartTestSteam(kHostAccount);
        spectators.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), kSpectatorAccount, "Spectator"));
        CScriptedPeer& spectator = *spectators.back();
        testsupport::AcceptPeerSession(spectator.Id());
        clients.push_back(std::make_unique<testsupport::CMessagePeer>(kPickerAccount, "Picker"));
        clients.push_back(std::make_unique<testsupport::CMessagePeer>(kGiverAccount, "Giver"));
        for (auto& c : clients)
            testsupport::AcceptPeerSession(c->Id());
        const uint64_t self = Net_GetSteamServices()->GetUserId();
        SetUpMatch(true, self, spectator.Id(), clients[0]->Id(), clients[1]->Id());
        for (int32_t kind : kSteps) {
            // Both messages are sent before the sequence starts, so the two remote decisions are
            // already on their way when the exchange asks for them.
            if (kind == 40) {
                SGamePacket pick = Match_MakeGameMessage(kCandyPickKind);
                Match_PutMessageWord(pick, 8, kPickedSlot);
                EXPECT_TRUE(clients[0]->Send(self, pick, kPicker, kCandyExchangeChannel, kSession, 1));
                SGamePacket answer = Match_MakeGameMessage(kCandyAnswerKind);
                Match_PutMessageWord(answer, 8, kAnswer);
                EXPECT_TRUE(clients[1]->Send(self, answer, kGiver, kCandyExchangeChannel, kSession, 1));
            }
            EXPECT_LT(RunStep(kind), 5000) << "kind " << kind;
            run.hashes.push_back(Match_ComputeSharedStateHash());
            spectator.Pump();
            std::vector<SPacket> got;
            // Drains channels 0, 5, 10 up to 695, each until it is empty. Order is kept within a
            // channel but not between channels, and a packet on a channel outside this series
            // would not be recorded.
            for (int n = 0; n < 140; ++n)
                for (std::vector<uint8_t> bytes; spectator.Receive(5 * n, &bytes);)
                    got.push_back({5 * n, bytes});
            run.sent.push_back(got);
        }
        run.pickerCandies = Held(kPicker);
        // The peers are released before Steam stops, and Steam stops here because ClientRun starts
        // it again under the spectator's account.
        clients.clear();
        spectators.clear();
        testsupport::StopTestSteam();
        return run;
    }
    SRun ClientRun(const SRun& host)
    {
        SRun run;
        testsupport::StartTestSteam(kSpectatorAccount);
        spectators.push_back(std::make_unique<CScriptedPeer>(*SteamTest_Core(), kHostAccount, "Host"));
        CScriptedPeer& hostPeer = *spectators.back();
        testsupport::AcceptPeerSession(hostPeer.Id());
        // The last two ids are placeholders: no picker or giver client exists in this run, and
        // their pick and answer come in the packets the host relayed.
        SetUpMatch(false, hostPeer.Id(), Net_GetSteamServices()->GetUserId(), 9001, 9002);
        // Other seeds for the local generators: a shared result drawn from them, instead of from
        // the match seed or a packet, would show up as a differing hash.
        g_Random.Seed(4242);
        std::srand(4242);
        for (size_t k = 0; k < std::size(kSteps); ++k) {
            // Only this step's packets are sent, before it runs, so each step is tested with just
            // what the host sent during it.
            for (const SPacket& p : host.sent[k])
                hostPeer.Send(Net_GetSteamServices()->GetUserId(), p.bytes, p.channel);
            EXPECT_LT(RunStep(kSteps[k]), 5000) << "kind " << kSteps[k];
            run.hashes.push_back(Match_ComputeSharedStateHash());
        }
        run.pickerCandies = Held(kPicker);
        spectators.clear();
        return run;
    }
    std::vector<std::unique_ptr<testsupport::CMessagePeer>> clients;
    std::vector<std::unique_ptr<CScriptedPeer>> spectators;
};

TEST_F(BoardRewardsLockStep, HostAndClientEndEveryStepInTheSameState)
{
    const SRun host = HostRun();
    // Guards the indexing below, which reads sent[k] for each step.
    ASSERT_EQ(host.sent.size(), std::size(kSteps));
    // The chest, the frenzy and the playground each send the host's choice; the exchange's pick
    // and answer are relayed from the players who made them.
    const size_t expected[] = {1, 0, 1, 1, 2};
    for (size_t k = 0; k < std::size(kSteps); ++k)
        EXPECT_EQ(host.sent[k].size(), expected[k]) << "kind " << kSteps[k];
    EXPECT_EQ(host.pickerCandies, std::vector<int32_t>{3}) << "slot 1 of 1, 3, 0 was given";
    const SRun client = ClientRun(host);
    // Comparing after each step shows the first kind at which the machines part, not just that
    // they ended differently.
    for (size_t k = 0; k < std::size(kSteps); ++k)
        EXPECT_EQ(host.hashes[k], client.hashes[k]) << "after kind " << kSteps[k];
    EXPECT_EQ(client.pickerCandies, host.pickerCandies);
    // If the hash never changed, the equalities above would prove nothing; the first and last
    // steps must therefore differ.
    EXPECT_NE(host.hashes.front(), host.hashes.back());
}

} // namespace
