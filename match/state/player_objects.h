// The game objects a player record owns: objects flying to or around the unit (chips, balloons,
// clouds, snow, stars) and the "+N" texts rising over it.
#pragma once

#include <cstdint>
#include <memory>

#include "board/game_object.h"

// The record owns the object from then on.
void Match_AttachPlayerObject(int player, std::unique_ptr<CQZAGameObject_Movable> object);
// A text within 10 units of the unit (x and y) takes the gain on ("+" its new value); otherwise a
// new text "+n" at the unit, in the caller's colour.
void Match_ShowPlayerGainText(int player, int number, uint32_t colour);
// A message popup over the unit (board mode, 200 frames).
void Match_AddPopupAtUnit(int player, int32_t kind, int32_t value);
void Match_ClearPlayerObjects(int player);
// Once per frame: every carried object aims 20 below the unit and moves, every text moves, and
// the finished ones are dropped.
void Match_UpdatePlayerObjects(int player);
// The carried objects of the drawing layer; layer 3 draws the floating texts after them.
void Match_DrawCarriedObjects(int player, int layer);
