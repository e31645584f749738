// Shared set-up of the match view's headless tests: the null device at a chosen client size with
// the model manager and the viewport, the real unit and card tables, a board of the test's own
// panels and four plain player records, and the match camera made for the match.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "board/field_info.h"
#include "board/highlight_groups.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/surface.h"
#include "match/board_view_queries_stub.h"
#include "match/state/match_globals.h"
#include "match/pause_menu.h"
#include "match/state/match_object_pool.h"
#include "matchview/board_models.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "rules/field_effects.h"
#include "shell/base/display_state.h"
#include "shell/base/frame_globals.h"
#include "match/state/match_state.h"
#include "tests/support/match_fixture.h"
#include "tests/support/null_graphics.h"

namespace viewtest {

inline SStatusEffect Effect(int32_t card, int32_t turns = 99, int32_t stacks = 1, int32_t source = 0)
{
    return SStatusEffect{card, turns, source, -1, stacks};
}

// A board of the given width and kinds (row by row), laid out on the 64-unit grid.
inline void MakeBoard(int width, const std::vector<int32_t>& kinds)
{
    g_Board = SFieldInfo();
    g_Board.width = width;
    g_Board.height = int(kinds.size()) / width;
    g_Board.panels.assign(kinds.size(), CPanel());
    for (size_t i = 0; i < kinds.size(); ++i)
        g_Board.panels[i].SetBaseKind(kinds[i]);
    Board_InitBoard();
}

// The null device at the client size with the model manager, the screen and the viewport of that
// size; false when there is no device.
inline bool StartNullScreen(int width, int height)
{
    if (!testsupport::StartNullGraphics(width, height))
        return false;
    // A new device: what the caches remember is the last test's.
    Eng_ForgetBoundTextures();
    Eng_InvalidateStateCaches();
    g_CurrentVertexShader = -1;
    Eng_InitModels();
    g_ResolutionWidth = width;
    g_ResolutionHeight = height;
    Eng_SetViewport(0, 0, width, height);
    return true;
}

// What StartNullScreen made, with the cameras, render targets, surfaces and textures made on it,
// released and the device destroyed.
inline void StopNullScreen()
{
    Eng_DestroyModels();
    Eng_ReleaseResourceList(&g_CameraList);
    Eng_ReleaseRenderTargets();
    Eng_ReleaseResourceList(&g_SurfaceList);
    Eng_ReleaseResourceList(&g_TextureList);
    Eng_DestroyGraphics();
}

class ViewTest : public ::testing::Test {
protected:
    void StartScreen(int width, int height) { ASSERT_TRUE(StartNullScreen(width, height)); }
    void SetUp() override
    {
        StartScreen(800, 600);
        testsupport::BuildDatabaseOnce();
        testsupport::ClearMatchForTest();
        g_FieldEffects.clear();
        g_ActiveBoardEvents.clear();
        g_UpdatesPerFrame = 1;
        g_UpdateCounter = 0;
        g_FrameDeltaMs = 16.0f;
        g_BossEncounterFlag = 0;
        g_PanelChoice = SPanelChoiceBlock();
        g_PauseMenu.open = 0;
        MakeBoard(5, std::vector<int32_t>(25, 1));
        for (int i = 0; i < 4; ++i) {
            g_Players.emplace_back();
            CInGamePlayer& p = g_Players.back();
            p.playerIndex = i;
            p.turnSlot = i;
            p.unitId = 100;
            p.hp = p.maxHp = 5;
            p.panel = p.nextPanel = i;
            p.homePanel = -1;
        }
        g_LocalPlayer = 0;
        g_CurrentPlayer = -1;
        g_SavedWheelZoom = View_DefaultWheelZoom();
        View_InitMatchCamera();
        View_UpdateCamera();
        View_ClearEffectParticles();
        View_ClearMatchObjects();
    }
    void TearDown() override
    {
        View_ClearEffectParticles();
        View_ClearMatchObjects();
        View_ReleaseMatchCamera();
        testsupport::ClearMatchForTest();
        StopNullScreen();
    }
    CInGamePlayer& P(int n) { return g_Players[size_t(n)]; }
};

} // namespace viewtest
