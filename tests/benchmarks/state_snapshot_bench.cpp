// The full-state snapshot of a busy 300-panel board, on the main thread of each machine: the host
// builds the snapshot and the panel state and sends both to a member (the embedded platform
// backend), and the member reads them and applies the board block, the four player blocks and the
// panel state. Each panel holds a card object and every third a placed card; the players hold full
// hands and status effects.
//
// Goal: under 5 ms each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/field_info.h"
#include "board/panel.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/online_session.h"
#include "online/snapshot_board_block.h"
#include "online/snapshot_panel_state.h"
#include "online/snapshot_player_block.h"
#include "online/state_snapshot.h"
#include "online/steam/game_packet_transport.h"
#include "online/steam/steam_services.h"
#include "tests/support/match_fixture.h"
#include "tests/support/message_peer.h"
#include "tests/support/online_session.h"
#include "tests/support/test_steam.h"

namespace {

// A 20 x 15 grid of plain panels, its four corners homes: 300 real panels.
testsupport::SMatchDescription BusyBoard()
{
    testsupport::SMatchDescription d;
    d.seed = 5;
    d.grid.width = 20;
    d.grid.height = 15;
    d.grid.kinds.assign(300, 1);
    d.grid.arrows.assign(300, 0);
    for (int corner : {0, 19, 280, 299})
        d.grid.kinds[size_t(corner)] = 2;
    for (int i = 0; i < 4; ++i)
        d.seats[size_t(i)].unitId = 100 + i;
    return d;
}

void FillTheBoard()
{
    const int32_t card = g_Players[0].deck[0];
    for (size_t i = 0; i < g_Board.panels.size(); ++i) {
        CPanel& p = g_Board.panels[i];
        if (!p.IsPanel())
            continue;
        p.AddObject(CPanelCardObject(uint16_t(card), int8_t(i % 4), uint8_t(0), int(i), p.GetPosition()));
        if (i % 3 == 0) {
            p.card.cardId = card;
            p.card.owner = int32_t(i % 4);
        }
    }
    for (CInGamePlayer& p : g_Players) {
        p.hand.clear();
        for (int k = 0; k < 20; ++k)
            p.hand.push_back({p.deck[k % 10], 0, 0});
        for (int k = 0; k < 10; ++k)
            p.statusEffects.push_back({p.deck[k], 2, 0, -1, 1});
    }
}

struct SBusyMatch {
    SBusyMatch()
    {
        testsupport::StartTestSteam();
        testsupport::SetUpMatch(BusyBoard());
        FillTheBoard();
        member = std::make_unique<testsupport::CMessagePeer>(961, "Member");
        testsupport::HostSessionWithPeer(0x3131, member->Id());
    }
    ~SBusyMatch()
    {
        member.reset();
        testsupport::ClearMatchForTest();
        testsupport::StopTestSteam();
    }
    std::unique_ptr<testsupport::CMessagePeer> member;
};

void BM_HostBuildsAndSendsTheSnapshot(benchmark::State& state)
{
    SBusyMatch match;
    size_t bytes = 0;
    for (auto _ : state) {
        if (!Net_SendStateSnapshot(match.member->Id())) {
            state.SkipWithError("the snapshot was not sent");
            break;
        }
        state.PauseTiming();
        std::vector<uint8_t> b;
        while (match.member->ReceiveRaw(25, b))
            bytes += b.size();
        while (match.member->ReceiveRaw(27, b))
            bytes += b.size();
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
    state.counters["panels"] = double(g_Board.panels.size());
}

void BM_MemberAppliesTheSnapshot(benchmark::State& state)
{
    SBusyMatch match;
    SStateSnapshot snapshot;
    Net_BuildStateSnapshot(snapshot);
    const std::vector<uint8_t> panels = Net_BuildPanelState();
    for (auto _ : state) {
        SPanelStateLists lists;
        if (!Net_ParsePanelState(panels.data(), panels.size(), lists) || !Net_ApplyBoardBlock(snapshot.BoardBlock())) {
            state.SkipWithError("the snapshot did not apply");
            break;
        }
        for (int i = 0; i < 4; ++i)
            Net_ApplyPlayerBlock(snapshot.PlayerBlock(i), i);
        Net_ApplyPanelState(lists);
    }
    state.counters["panel state bytes"] = double(panels.size());
}

BENCHMARK(BM_HostBuildsAndSendsTheSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberAppliesTheSnapshot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
