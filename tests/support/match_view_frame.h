// One frame of the match view drawn in the order of the match scene's draw, for the display
// tests and the benchmarks: each player's unit picture into its render target, then on the back
// buffer the board scene, the units scene and the front scene.
#pragma once

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/surface.h"
#include "match/match_globals.h"
#include "matchview/board_pass.h"
#include "matchview/effect_particles.h"
#include "matchview/match_camera.h"
#include "matchview/match_object_pool.h"
#include "matchview/stage_lights.h"
#include "matchview/unit_sprites.h"
#include "shell/display_state.h"

namespace testsupport {

// The board's clear colour.
constexpr uint32_t kMatchViewClear = 0x55DD99u;
// The effect particles' layers, bit 1 << layer.
constexpr unsigned kAllParticleLayers = (1u << 2) | (1u << 3) | (1u << 4);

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
    View_ApplyCamera();
    View_DrawBoardBackdrop(1);
    View_DrawStageLights();
    View_DrawBoardCentre();
    View_DrawPanels();
    View_DrawPanelArrows();
    View_DrawBoardBackdrop(2);
    View_DrawPlayerRings();
    View_DrawPanelLights();
    View_DrawPanelObjects();
    View_DrawPanelCards();
    View_DrawTreasureChests();
    View_DrawPanelBombs(0, 0);
    View_DrawDrawPileStack();
    View_DrawResearchPreview();
    particles(4);
    View_DrawPanelMarks(1, -1, -1);
    View_DrawBoardUnits();
    View_DrawMatchObjects();
    particles(3);
    for (const CInGamePlayer& p : g_Players)
        View_DrawPanelBombs(2, p.panel);
    particles(2);
    View_DrawBoardBackdrop(3);
    Eng_EndScene();
    return true;
}

} // namespace testsupport
