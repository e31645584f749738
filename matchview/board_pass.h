// The board of a match in 3-D: the backdrop, the panels with their kind pictures, arrows and
// dimming mask, what lies on panels (trap cards, bombs, chests, play-shop signs, kunai marks), the
// rings under the units, the draw pile, the centre ornament and the Research preview; and one 2-D
// marker, the remaining-steps balloon. The match draw calls the pieces once per frame in its board
// scene; the unit pass calls three of them per panel so that they sort with the units.
//
// Models and textures are the start-up's (shell/board_piece_textures.h, texture_registry.h) and
// the match's effect graphics (matchview/effect_graphics.h); this pass never loads or frees any.
// Every index that comes from a field file, a save or a peer (kinds, variants, home marks,
// colours, trap cards) is checked: a piece whose model would lie outside its table is not drawn.
#pragma once

#include <cstdint>
#include <vector>

class CPanel;

// The screen point of the centre ornament, 12 pixels raised (written every frame).
extern int32_t g_BoardCentreScreenPos[2];

// The match draw's board scene after its clear, in its order: the camera, backdrop 1, the stage
// lights, (the party items' layers), the centre, panels, arrows, backdrop 2, rings, panel lights,
// panel objects, trap cards, chests, bombs, the draw pile, the Research preview and the particles
// of layer 4 (left out when `particles` is false, for tests that draw the layers on their own).
void View_DrawBoardScene(bool particles = true);
// The match draw's front scene: the particles of layer 2 (unless `particles` is false) and
// backdrop 3.
void View_DrawFrontScene(bool particles = true);

// Pass 1, 2 or 3.
void View_DrawBoardBackdrop(int pass);
void View_DrawPanels();
void View_DrawPanelArrows();
void View_DrawPanelObjects();
void View_DrawPanelCards();
void View_DrawTreasureChests();
void View_DrawDrawPileStack();
void View_DrawBoardCentre();
void View_DrawResearchPreview();
void View_DrawPlayerRings();
// 2-D, in the HUD scene.
void View_DrawStepCounter();
// Filter 0 every panel, 1 the idle bombs of one panel, 2 its triggered bombs.
void View_DrawPanelBombs(int filter, int panel);
// Mode 1 with panel -1 (or out of range): every marked panel without a unit on it; mode 1 with a
// panel: only that panel; mode 2: the panel the player's unit stands on.
void View_DrawPanelMarks(int mode, int player, int panel);
void View_DrawPlayShopSign(const CPanel& panel);

// What the pieces would draw, for tests and the benchmark.
// The model index of a panel's kind picture (kind x 4 + variant), or -1 when it has none.
int View_GetPanelModelIndex(const CPanel& panel);
// The arrow models of a panel, in draw order (68 left, 71 down, 70 right, 69 up).
std::vector<int> View_ListPanelArrows(int panel);
// The frame of a bomb motion's frame angle: int(angle x 0.6) mod 6.
int View_BombFrame(float frameAngle);
// Whether a trap bomb on the panel is seen by the local player.
bool View_IsTrapBombVisible(const CPanel& panel);
// The sorted panels with a kunai mark.
std::vector<int> View_ListMarkedPanels();
