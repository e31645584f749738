// Co-op bosses are ordinary player records appended behind the four players, so that every rule
// applies to them.
#pragma once

#include <cstdint>
#include <vector>

#include "match/state/status_effect.h"
#include "database/unit_look.h"

// What the co-op boss controller hands over for a boss.
struct SCoopBossSpec {
    int32_t unitId = 0;
    int32_t playerIndex = -1; // -1: the next free index
    int32_t hp = 0;
    std::vector<SStatusEffect> statusEffects;
    int32_t panel = 0;
    int32_t teamId = 0;
    int32_t stars = 0;
    SUnitLook look;
    int32_t coopRole = 0;
};

// Appends a computer record (remote computer on an online client) for the unit on the panel.
void Match_AppendPlayerRecord(int32_t unitId, int panel, int playerIndex, const SUnitLook& look);
void Match_AddCoopBossPlayer(const SCoopBossSpec& spec);
