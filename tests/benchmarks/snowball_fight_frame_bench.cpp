// A snowball fight's frame against the plain board's at 1280 x 720: the busy board (the largest
// official field, four units walking, a chain of twelve bomb blasts, the stage lights at full
// strength) drawn as the match view draws it, alone (BoardUnderFight) and with a fight of all four
// players over it (SnowballFightFrame: the team panel of its first round with every face, the
// thinking bubbles, and eight snowballs in flight, a new one thrown whenever one lands), each
// frame one game update, the draw and the present.
//
// - /0 on the null device: the main thread's CPU per frame.
// - /1 on the OpenGL device (llvmpipe under Xvfb): wall time per frame.
// SnowballFightFrame reports "x_board", its time as a multiple of the board's on the same device
// (the target is 1.3 at most).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "ingame_events/snowball_fight_event.h"
#include "ingame_events/snowball_fight_start.h"
#include "ingame_events/snowball_objects.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/match_state.h"
#include "match/state/player_queries.h"
#include "matchview/effect_graphics.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/layer_hooks.h"
#include "tests/benchmarks/busy_board.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_view_frame.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kBallsInFlight = 8;

struct SBench {
    bool window = false;
    benchboard::SBoardDevice device;
    bool ok = false;
    std::vector<SEffectParticle> particles;
    std::unique_ptr<CQZAGameEvent_SnowballFight> fight;
    int thrown = 0;
    double boardMs[2] = {0.0, 0.0}; // the board's time per frame by device
};
SBench* s_Bench = nullptr;

void Stop()
{
    if (!s_Bench)
        return;
    View_ClearMatchObjects();
    s_Bench->fight.reset();
    Evt_ReleaseSnowballFightGraphics();
    benchboard::StopBoardDevice(s_Bench->device);
    delete s_Bench;
    s_Bench = nullptr;
}

// Players 0 and 1 against 2 and 3, in the choice of the first round with the panel faded in.
bool SetUpFight()
{
    Evt_LoadSnowballFightGraphics();
    if (g_Players.size() < 4 || !CQZAGameObject_Snowball::GetTexture())
        return false;
    s_Bench->fight = Evt_MakeSnowballFight();
    CQZAGameEvent_SnowballFight& fight = *s_Bench->fight;
    fight.Start(0, {0, 1}, {2, 3}, 77);
    fight.StartRound();
    fight.m_PanelFade = 1.0f;
    for (SSnowballParticipant& p : fight.m_Participants) {
        p.thinkingTime = float(p.player) * 2.5f;
        p.highlighted = p.player == 0 ? 1 : 0;
    }
    return true;
}

// Keeps eight balls in the air, thrown between the two sides' players in turn.
void ThrowBalls()
{
    int flying = 0;
    for (const auto& object : View_GetMovableObjects())
        if (const auto* ball = dynamic_cast<const CQZAGameObject_Snowball*>(object.get()))
            flying += ball->HasLanded() ? 0 : 1;
    for (; flying < kBallsInFlight; ++flying) {
        const int from = s_Bench->thrown % 2, to = 2 + (s_Bench->thrown / 2) % 2;
        ++s_Bench->thrown;
        SVector3 start = Match_GetPlayerBoardPos(from), end = Match_GetPlayerBoardPos(to);
        start.z -= 30.0f;
        end.z -= 16.0f;
        View_AddMovableObject(std::make_unique<CQZAGameObject_Snowball>(std::vector<int32_t>{from}, g_Players[size_t(to)].panel,
                                                                        start, end, 0.6f, 0.0f, 80.0f));
    }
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
    s_Bench->ok = benchboard::SetUpBusyBoard(s_Bench->particles) && SetUpFight();
    return s_Bench->ok;
}

void Frame(bool withFight)
{
    g_EffectParticles = s_Bench->particles;
    ++g_UpdateCounter;
    ++g_FrameCounter;
    if (withFight)
        ThrowBalls();
    View_UpdateCamera();
    View_UpdateEffectParticles();
    View_UpdateStageLights();
    View_UpdateMatchObjects();
    View_UpdateBoardUnits();
    testsupport::DrawMatchViewFrame();
    if (withFight && Eng_BeginScene()) {
        s_Bench->fight->Draw();
        Eng_EndScene();
    }
    Eng_Present();
}

void Run(benchmark::State& state, bool withFight)
{
    const bool window = state.range(0) != 0;
    if (!Start(window)) {
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    if (!withFight)
        View_ClearMatchObjects();
    for (int f = 0; f < 2; ++f)
        Frame(withFight);
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [withFight] { Frame(withFight); }, t))
        return;
    const double perFrame = window ? t.wallMs : t.cpuMs;
    if (!withFight)
        s_Bench->boardMs[window] = perFrame;
    else if (s_Bench->boardMs[window] > 0.0)
        state.counters["x_board"] = perFrame / s_Bench->boardMs[window];
}

void BoardUnderFight(benchmark::State& state)
{
    Run(state, false);
}

void SnowballFightFrame(benchmark::State& state)
{
    Run(state, true);
}

// Each device's board first, then the fight on it.
BENCHMARK(BoardUnderFight)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnowballFightFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardUnderFight)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnowballFightFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Stop();
    benchmark::Shutdown();
    return 0;
}
