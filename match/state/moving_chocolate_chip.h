// A chocolate chip flying from a panel to the player who collected it, and what its arrival does
// to the player's shown chips.
#pragma once

#include <cstdint>

#include "board/panel_objects.h"

// A chip on its way to a player. Owned through its movable side by the player's carried objects,
// which re-aim it before every update.
class CQZAGameObject_MovingChocolateChip : public CQZAGameObject_ChocolateChip,
                                           public CQZAGameObject_Movable {
public:
    CQZAGameObject_MovingChocolateChip(const CQZAGameObject_ChocolateChip& chip, int32_t playerIndex,
                                       const SVector3& target, float speed, float acceleration);
    // Moves the chip towards its target; within 2 units on each axis it arrives: the shown chips
    // rise by its value, sound 49, a "+value" gain text, a sparkle at the target, and done.
    void Update() override;
    void Draw() override { CQZAGameObject_ChocolateChip::Draw(); }
    int32_t GetPlayerIndex() const { return playerIndex; }

private:
    int32_t playerIndex;
};
