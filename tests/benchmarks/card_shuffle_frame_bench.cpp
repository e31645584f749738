// The card shuffle's frame against the plain board's at 1280 x 720: the busy board (the largest
// official field, four units walking, a chain of twelve bomb blasts, the stage lights at full
// strength) drawn as the match view draws it, alone (BoardUnderShuffle) and with the card shuffle
// over it in its busiest moment (CardShuffleFrame: the row in the middle of the shuffle, the host's
// figure and the player's portrait), each frame one game update, the draw and the present.
//
// - /0 on the null device: the main thread's CPU per frame.
// - /1 on the OpenGL device (llvmpipe under Xvfb): wall time per frame.
// CardShuffleFrame reports "x_board", its time as a multiple of the board's on the same device
// (the target is 1.3 at most).
#include <benchmark/benchmark.h>

#include <vector>

#include "board/highlight_groups.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "matchview/effect_graphics.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/layer_hooks.h"
#include "shop/pet_graphics.h"
#include "tests/benchmarks/busy_board.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_view_frame.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct SBench {
    bool window = false;
    benchboard::SBoardDevice device;
    bool ok = false;
    std::vector<SEffectParticle> particles;
    CMinigame_CardShuffle game;
    CMinigame_CardShuffle shuffling; // the game at its busiest moment, put back before every frame
    double boardMs[2] = {0.0, 0.0};  // the board's time per frame by device
};
SBench* s_Bench = nullptr;

void Stop()
{
    if (!s_Bench)
        return;
    Minigame_ReleaseCardShuffleTextures();
    Shop_ReleasePetGraphics(1); // the host's pet pictures go with this device
    benchboard::StopBoardDevice(s_Bench->device);
    delete s_Bench;
    s_Bench = nullptr;
}

// The game run into its shuffle until three cards travel at once.
bool SetUpGame()
{
    Minigame_LoadCardShuffleTextures();
    CMinigame_CardShuffle& game = s_Bench->game;
    game.Setup(0, g_Players[0].panel, 77, -1, 0, -1);
    game.Start();
    for (int n = 0; n < 60 * 60; ++n) {
        SInputState input;
        game.HandleInput(input);
        game.Update();
        int moving = 0;
        for (const CMinigame_CardShuffle_Card& c : game.m_Cards)
            moving += c.moving;
        if (game.m_Phase == SHUFFLE_SHUFFLE && moving >= 3) {
            s_Bench->shuffling = game;
            return true;
        }
    }
    return false;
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
    s_Bench->ok = benchboard::SetUpBusyBoard(s_Bench->particles) && SetUpGame();
    return s_Bench->ok;
}

void Frame(bool withGame)
{
    g_EffectParticles = s_Bench->particles;
    ++g_UpdateCounter;
    ++g_FrameCounter;
    View_UpdateCamera();
    View_UpdateEffectParticles();
    View_UpdateStageLights();
    View_UpdateMatchObjects();
    View_UpdateBoardUnits();
    testsupport::DrawMatchViewFrame();
    if (withGame) {
        CMinigame_CardShuffle& game = s_Bench->game;
        game = s_Bench->shuffling;
        game.Update();
        if (Eng_BeginScene()) {
            game.Draw();
            Eng_EndScene();
        }
    }
    Eng_Present();
}

void Run(benchmark::State& state, bool withGame)
{
    const bool window = state.range(0) != 0;
    if (!Start(window)) {
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    for (int f = 0; f < 2; ++f)
        Frame(withGame);
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [withGame] { Frame(withGame); }, t))
        return;
    const double perFrame = window ? t.wallMs : t.cpuMs;
    if (!withGame)
        s_Bench->boardMs[window] = perFrame;
    else if (s_Bench->boardMs[window] > 0.0)
        state.counters["x_board"] = perFrame / s_Bench->boardMs[window];
}

void BoardUnderShuffle(benchmark::State& state)
{
    Run(state, false);
}

void CardShuffleFrame(benchmark::State& state)
{
    Run(state, true);
}

// Each device's board first, then the card shuffle on it.
BENCHMARK(BoardUnderShuffle)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CardShuffleFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BoardUnderShuffle)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CardShuffleFrame)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Stop();
    benchmark::Shutdown();
    return 0;
}
