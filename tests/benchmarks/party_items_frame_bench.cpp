// The party items' and the barrel whack's frames against the plain board's at 1280 x 720: the busy
// board (the largest official field, four units walking, a chain of twelve bomb blasts, the stage
// lights at full strength) drawn as the match view draws it, alone (BoardUnderParty), with every
// player's fireworks bursting over it, balloons over two units and rain clouds over the other two
// (PartyItemsFrame: a burst launched again as soon as one is over), and with a barrel whack round
// over it (WhackFrame: the eight barrels up, a new round once one ends); each frame one game
// update, the draw and the present.
//
// - /0 on the null device: the main thread's CPU per frame.
// - /1 on the OpenGL device (llvmpipe under Xvfb): wall time per frame.
// PartyItemsFrame and WhackFrame report "x_board", their time as a multiple of the board's on the
// same device (the target is 1.3 at most).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "ingame_events/event_graphics_stub.h"
#include "ingame_events/minigame_whack.h"
#include "ingame_events/party_balloons.h"
#include "ingame_events/party_fireworks.h"
#include "ingame_events/party_items.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_objects.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "shell/base/frame_globals.h"
#include "shell/base/input_records.h"
#include "shell/startup/layer_hooks.h"
#include "tests/benchmarks/busy_board.h"
#include "tests/support/match_view_frame.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

enum EScene { SceneBoard, SceneParty, SceneWhack };

struct SBench {
    bool window = false;
    benchboard::SBoardDevice device;
    bool ok = false;
    std::vector<SEffectParticle> particles;
    std::unique_ptr<CMinigame_WhackBombo> whack;
    double boardMs[2] = {0.0, 0.0}; // the board's time per frame by device
};
SBench* s_Bench = nullptr;

void Stop()
{
    if (!s_Bench)
        return;
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_ClearPlayerObjects(int(i));
    s_Bench->whack.reset();
    Evt_ReleasePartyItemGraphics();
    Evt_ReleaseMinigameGraphics();
    benchboard::StopBoardDevice(s_Bench->device);
    delete s_Bench;
    s_Bench = nullptr;
}

bool Start(bool window)
{
    if (s_Bench && s_Bench->window == window)
        return s_Bench->ok;
    double board[2] = {0.0, 0.0};
    if (s_Bench) {
        board[0] = s_Bench->boardMs[0];
        board[1] = s_Bench->boardMs[1];
    }
    Stop();
    s_Bench = new SBench;
    s_Bench->boardMs[0] = board[0];
    s_Bench->boardMs[1] = board[1];
    s_Bench->window = window;
    Game_InstallLayerHooks();
    if (!benchboard::StartBoardDevice(window, kWidth, kHeight, s_Bench->device))
        return false;
    s_Bench->ok = benchboard::SetUpBusyBoard(s_Bench->particles) && g_Players.size() >= 4;
    if (s_Bench->ok) {
        Evt_ResetPartyItems();
        Evt_LoadPartyItemGraphics();
        Evt_LoadMinigameGraphics();
    }
    return s_Bench->ok;
}

SPartyItemRecord Record(int player, int16_t definition)
{
    SPartyItemRecord r;
    r.player = r.target = uint8_t(player);
    r.definition = definition;
    r.variant = Evt_PartyItemVariant(definition);
    r.parameter = 3.14159265f / 2.0f;
    return r;
}

// Every player's fireworks in the air, balloons over players 0 and 1, clouds over 2 and 3.
void KeepItemsUp()
{
    for (int i = 0; i < 4; ++i) {
        if (g_PartyItems.playerFireworks[i].state == FIREWORKS_IDLE)
            Evt_ApplyPartyItemRecord(Record(i, int16_t(11001 + i)));
        if (g_Players[size_t(i)].carriedObjects.empty()) {
            if (i < 2)
                Evt_ApplyBalloonRecord(Record(i, 11030));
            else
                Evt_ApplyCloudRecord(Record(i, 11040));
        }
    }
}

void KeepWhackRunning()
{
    const CMinigame_WhackBombo* game = s_Bench->whack.get();
    if (!game || !game->IsRunning() || game->m_Phase >= WHACK_RESULT) {
        s_Bench->whack = std::make_unique<CMinigame_WhackBombo>();
        s_Bench->whack->Setup(0, 0, 4242, -1, 0, -1);
        s_Bench->whack->Start();
    }
}

void Frame(EScene scene)
{
    g_EffectParticles = s_Bench->particles;
    ++g_UpdateCounter;
    ++g_FrameCounter;
    g_FrameTickCount += 16;
    if (scene == SceneParty) {
        KeepItemsUp();
        Evt_UpdatePartyItems(SInputState());
        for (size_t i = 0; i < g_Players.size(); ++i)
            Match_UpdatePlayerObjects(int(i));
    } else if (scene == SceneWhack) {
        KeepWhackRunning();
        s_Bench->whack->Update();
    }
    View_UpdateCamera();
    View_UpdateEffectParticles();
    View_UpdateStageLights();
    View_UpdateMatchObjects();
    View_UpdateBoardUnits();
    testsupport::DrawMatchViewFrame();
    if (scene != SceneBoard && Eng_BeginScene()) {
        if (scene == SceneParty) {
            for (size_t i = 0; i < g_Players.size(); ++i)
                Match_DrawCarriedObjects(int(i), 5);
            Evt_DrawPartyItemFireworks();
        } else {
            s_Bench->whack->Draw();
        }
        Eng_EndScene();
    }
    Eng_Present();
}

void Run(benchmark::State& state, EScene scene)
{
    const bool window = state.range(0) != 0;
    if (!Start(window)) {
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    for (int f = 0; f < 2; ++f)
        Frame(scene);
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [scene] { Frame(scene); }, t))
        return;
    const double perFrame = window ? t.wallMs : t.cpuMs;
    if (scene == SceneBoard)
        s_Bench->boardMs[window] = perFrame;
    else if (s_Bench->boardMs[window] > 0.0)
        state.counters["x_board"] = perFrame / s_Bench->boardMs[window];
}

void BoardUnderParty(benchmark::State& state)
{
    Run(state, SceneBoard);
}

void PartyItemsFrame(benchmark::State& state)
{
    Run(state, SceneParty);
}

void WhackFrame(benchmark::State& state)
{
    Run(state, SceneWhack);
}

// Each device's board first, then the two scenes on it.
BENCHMARK(BoardUnderParty)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PartyItemsFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WhackFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardUnderParty)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PartyItemsFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WhackFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Stop();
    benchmark::Shutdown();
    return 0;
}
