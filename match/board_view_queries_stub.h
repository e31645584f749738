// Stand-ins for the turn flow's state that the board and unit passes read, until the turn flow
// builds it (docs/stubs.md): the boss-encounter flag, the panel-choice block and the evaluation
// of a unit's motion.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/vector_math.h"

// Board event 8 is in force: battle panels show their boss-encounter picture.
extern uint8_t g_BossEncounterFlag;

// Open while a player chooses a panel; one byte per panel, 1 where the panel may be chosen.
struct SPanelChoiceBlock {
    uint8_t active = 0;
    std::vector<uint8_t> selectable;
};
extern SPanelChoiceBlock g_PanelChoice;

// The pose, roll angle (radians), a value, the position offset and the tint (alpha, red, green,
// blue; it starts as the player's tint) of the unit's current motion; false when the unit has no
// motion. Weak: no unit moves until the motions are built.
bool Match_EvalPlayerMotion(int player, int32_t& pose, float& roll, float& value, SVector3& offset,
                            float tint[4]);
