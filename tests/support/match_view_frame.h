// The match view on a device, for the display tests and the benchmarks: the start-up's graphics
// and data loaded and released again, and one frame drawn as the match scene's draw draws it
// (each player's unit picture into its render target, then on the back buffer the board scene,
// the units scene and the front scene), without the HUD.
#pragma once

#include "database/head_anchors.h"
#include "database/unit_graphics.h"
#include "engine/app_shell.h"
#include "engine/archive/qza_file_op.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/math_utils.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "match/state/match_globals.h"
#include "match/state/match_object_pool.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "matchview/effect_graphics.h"
#include "match/effect_particles.h"
#include "match/state/match_camera.h"
#include "matchview/effect_particles_draw.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "shell/base/display_state.h"
#include "shell/startup/global_textures.h"
#include "tests/shell/startup/startup_fixture.h"
#include "tests/support/match_fixture.h"
#include "tests/support/test_paths.h"

namespace testsupport {

// The board's clear colour.
constexpr uint32_t kMatchViewClear = 0x55DD99u;
// The effect particles' layers, bit 1 << layer.
constexpr unsigned kAllParticleLayers = (1u << 2) | (1u << 3) | (1u << 4);

// The kit's archives mounted in `files` where the start-up mounts them, the vertex shaders, the
// light the match view's planes are made under and the start-up's textures.
inline void LoadStartupViewAssets(QZAFileOp& files)
{
    files.Init();
    for (const auto& [point, source] : StartupMounts())
        files.Mount(testsupport::GameDir() + "/" + source, point, false);
    Eng_LoadVertexShaders();
    SVector3 down = View_Point(0.0f, -1.0f, 0.0f);
    Eng_SetAmbientLight(1.0f);
    Eng_SetLightColor(0, 1.0f, 1.0f, 1.0f);
    Eng_SetLightDirection(0, down);
    Game_LoadGlobalTextures();
}

// A device of the client size (drawing into the fallback window unless the null device is chosen)
// with the model manager, the kit's archives mounted in `files` where the start-up mounts them,
// the vertex shaders, the light the match view's planes are made under, the start-up's textures
// and models, the unit table and the head anchors. False when the device does not start.
inline bool StartMatchViewGraphics(int width, int height, QZAFileOp& files)
{
    g_ClientWidth = g_ResolutionWidth = width;
    g_ClientHeight = g_ResolutionHeight = height;
    g_Windowed = 1;
    g_WindowActive = 1;
    Eng_InitMathTables();
    if (!Eng_InitGraphics())
        return false;
    // A new device: what the caches remember is the last one's.
    Eng_ForgetBoundTextures();
    Eng_InvalidateStateCaches();
    g_CurrentVertexShader = -1;
    Eng_InitModels();
    LoadStartupViewAssets(files);
    BuildDatabaseOnce();
    Db_BuildHeadAnchorTable();
    return true;
}

// The match's pieces (the players' figures, particles, objects, stage lights, effect graphics,
// camera, records) released, then, when the device started, everything the start-up loaded and
// the device; the archives unmounted.
inline void StopMatchViewGraphics(bool started, QZAFileOp& files)
{
    for (CInGamePlayer& p : g_Players)
        for (SUnitGraphics& set : p.unitGraphics)
            Db_ReleaseUnitGraphics(set);
    View_ClearEffectParticles();
    View_ClearMatchObjects();
    View_StopStageLights();
    View_ReleaseInMatchEffects();
    View_ReleaseMatchCamera();
    ClearMatchForTest();
    if (started) {
        Game_ReleaseGlobalTextures();
        ReleaseStartupGraphics();
    }
    files.Deinit();
}

// False when a scene could not begin. Only the particles of the layers in the mask are drawn.
inline bool DrawMatchViewFrame(unsigned particleLayers = kAllParticleLayers)
{
    auto particles = [particleLayers](int layer) {
        if (particleLayers & (1u << layer))
            View_DrawEffectParticles(layer);
    };
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    for (size_t p = 0; p < g_Players.size(); ++p) {
        Eng_SetIndexedRenderTarget(int(p), false);
        if (!Eng_BeginScene())
            return false;
        Eng_ClearColor(0x00000000u);
        View_RenderUnitGraphic(int(p), 0);
        Eng_EndScene();
    }
    Eng_SetBackBufferRenderTarget();
    Eng_SetViewport(0, 0, w, h);
    if (!Eng_BeginScene())
        return false;
    Eng_ClearColor(0xFF000000u | kMatchViewClear);
    Eng_ClearDepth(1.0f);
    View_DrawBoardScene(false);
    particles(4);
    View_DrawPanelMarks(1, -1, -1);
    View_DrawBoardUnits();
    View_DrawMatchObjects();
    particles(3);
    for (const CInGamePlayer& p : g_Players)
        View_DrawPanelBombs(2, p.panel);
    particles(2);
    View_DrawFrontScene(false);
    Eng_EndScene();
    return true;
}

} // namespace testsupport
