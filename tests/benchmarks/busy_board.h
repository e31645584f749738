// The busy board the match frame benchmarks draw on, at the size they draw: the device (the OpenGL
// one in a test window, or the null device) with the match view's graphics and the official
// fields; the largest field with four units walking from one panel to the next, a chain of twelve
// bomb blasts (each an explosion and four travelling emitters, their trails grown for 90 updates),
// and the stage lights at full strength; and the timing of the frames, wall and main-thread CPU.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <vector>

#include "board/field_names.h"
#include "board/highlight_groups.h"
#include "board/official_field_list.h"
#include "database/unit_graphics.h"
#include "engine/archive/qza_file_op.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "match/state/match_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_accessors.h"
#include "matchview/effect_graphics.h"
#include "matchview/stage_lights.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "tests/support/match_view_frame.h"

namespace benchboard {

constexpr int kBlasts = 12;

inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Times the frames of the benchmark's loop: wall time and the main thread's CPU time per frame,
// also reported as counters. False when no frame ran.
struct SFrameTimes {
    double wallMs = 0.0, cpuMs = 0.0;
    int64_t frames = 0;
};
template <typename DrawFrame>
bool TimeFrames(benchmark::State& state, DrawFrame drawFrame, SFrameTimes& t)
{
    double wall = 0.0, cpu = 0.0;
    t.frames = 0;
    for (auto _ : state) {
        const double cpuBefore = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpu += ThreadCpuMs() - cpuBefore;
        ++t.frames;
    }
    if (t.frames == 0)
        return false;
    t.wallMs = wall / double(t.frames);
    t.cpuMs = cpu / double(t.frames);
    state.counters["wall_ms/frame"] = t.wallMs;
    state.counters["cpu_ms/frame"] = t.cpuMs;
    return true;
}

// The device of a board benchmark and what it loaded.
struct SBoardDevice {
    SWindowHandle* handle = nullptr; // the test window on the OpenGL device
    QZAFileOp files;
    bool started = false; // the match view's graphics are up
};

// A w x h device (the OpenGL one in a new test window, `window`, or the null device) with the
// match view's graphics, the start-up's scale and the official fields. False when it did not
// start.
inline bool StartBoardDevice(bool window, int w, int h, SBoardDevice& d)
{
    D3D9_UseNullDevice(!window);
    if (window) {
        d.handle = D3D9_CreateTestWindow(w, h);
        if (!d.handle)
            return false;
        D3D9_SetFallbackWindow(d.handle);
    }
    if (!testsupport::StartMatchViewGraphics(w, h, d.files))
        return false;
    d.started = true;
    g_ScaleX = float(w) / 800.0f; // as the start-up sets them
    g_ScaleY = float(h) / 600.0f;
    Board_LoadFieldNameTable();
    Board_CreateFieldList();
    return true;
}

// The fields, the match view's graphics and the window released again.
inline void StopBoardDevice(SBoardDevice& d)
{
    Board_ReleaseFieldList();
    testsupport::StopMatchViewGraphics(d.started, d.files);
    if (d.handle)
        D3D9_DestroyTestWindow(d.handle);
    d = SBoardDevice();
}

// The playable field with the most panels (-1: none).
inline int LargestField()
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

// The real panels of the board in index order.
inline std::vector<int> RealPanels()
{
    std::vector<int> out;
    for (size_t n = 0; n < g_Board.panels.size(); ++n)
        if (g_Board.panels[n].IsPanel())
            out.push_back(int(n));
    return out;
}

// The busy board on the largest field: four players (the local one first, three computers) with
// their units' graphics, each walking from its quarter of the panels to the next panel; the
// camera; the chain's particles (kept in `particles`, to be put back before every frame, as its
// trails would run out) and the stage lights, the crowd in. False when no field fits or the chain
// left no particle.
inline bool SetUpBusyBoard(std::vector<SEffectParticle>& particles)
{
    const int field = LargestField();
    if (field < 0 || !Board_AssignMatchField(field))
        return false;
    g_MatchFieldNumber = field;
    Board_InitBoard();
    const std::vector<int> panels = RealPanels();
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

    // The chain: every blast as it starts (an explosion and four emitters), 26 updates apart as
    // the rings of a chain reaction reach the next bombs.
    View_ClearEffectParticles();
    for (int b = 0; b < kBlasts; ++b) {
        const SVector3 c = g_Board.panels[size_t(panels[size_t(b) * panels.size() / kBlasts])].GetPosition();
        const SVector3 at = View_Point(c.x, c.y, c.z + 18.0f);
        View_SpawnEffectParticle(3, -26 * b, -1, at, 1.0f, 1.0f, 1.0f, 0.0f, 3);
        for (int k = 0; k < 4; ++k)
            View_SpawnEffectParticle(4, -26 * b, -1, at, -3.14159265f + 1.5707963f * float(k), 1.0f,
                                     1.0f, 2.6f, 0);
    }
    for (int u = 0; u < 90 + 26 * (kBlasts - 1); ++u) {
        ++g_UpdateCounter;
        View_UpdateEffectParticles();
    }
    particles = g_EffectParticles;
    // The stage lights at full strength, the crowd in.
    View_StartStageLights();
    g_StageLightIntensity = 1.0f;
    g_StageLightClock = 13.0f;
    g_StageLightElapsed = 12.0f;
    return !g_Board.panels.empty() && !particles.empty();
}

} // namespace benchboard
