// The busiest board frame at 1280 x 720: the largest official field, four units walking with their
// afterimage trails, the co-op aura and the shield, a chain of twelve bomb blasts (each an
// explosion and four travelling emitters, their blue trails grown for 90 updates) and the stage
// lights at full strength, drawn in the match scene's order.
//
// - BoardFrame/1: on the OpenGL device (llvmpipe under Xvfb in CI): wall time per frame from the
//   first draw to the end of the present (the target is 16.7 ms) and the main thread's CPU time.
// - BoardFrame/0: the same frame on the null device: the game's own main-thread CPU per frame,
//   one update of the per-update parts and the draw calls, without the rasteriser (the target is
//   2 ms). It also logs the frame's draws for the floor below.
// - BoardFrame/2: the raw fill floor of that frame: every quad and plane it drew replayed as a
//   bare textured quad of the same screen box, texture size and blend mode by a bare OpenGL
//   program (platform/d3d9's bare renderer). BoardFrame/1 reports its wall time as a multiple of
//   this floor ("x_floor", the target is 1.3 at most).
// - BattleFrame/0, /2, /1: the same board with a battle across it: the band with its scrolling
//   strips, both combatants with their rings and three rolling dice each, the stat panels and the
//   attack and defence boxes (phase 400), drawn in a 2-D scene after the board's.
// - BusiestFrame/0, /2, /1: the busiest frame of the whole presentation, drawn by the match
//   scene's own draw: the board with the chain and the stage lights, the battle across it, and
//   the HUD over it all: the four player windows, a full hand of ten cards with its buttons, the
//   recent cards and the player info window, word popups over every unit and on the screen, a
//   burst of stars flying to each player's corner and the message bubble.
// - ReplayedFrame/0, /1, /2 (board, battle, busiest): the frame on the OpenGL device beside a
//   replay of its own OpenGL calls, round by round (VESK_BENCH_REPLAY_ROUNDS, 3): the benchmark
//   runs itself again under apitrace to record the frame (VESK_BENCH_RECORD), then each round
//   times 30 of the game's frames and glretrace's replay of the recording
//   (tests/benchmarks/frame_replay.h), and prints both and their ratio ("x_replay", the target is
//   1.1 at most). Skipped without apitrace and glretrace.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <map>
#include <vector>

#include "board/field_names.h"
#include "board/highlight_groups.h"
#include "board/official_field_list.h"
#include "database/head_anchors.h"
#include "database/unit_graphics.h"
#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "frontend/ui/menu_texts.h"
#include "frontend/ui/shared_label_buttons.h"
#include "match/state/match_globals.h"
#include "match/match_scene.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_accessors.h"
#include "match/state/player_objects.h"
#include "match/state/recent_cards.h"
#include "matchview/battle_screen.h"
#include "matchview/board_models.h"
#include "matchview/effect_graphics.h"
#include "match/state/game_message_texts.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "matchview/match_scene_draw.h"
#include "matchview/message_bubble.h"
#include "matchview/message_popups.h"
#include "matchview/pickup_sprites.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "platform/d3d9/d3d9_bare_quads.h"
#include "profile/coop_icons.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "match/state/battle_state.h"
#include "match/state/card_entry_packing.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "match/state/player_records.h"
#include "shell/texture_registry.h"
#include "tests/benchmarks/busy_board.h"
#include "tests/benchmarks/draw_log_floor.h"
#include "tests/benchmarks/frame_replay.h"
#include "tests/matchview/kit_cards.h"
#include "tests/shell/startup/startup_fixture.h"
#include "tests/support/frame_capture.h"
#include "tests/support/match_fixture.h"
#include "tests/support/match_view_frame.h"
#include "tests/support/test_paths.h"
#include "text/text_format.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct SBoardFrame {
    bool window = false;
    benchboard::SBoardDevice device;
    bool ok = false;
    std::vector<SEffectParticle> particles; // the chain's particles, put back before every frame
    bool hud = false;                       // the card world and the HUD's texts are loaded
    std::vector<SPickupSprite> pickups;     // put back before every frame, as the particles
    std::vector<SMessagePopup> popups;
};
SBoardFrame* s_Frame = nullptr;

// What the frames draw: the board, the board with the battle screen over it (both through the
// match view's passes), or the whole match draw with the HUD.
enum class EFrame { Board, Battle, Busiest };
EFrame s_Kind = EFrame::Board;

// The floor: the frame's draws as bare quads, with pictures of the sizes they read, and its time.
struct SBoardFloor : benchfloor::SFloor {
    double wallMs = 0.0;
};
SBoardFloor s_Floor;
CBareQuadRenderer* s_Bare = nullptr;

void Stop()
{
    if (!s_Frame)
        return;
    if (s_Frame->hud) {
        View_ClearPickupSprites();
        View_ClearMessagePopups();
        View_HideMessageBubble();
        g_MatchState.hudInput.hoverIndex = -1;
        // What the HUD's draw cached on this device.
        Profile_ReleaseCoopGraphics();
        g_SharedLabelButtons.clear();
        kitcards::ReleaseCardWorld();
    }
    benchboard::StopBoardDevice(s_Frame->device);
    delete s_Frame;
    s_Frame = nullptr;
}

// The busy board, in the co-op mode (the aura and the shield), each unit with the afterimage card,
// the aura and the shield; then frames enough to fill the trails.
bool SetUpMatch()
{
    g_MatchState.gameMode = 3;
    if (!benchboard::SetUpBusyBoard(s_Frame->particles))
        return false;
    for (CInGamePlayer& p : g_Players) {
        p.hand.push_back(Rule_InitCardEntry(1031, 0, 0));
        p.statusEffects = {SStatusEffect{2651, 99, 0, -1, 1}, SStatusEffect{2541, 99, 0, -1, 1},
                           SStatusEffect{764, 99, 0, -1, 1}};
    }
    for (int f = 0; f < 12; ++f) {
        testsupport::DrawMatchViewFrame();
        Eng_Present();
    }
    return true;
}

bool Start(bool window)
{
    if (s_Frame && s_Frame->window == window)
        return s_Frame->ok;
    Stop();
    s_Frame = new SBoardFrame;
    s_Frame->window = window;
    s_Frame->ok = benchboard::StartBoardDevice(window, kWidth, kHeight, s_Frame->device) && SetUpMatch();
    return s_Frame->ok;
}

// One frame: the particles put back, one update of the per-update parts, the draw, the present.
void Frame()
{
    g_EffectParticles = s_Frame->particles;
    ++g_UpdateCounter;
    ++g_FrameCounter;
    ++g_MatchPhaseTimer;
    if (++g_MatchState.matchUpdateCounter > 10000)
        g_MatchState.matchUpdateCounter = 1;
    View_UpdateCamera();
    View_UpdateEffectParticles();
    View_UpdateStageLights();
    View_UpdateMatchObjects();
    View_UpdateBoardUnits();
    if (s_Kind == EFrame::Busiest) {
        g_PickupSprites = s_Frame->pickups;
        g_MessagePopups = s_Frame->popups;
        View_UpdatePickupSprites();
        View_UpdateMessagePopups();
        View_UpdateMessageBubble();
        Match_DrawMatchScene(); // presents
        return;
    }
    testsupport::DrawMatchViewFrame();
    if (s_Kind == EFrame::Battle && Eng_BeginScene()) {
        View_DrawBattleScreen();
        Eng_EndScene();
    }
    Eng_Present();
}

// A battle in phase 400 between the first two players: every piece of the screen that stays up
// through a battle, and three dice a side in the air.
void SetUpBattle()
{
    g_Battle = SBattleState();
    g_Battle.active = 1;
    g_Battle.state = 400;
    g_Battle.exchange = 0;
    g_Battle.attackTotal = 9;
    g_Battle.defenceTotal = 4;
    g_Battle.introFade = g_Battle.attackTextFade = g_Battle.defenceTextFade = 0;
    for (int k = 0; k < 2; ++k) {
        SBattleCombatant& c = g_BattleCombatants[k];
        c.participant = k;
        c.unitId = g_Players[size_t(k)].unitId;
        c.shownHp = 10;
        c.attack = 2 - k;
        c.defence = 1;
        c.evasion = 12;
        g_Battle.diceCount[k] = 3;
        for (int i = 0; i < 3; ++i) {
            SBattleDieAnimation& d = g_Battle.dice[k][i];
            d.active = 1;
            d.flicker = 7 * i;
            d.shownFace = i + 2 * k;
            d.position = 30.0f + 45.0f * float(i);
            d.height = 25.0f;
        }
    }
}

// The HUD of the local player's turn over the board and the battle: names, a full hand of ten
// cards (the others hold two to four), levels, stars and wins, two recent cards, the info window
// over the second player's window; a popup over every unit and two on the screen; six stars
// flying from the top middle to each player's corner; the message bubble over the first unit.
void SetUpHud()
{
    if (!s_Frame->hud) {
        kitcards::LoadCardWorld();
        Menu_LoadMenuTexts();
        View_LoadGameMessageTexts();
        s_Frame->hud = true;
    }
    const char* const names[4] = {"Ada", "Bram", "Cyra", "Doran"};
    const int32_t cards[10] = {150, 160, 200, 250, 756, 151, 162, 201, 252, 153};
    for (size_t i = 0; i < g_Players.size(); ++i) {
        CInGamePlayer& p = g_Players[i];
        const size_t length = std::strlen(names[i]);
        for (int k = 0; k < kNameCodeLength; ++k) {
            const int code = size_t(k) < length ? Text_CharToNameCode(names[i][k]) : -1;
            p.encodedName[k] = code > 0 ? uint8_t(code) : kNameCodePad;
        }
        Game_MakePlayerNameText(p.nameText, p.encodedName, 1.0f);
        p.hand.clear();
        const int n = i == 0 ? 10 : int(i) + 1;
        for (int k = 0; k < n; ++k)
            p.hand.push_back(SHandCard{cards[k], 0, 1});
        p.level = int32_t(i) + 1;
        p.stars = p.shownStars = 12 + 31 * int32_t(i);
        p.wins = int32_t(i);
    }
    g_MatchPhase = 200;
    g_CurrentPlayer = g_Players[size_t(g_LocalPlayer)].turnSlot;
    g_ChapterCounter = 12;
    Match_ResetRecentCards(g_ResolutionWidth);
    Match_LogUsedCard(160, 1);
    Match_LogUsedCard(200, 2);
    g_MatchState.hudInput.hoverIndex = 1;

    View_ClearMessagePopups();
    for (size_t i = 0; i < g_Players.size(); ++i)
        Match_AddPopupAtUnit(int(i), 3 + int32_t(i), i % 2 ? 25 : -1);
    View_AddMessagePopup(8, -1, 0, SVector3{1225.0f, 330.0f, 0.0f}, 2, 100000, false);
    View_AddMessagePopup(4, 12, 1, SVector3{1225.0f, 430.0f, 0.0f}, 2, 100000, false);
    for (SMessagePopup& p : g_MessagePopups) {
        p.lifetime = 100000; // they stay for the benchmark
        p.height = 60.0f;
        p.verticalSpeed = 0.0f;
    }
    s_Frame->popups = g_MessagePopups;

    View_ClearPickupSprites();
    for (int owner = 0; owner < int(g_Players.size()); ++owner)
        for (int k = 0; k < 6; ++k)
            View_SpawnPickupSprite(kPickupToCorner, owner, float(kWidth) / 2.0f, 100.0f, 0);
    for (int u = 0; u < 60; ++u)
        View_UpdatePickupSprites(); // out of their burst, on their way
    s_Frame->pickups = g_PickupSprites;

    View_ShowGameMessage(313, float(kWidth) / 2.0f, 60.0f, 0, true);
    View_UpdateMessageBubble();
}

// One frame on the null device, its draws turned into bare quads: the screen box of each draw's
// vertices (a mesh's projected by its transform, registers c16..c19), clipped to the screen.
void CaptureFloor()
{
    s_Floor = SBoardFloor();
    std::vector<SDrawRecord> log;
    if (!D3D9_StartDrawLog(g_Device))
        return;
    Frame();
    D3D9_GetDrawLog(g_Device, log);
    D3D9_StopDrawLog(g_Device);
    std::map<IDirect3DTexture9*, int> slots;
    for (const SDrawRecord& r : log) {
        benchfloor::SScreenBox box;
        if (r.indexed) {
            const float* c = r.vertexConstants + 16 * 4;
            for (size_t v = 0; v + 2 < r.positions.size(); v += 3) {
                const float* p = &r.positions[v];
                float clip[4];
                for (int j = 0; j < 4; ++j)
                    clip[j] = p[0] * c[j * 4 + 0] + p[1] * c[j * 4 + 1] + p[2] * c[j * 4 + 2] + c[j * 4 + 3];
                if (!(clip[3] > 0.0f))
                    continue;
                box.Grow((clip[0] / clip[3] + 1.0f) * float(kWidth) * 0.5f,
                         (1.0f - clip[1] / clip[3]) * float(kHeight) * 0.5f);
            }
        } else {
            box = benchfloor::ScreenBoxOf(r);
        }
        const float x0 = std::max(box.x0, 0.0f), y0 = std::max(box.y0, 0.0f);
        const float x1 = std::min(box.x1, float(kWidth)), y1 = std::min(box.y1, float(kHeight));
        if (x1 <= x0 || y1 <= y0)
            continue;
        benchfloor::AddQuad(s_Floor, r, slots, x0, y0, x1, y1);
    }
    benchfloor::LinkPictures(s_Floor);
}

void FloorFrames(benchmark::State& state)
{
    if (s_Floor.quads.empty()) {
        state.SkipWithError("no frame captured (run BoardFrame/0 first)");
        return;
    }
    Stop();
    if (!s_Bare) {
        s_Bare = D3D9_CreateBareQuadRenderer(kWidth, kHeight, s_Floor.pictures.data(), s_Floor.pictures.size());
        if (!s_Bare) {
            state.SkipWithError("no OpenGL window");
            return;
        }
        // A first frame outside the timing, as the engine's frames have had theirs.
        D3D9_DrawBareQuadFrame(s_Bare, s_Floor.quads.data(), s_Floor.quads.size());
    }
    const uint64_t drawsBefore = D3D9_BareQuadDrawCount(s_Bare);
    benchboard::SFrameTimes t;
    if (!benchboard::TimeFrames(state, [] { D3D9_DrawBareQuadFrame(s_Bare, s_Floor.quads.data(), s_Floor.quads.size()); }, t))
        return;
    s_Floor.wallMs = t.wallMs;
    state.counters["quads/frame"] = double(s_Floor.quads.size());
    state.counters["gl_draws/frame"] = double(D3D9_BareQuadDrawCount(s_Bare) - drawsBefore) / double(t.frames);
}

// The frames of one benchmark: the floor (argument 2), the null device (0, which captures the
// floor's quads) or the window (1); of the board, the battle over it or the whole match draw.
void RunFrames(benchmark::State& state, EFrame kind)
{
    s_Kind = EFrame::Board;
    g_Battle = SBattleState();
    if (state.range(0) == 2) {
        FloorFrames(state);
        return;
    }
    const bool window = state.range(0) != 0;
    if (window) {
        D3D9_DestroyBareQuadRenderer(s_Bare);
        s_Bare = nullptr;
    }
    if (!Start(window)) {
        state.SkipWithError(window ? "no OpenGL device or data" : "no data");
        return;
    }
    if (kind != EFrame::Board)
        SetUpBattle();
    if (kind == EFrame::Busiest)
        SetUpHud();
    s_Kind = kind;
    // Two frames outside the timing: the HUD's first draw caches its card pictures and labels.
    for (int f = 0; f < 2; ++f)
        Frame();
    const uint64_t drawsBefore = D3D9_GetBackendDrawCount(g_Device);
    benchboard::SFrameTimes t;
    if (benchboard::TimeFrames(state, Frame, t)) {
        state.counters["particles"] = double(s_Frame->particles.size());
        if (kind == EFrame::Busiest) {
            state.counters["pickups"] = double(s_Frame->pickups.size());
            state.counters["popups"] = double(s_Frame->popups.size());
        }
        if (window) {
            state.counters["gl_draws/frame"] =
                double(D3D9_GetBackendDrawCount(g_Device) - drawsBefore) / double(t.frames);
            if (s_Floor.wallMs > 0.0)
                state.counters["x_floor"] = t.wallMs / s_Floor.wallMs;
            // The last frame, for a look: build/frames/<benchmark>.png.
            std::vector<uint8_t> rgba;
            int w = 0, h = 0;
            if (D3D9_ReadPixels(g_Device, nullptr, rgba, w, h))
                testsupport::SaveFramePng(kind == EFrame::Board    ? "BoardFrame"
                                          : kind == EFrame::Battle ? "BattleFrame"
                                                                   : "BusiestFrame",
                                          w, h, rgba);
        } else {
            CaptureFloor();
        }
    }
    s_Kind = EFrame::Board;
    g_Battle = SBattleState();
}

// The frame of a kind on the OpenGL device, with what it draws set up. False without a device.
bool StartWindowFrame(EFrame kind)
{
    s_Kind = EFrame::Board;
    g_Battle = SBattleState();
    D3D9_DestroyBareQuadRenderer(s_Bare);
    s_Bare = nullptr;
    if (!Start(true))
        return false;
    if (kind != EFrame::Board)
        SetUpBattle();
    if (kind == EFrame::Busiest)
        SetUpHud();
    s_Kind = kind;
    for (int f = 0; f < 2; ++f)
        Frame();
    return true;
}

const char* FrameName(EFrame kind)
{
    return kind == EFrame::Board ? "BoardFrame" : kind == EFrame::Battle ? "BattleFrame" : "BusiestFrame";
}

// The game's frame beside the replay of its own OpenGL calls, alternated round by round: the
// game's frames on its window, then glretrace's replay of the recorded frame (frame_replay.h).
void ReplayedFrame(benchmark::State& state)
{
    const EFrame kind = EFrame(state.range(0));
    benchreplay::ReplayRounds(
        state, testsupport::BuildDir() + "/scratch/bench_board_frame", FrameName(kind),
        {"VESK_BENCH_RECORD=" + std::to_string(state.range(0)), "VESK_BENCH_RECORD_FRAMES=3"},
        [kind] { return StartWindowFrame(kind); }, Frame);
    s_Kind = EFrame::Board;
    g_Battle = SBattleState();
}

void BoardFrame(benchmark::State& state)
{
    RunFrames(state, EFrame::Board);
}

void BattleFrame(benchmark::State& state)
{
    RunFrames(state, EFrame::Battle);
}

void BusiestFrame(benchmark::State& state)
{
    RunFrames(state, EFrame::Busiest);
}

// The null device first (it captures the floor's quads), then the floor, then the window.
BENCHMARK(BoardFrame)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BattleFrame)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BusiestFrame)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// The game's frame and the replay of its calls, round by round: board, battle, busiest.
BENCHMARK(ReplayedFrame)
    ->Arg(int(EFrame::Board))
    ->Arg(int(EFrame::Battle))
    ->Arg(int(EFrame::Busiest))
    ->Iterations(benchreplay::RoundCount())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (const char* record = benchreplay::RecordRequest())
        return benchreplay::RecordFramesAndLeave(StartWindowFrame(EFrame(std::clamp(std::atoi(record), 0, 2))), Frame);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Stop();
    D3D9_DestroyBareQuadRenderer(s_Bare);
    benchmark::Shutdown();
    return 0;
}
