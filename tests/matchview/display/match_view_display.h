// The match on the OpenGL device with the kit's data: a test window of the chosen size, every
// start-up archive mounted, the start-up's textures and models and the match's effect graphics
// loaded, the players' figures loaded, and a frame drawn in the order of the match scene's draw
// (the unit render targets, the board scene, the units scene, the front scene), read back and
// saved as build/frames/<name>.png.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/field_info.h"
#include "board/highlight_groups.h"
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
#include "engine/random.h"
#include "match/board_view_queries_stub.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "match/state/player_queries.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/effect_assets.h"
#include "matchview/effect_graphics.h"
#include "match/sequences/effect_sequences.h"
#include "matchview/effect_sequence_kinds.h"
#include "match/effect_particles.h"
#include "matchview/hyper_card_strikes.h"
#include "match/state/match_camera.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "platform/d3d9/d3d9_test_hooks.h"
#include "rules/field_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "shell/startup/layer_hooks.h"
#include "shell/texture_registry.h"
#include "tests/shell/startup/startup_fixture.h"
#include "tests/support/frame_capture.h"
#include "tests/support/match_fixture.h"
#include "tests/support/frame_compare.h"
#include "tests/support/match_view_frame.h"
#include "tests/support/test_paths.h"

namespace viewdisplay {

struct SScreen {
    int w, h;
};
inline std::string SizeName(SScreen s)
{
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// The board's clear colour.
constexpr uint32_t kBoardClear = testsupport::kMatchViewClear;

class MatchViewDisplay : public ::testing::TestWithParam<SScreen> {
protected:
    void SetUp() override
    {
        // The match view's figures get their shaders, hair and pet through the hooks the start-up installs.
        Game_InstallLayerHooks();
        const SScreen s = GetParam();
        D3D9_UseNullDevice(false);
        window = D3D9_CreateTestWindow(s.w, s.h);
        ASSERT_NE(window, nullptr);
        D3D9_SetFallbackWindow(window);
        ASSERT_TRUE(testsupport::StartMatchViewGraphics(s.w, s.h, files));
        started = true;
        g_UpdatesPerFrame = 1;
        g_UpdateCounter = 0;
        g_FrameDeltaMs = 16.0f;
        g_BossEncounterFlag = 0;
        g_PanelChoice = SPanelChoiceBlock();
        g_FieldEffects.clear();
        g_ActiveBoardEvents.clear();
        View_StopStageLights();
        View_ClearEffectParticles();
        View_ClearMatchObjects();
    }
    void TearDown() override
    {
        testsupport::StopMatchViewGraphics(started, files);
        D3D9_DestroyTestWindow(window);
        window = nullptr;
    }

    // A 6 x 6 board of plain panels with four players (units 20001 .. 20004) on panels 7, 10, 25
    // and 28.
    void SetUpSixBySixBoard()
    {
        MakePlainBoard(6);
        AddPlayers({20001, 20002, 20003, 20004});
        const int stands[4] = {7, 10, 25, 28};
        for (int i = 0; i < 4; ++i)
            g_Players[size_t(i)].panel = g_Players[size_t(i)].nextPanel = stands[i];
    }
    // Four records of the given units, each on a panel, with their figures loaded.
    void AddPlayers(const std::vector<int32_t>& units)
    {
        g_Players.clear();
        for (size_t i = 0; i < units.size(); ++i) {
            g_Players.emplace_back();
            CInGamePlayer& p = g_Players.back();
            p.playerIndex = int32_t(i);
            p.turnSlot = int32_t(i);
            p.unitId = units[i];
            p.hp = p.maxHp = 10;
            p.homePanel = -1;
            p.controllerKind = i == 0 ? 1 : 3;
            Db_LoadUnitGraphics(p.unitGraphics[0], true, p.unitId, true, p.looks[0]);
        }
        g_LocalPlayer = 0;
        g_CurrentPlayer = -1;
    }
    // A size x size board of plain panels.
    static void MakePlainBoard(int size)
    {
        g_Board = SFieldInfo();
        g_Board.width = g_Board.height = size;
        g_Board.panels.assign(size_t(size * size), CPanel());
        for (CPanel& panel : g_Board.panels)
            panel.SetBaseKind(1);
        Board_InitBoard();
    }
    void StartMatchView()
    {
        View_LoadEffectGraphics();
        g_SavedWheelZoom = View_DefaultWheelZoom();
        View_InitMatchCamera();
        View_UpdateCamera();
    }
    // The board the sequences' screenshots share: 6 x 6 plain panels, four players on 7, 10, 25
    // and 28, this machine the host with seeded generators, the effect graphics loaded and the
    // camera showing the whole board.
    void StartSequenceBoard()
    {
        SetUpSixBySixBoard();
        g_DrawPile = {102, 103, 104, 105, 106, 107};
        g_IsMatchHost = 1;
        g_MatchSeed = 5;
        g_Random.Seed(99);
        std::srand(99);
        View_ResetEffectSequences();
        StartMatchView();
        // The camera where the sequences send it is tested elsewhere: here it shows the board.
        View_MoveCameraTo(Board_Vector(0.0f, 0.0f, 0.0f), 2.0f, 1.0f);
        SettleCamera();
    }
    void SettleCamera()
    {
        for (int i = 0; i < 3; ++i)
            View_UpdateCamera();
    }
    // One frame as the match scene draws it; the effect particles of the layers in the mask only
    // (bit 1 << layer).
    static constexpr unsigned kAllParticleLayers = testsupport::kAllParticleLayers;
    void DrawFrame(unsigned particleLayers = kAllParticleLayers)
    {
        ASSERT_TRUE(testsupport::DrawMatchViewFrame(particleLayers));
    }
    void Capture(const std::string& name)
    {
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        testsupport::SaveFramePng(name + "_" + SizeName(GetParam()), frameWidth, frameHeight, frame);
        Eng_Present();
    }
    // The frame with the draws of the sequence kinds over it as the match scene runs them (kind
    // 68's snow dust in the board pass, the rest over the board), read into `frame`.
    void DrawWithSequences(const std::vector<int32_t>& kinds)
    {
        DrawFrame();
        if (!kinds.empty()) {
            ASSERT_TRUE(Eng_BeginScene());
            View_ApplyCamera();
            View_DrawChristsmasher(1);
            for (int32_t kind : kinds)
                View_DrawEffectSequence(kind);
            Eng_EndScene();
        }
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
    }
    // The frame drawn again, advancing nothing the draws do not advance themselves, read into
    // `frame`.
    void Redraw(unsigned particleLayers = kAllParticleLayers)
    {
        DrawFrame(particleLayers);
        ASSERT_TRUE(D3D9_ReadPixels(g_Device, nullptr, frame, frameWidth, frameHeight));
        Eng_Present();
    }
    // The pixels of the square of the given half size round a board point whose largest channel
    // differs by more than 24 between `before` and the frame: their count and mean screen x.
    struct SChange {
        int count = 0;
        float meanX = 0.0f;
    };
    SChange Changed(const std::vector<uint8_t>& before, const SVector3& at, int half) const
    {
        float s[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(at, s);
        SChange c;
        for (int y = int(s[1]) - half; y <= int(s[1]) + half; ++y)
            for (int x = int(s[0]) - half; x <= int(s[0]) + half; ++x) {
                if (x < 0 || y < 0 || x >= frameWidth || y >= frameHeight)
                    continue;
                if (testsupport::PixelChanged(frame, before, (size_t(y) * size_t(frameWidth) + size_t(x)) * 4)) {
                    ++c.count;
                    c.meanX += float(x);
                }
            }
        if (c.count > 0)
            c.meanX /= float(c.count);
        return c;
    }
    // The pixels of the screen box (inclusive) whose colour differs by more than 24 from
    // `before`.
    int ChangedBox(const std::vector<uint8_t>& before, int l, int t, int r, int b) const
    {
        return testsupport::CountChangedPixels(frame, before, frameWidth, frameHeight, l, t, r, b);
    }
    // The frame as it was read last, saved as build/frames/<name>.png, and presented.
    void Save(const std::string& name)
    {
        testsupport::SaveFramePng(name, frameWidth, frameHeight, frame);
        Eng_Present();
    }
    // A panel's board position, raised by z.
    static SVector3 PanelAt(int panel, float z = 0.0f)
    {
        const SVector3 p = g_Board.panels[size_t(panel)].GetPosition();
        return View_Point(p.x, p.y, p.z + z);
    }
    uint32_t Rgb(int x, int y) const
    {
        x = std::clamp(x, 0, frameWidth - 1);
        y = std::clamp(y, 0, frameHeight - 1);
        const size_t i = (size_t(y) * size_t(frameWidth) + size_t(x)) * 4;
        return (uint32_t(frame[i]) << 16) | (uint32_t(frame[i + 1]) << 8) | frame[i + 2];
    }
    uint32_t RgbAt(const SVector3& board) const
    {
        float s[2] = {0.0f, 0.0f};
        Match_ProjectToScreen(board, s);
        return Rgb(int(s[0]), int(s[1]));
    }

    SWindowHandle* window = nullptr;
    bool started = false;
    QZAFileOp files;
    std::vector<uint8_t> frame;
    int frameWidth = 0, frameHeight = 0;
};

inline int Channel(uint32_t rgb, int shift)
{
    return int((rgb >> shift) & 0xFF);
}
// The largest channel difference.
inline int Distance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
    return d;
}

} // namespace viewdisplay
