// Stand-ins for the turn flow's state that the board and unit passes read, until the turn flow
// builds it (docs/stubs.md): the boss-encounter flag and the panel-choice block. (The evaluation
// of a unit's motion is in match/state/unit_motions.h.)
#pragma once

#include <cstdint>
#include <vector>

// Board event 8 is in force: battle panels show their boss-encounter picture.
extern uint8_t g_BossEncounterFlag;

// Open while a player chooses a panel; one byte per panel, 1 where the panel may be chosen.
struct SPanelChoiceBlock {
    uint8_t active = 0;
    std::vector<uint8_t> selectable;
};
extern SPanelChoiceBlock g_PanelChoice;
