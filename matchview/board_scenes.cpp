/*
 * Sets the camera first, then issues the board's pieces in a fixed order that layers later ones
 * over earlier ones. The front scene is a separate call.
 */
#include "matchview/board_pass.h"

#include "match/state/match_camera.h"
#include "matchview/effect_particles_draw.h"
#include "matchview/stage_lights.h"

void View_DrawBoardScene(bool particles)
{
    View_ApplyCamera();
    View_DrawBoardBackdrop(1);
    View_DrawStageLights();
    // TODO(in-match events): the party items' two layers.
    View_DrawBoardCentre();
    View_DrawPanels();
    View_DrawPanelArrows();
    View_DrawBoardBackdrop(2);
    View_DrawPlayerRings();
    View_DrawPanelLights();
    View_DrawPanelObjects();
    View_DrawPanelCards();
    View_DrawTreasureChests();
    // Filter 0 takes in every panel, so the second 0 does not select panel 0.
    View_DrawPanelBombs(0, 0);
    View_DrawDrawPileStack();
    View_DrawResearchPreview();
    if (particles)
        View_DrawEffectParticles(4);
}

void View_DrawFrontScene(bool particles)
{
    if (particles)
        View_DrawEffectParticles(2);
    View_DrawBoardBackdrop(3);
}
