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

#include <time.h>

#include <chrono>
#include <vector>

#include "board/field_names.h"
#include "board/highlight_groups.h"
#include "board/official_field_list.h"
#include "database/unit_graphics.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "ingame_events/minigame_card_shuffle.h"
#include "ingame_events/minigame_card_shuffle_pictures.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "matchview/effect_graphics.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "shell/startup/layer_hooks.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_view_frame.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

struct SBench {
    bool window = false;
    bool started = false;
    SWindowHandle* handle = nullptr;
    QZAFileOp files;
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
    Board_ReleaseFieldList();
    testsupport::StopMatchViewGraphics(s_Bench->started, s_Bench->files);
    if (s_Bench->handle)
        D3D9_DestroyTestWindow(s_Bench->handle);
    delete s_Bench;
    s_Bench = nullptr;
}

int LargestField()
{
    int best = -1;
    size_t most = 0;
    for (size_t n = 0; n < g_FieldList.size(); ++n) {
        size_t panels = 0;
        for (const CPanel& panel : g_FieldList[n].panels)
            panels += panel.IsPanel();
        if (Board_IsFieldPlayable(int(n)) && panels > most) {
            most = panels;
            best = int(n);
        }
    }
    return best;
}

bool SetUpBoard()
{
    const int field = LargestField();
    if (field < 0 || !Board_AssignMatchField(field))
        return false;
    g_MatchFieldNumber = field;
    Board_InitBoard();
    std::vector<int> panels;
    for (size_t n = 0; n < g_Board.panels.size(); ++n)
        if (g_Board.panels[n].IsPanel())
            panels.push_back(int(n));
    g_Players.clear();
    for (int i = 0; i < 4; ++i) {
        g_Players.emplace_back();
        CInGamePlayer& p = g_Players.back();
        p.playerIndex = p.turnSlot = i;
        p.unitId = 100 + i;
        p.hp = p.maxHp = 10;
        p.homePanel = -1;
        p.controllerKind = i == 0 ? 1 : 3;
        Match_SetPlayerColourFrom(p, i);
        Db_LoadUnitGraphics(p.unitGraphics[0], true, p.unitId, true, p.looks[0]);
        const size_t at = panels.size() * size_t(i) / 4;
        p.panel = panels[at];
        p.nextPanel = panels[(at + 1) % panels.size()];
        p.moveProgress = 0.5f;
    }
    g_LocalPlayer = 0;
    g_CurrentPlayer = 0;
    g_UpdatesPerFrame = 1;
    g_FrameDeltaMs = 16.0f;
    View_LoadEffectGraphics();
    g_SavedWheelZoom = View_DefaultWheelZoom();
    View_InitMatchCamera();
    View_UpdateCamera();
    View_ClearEffectParticles();
    for (int b = 0; b < 12; ++b) {
        const SVector3 c = g_Board.panels[size_t(panels[size_t(b) * panels.size() / 12])].GetPosition();
        const SVector3 at = View_Point(c.x, c.y, c.z + 18.0f);
        View_SpawnEffectParticle(3, -26 * b, -1, at, 1.0f, 1.0f, 1.0f, 0.0f, 3);
        for (int k = 0; k < 4; ++k)
            View_SpawnEffectParticle(4, -26 * b, -1, at, -3.14159265f + 1.5707963f * float(k), 1.0f, 1.0f, 2.6f, 0);
    }
    for (int u = 0; u < 90 + 26 * 11; ++u) {
        ++g_UpdateCounter;
        View_UpdateEffectParticles();
    }
    s_Bench->particles = g_EffectParticles;
    View_StartStageLights();
    g_StageLightIntensity = 1.0f;
    g_StageLightClock = 13.0f;
    g_StageLightElapsed = 12.0f;
    return !s_Bench->particles.empty();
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
    D3D9_UseNullDevice(!window);
    if (window) {
        s_Bench->handle = D3D9_CreateTestWindow(kWidth, kHeight);
        if (!s_Bench->handle)
            return false;
        D3D9_SetFallbackWindow(s_Bench->handle);
    }
    if (!testsupport::StartMatchViewGraphics(kWidth, kHeight, s_Bench->files))
        return false;
    s_Bench->started = true;
    g_ScaleX = float(kWidth) / 800.0f;
    g_ScaleY = float(kHeight) / 600.0f;
    Board_LoadFieldNameTable();
    Board_CreateFieldList();
    s_Bench->ok = SetUpBoard() && SetUpGame();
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
    double wall = 0.0, cpu = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double cpuBefore = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        Frame(withGame);
        wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpu += ThreadCpuMs() - cpuBefore;
        ++frames;
    }
    if (frames == 0)
        return;
    const double perFrame = (window ? wall : cpu) / double(frames);
    state.counters["wall_ms/frame"] = wall / double(frames);
    state.counters["cpu_ms/frame"] = cpu / double(frames);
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
