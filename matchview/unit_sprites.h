// The units on the board. Each player's pose picture is first rendered into its 256 x 256 render
// target (list 0 for the board, list 1 for the portraits); in the 3-D scene a flat model of the
// unit's graphics set, textured with that target, faces the camera on the unit's panel. The pass
// draws every shown unit and every home mark in depth order with what belongs to a unit on the
// board: status looks, the afterimage trail, the co-op aura and shield, stat-boost and carried-card
// icons, hair walls and walls. Units sharing a panel are spread along the screen's diagonal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "match/state/unit_draw_record.h"
#include "match/state/unit_motions.h"

// Renders the player's unit graphic into the render target the caller selected (pass 0 the
// board's pose, 1 the portrait's expression).
void View_RenderUnitGraphic(int player, uint8_t pass);
// The main pass.
void View_DrawBoardUnits();
void View_DrawUnitModel(int player, const SUnitDrawRecord& record);
// One player's ring and unit with its icons, outside the main pass.
void View_DrawBoardUnitsPlain(int player);
// The per-update part of the unit pass, View_UpdateBoardUnits, is the match's own
// (match/state/unit_motions.h).

// What the pass computes, for tests.
// The passes of a unit's model from its statuses and motion (the tint starts from the player's).
std::vector<SUnitDrawLayer> View_BuildUnitLayers(int player, int32_t motionKind, const float tint[4],
                                                 bool withMotionTint);
// The pose after the transformed forms (units 20004, 20016, 20020, 20024 with their statuses).
int32_t View_TransformedPose(int player, int32_t pose);
// The trail records drawn as afterimages (even positions, oldest first): their indices.
std::vector<size_t> View_ListAfterimages(int player);
// The stat-boost icons of a player in draw order: their icon planes (0..2) and offsets from the
// unit's position.
struct SStatBoostIcon {
    int plane;
    float dx, dy;
};
std::vector<SStatBoostIcon> View_ListStatBoostIcons(int player);
