// Unit motions: short animations of a unit on the board (a hop and turn, a shake, a drift, a fade).
// Any code may start one; the match update advances them once per update and the unit drawing asks
// each frame what the motion means for the sprite. Starting a motion replaces the running one.
#pragma once

#include <cstdint>

#include "engine/graphics/vector_math.h"

// Duration -1: the default of 100.
void Match_SetPlayerMotion(int player, int32_t kind, int32_t duration, float r, float g, float b, float a);
void Match_UpdatePlayerMotions();
// False when the unit has no active motion or its kind lies outside 1..26; otherwise fills the
// outputs (each given with the caller's current value) where the kind says so: the pose frame, the
// turn (radians), the flip flag (1 or 0; nearly every kind clears it), the offset (x, y and lift)
// and the colour (alpha, red, green, blue).
bool Match_EvalPlayerMotion(int player, int32_t& pose, float& angle, float& flip, SVector3& offset, float colour[4]);

// Motion 19: the slide of a unit leaving an icy panel.
constexpr int32_t kSlideMotion = 19;
// The living player's unit is on its way off an icy panel.
bool Match_SlidesOffIce(int player);
// The per-update part of the unit pass (the match update calls it): a unit moving off an icy
// panel starts its slide, in the update and not in the draw.
void View_UpdateBoardUnits();
