// Neutral units standing on the board: players meet and fight them (a battle participant is 100
// plus the unit's index in g_FieldNpcs). Each keeps its own HP and the stars, chips and snow it
// carries, which grow with the chapter counter each time it comes back. Also the unit's 24-byte
// form in the full-state snapshot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/unit_graphics.h"
#include "database/unit_look.h"

struct SFieldNpc {
    int32_t unitId = 0;
    SUnitGraphics graphics;
    int32_t hp = 0;          // 0 or less: defeated
    uint8_t isBoss = 0;      // fixed carried values; its defeat counts as a boss defeat
    int32_t stars = 0;
    int32_t chips = 0;       // chocolate-chip mode
    int32_t snow = 0;        // snow-castle mode
    int16_t linkedPlayer = -1; // the player tied to it, -1 none
    uint8_t active = 1;      // takes part in the match
    SUnitLook look;
};

// The built neutral units of the match (Game_BuildFieldNpcs fills all three).
extern std::vector<SFieldNpc> g_FieldNpcs;
// Indices of the entries that take part in the match.
extern std::vector<int32_t> g_ActiveFieldNpcs;
// Index of the last entry (the boss neutral unit).
extern int32_t g_SpecialNpcIndex;

// uint16 unit, int8 hp, byte boss, int16 stars, chips, snow and linked player, byte active, one
// byte of padding, then the packed look.
constexpr int kPackedFieldNpcBytes = 24;
using SPackedFieldNpc = std::array<uint8_t, kPackedFieldNpcBytes>;

SFieldNpc& Match_InitFieldNpc(SFieldNpc& record);
SPackedFieldNpc Match_PackFieldNpc(const SFieldNpc& npc);
// Fills the values of a received neutral unit (its graphics are left alone). Refused, with the
// record untouched and a log line: a unit id other than 0 that the unit table does not hold, flag
// bytes above 1, a linked player that is neither -1 nor a player of the match.
bool Match_UnpackFieldNpc(const SPackedFieldNpc& bytes, SFieldNpc& npc);
// Unit 0, HP 0, no boss, nothing carried, linked player -1, active 1, a look of five zeros.
SPackedFieldNpc Match_InitPackedFieldNpc();

// Back to full HP with the values the chapter gives (the match start, encounters, card effects).
void Match_RespawnFieldNpc(SFieldNpc& npc);
// Index of the first neutral unit of that unit id, -1 when none.
int Match_FindFieldNpc(int32_t unitId);
